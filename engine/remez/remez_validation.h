#pragma once

#include <functional>
#include <span>
#include <string>

#include "remez/band_spec.h"

// The specification of an equiripple design as both Remez designers hold it.
struct RemezParameters {
    int type = 0;         // RemezFilterType: 1 bandpass, 2 differentiator, 3 Hilbert transformer
    int length = 0;       // number of taps N, 3..512 (the long designer: 3..65536)
    int bandCount = 0;    // bands in use, 1..10
    int gridDensity = 0;  // dense-grid points per extremal, 2..64
};

// r, the number of cosine coefficients (the exchange works on r + 1 extremals):
// length / 2, plus 1 for an odd-length bandpass (symmetric) filter.
int RemezCoefficientCount(int type, int length);

// Counts the points of the dense grid the calling designer would build for the
// specification. Only called once every other rule has passed, so the parameters
// are in range and the bands in use are ordered, non-negative and finite.
using RemezGridPointCounter = std::function<int()>;

// Checks an equiripple specification, the same rules in the same order for both
// designers, and returns the message of the first rule it breaks, or "" when the
// specification can be designed.
//
// bands: the ten band slots (bands[0] is band 1); only the first
//        parameters.bandCount are read, and none when the count is out of range.
// countGridPoints: see RemezGridPointCounter; the exchange needs r + 1 distinct
//        grid points, so a grid with fewer is refused.
//
// Rules, in order: type 1..3, length 3..512, grid density 2..64, band count 1..10;
// a bandpass needs two bands; every edge within 0..0.5; edges strictly increasing;
// per band a value, then a weight, of at least 0.0; band 1 and band 2 values
// different; some band weight above 0.0 (a band of weight 0.0 is a don't-care band
// without grid points); at least r + 1 grid points. A NaN fails the first rule
// that reads it.
std::string RemezSpecificationError(const RemezParameters& parameters,
                                    std::span<const BandSpec> bands,
                                    const RemezGridPointCounter& countGridPoints);

// The same rules for the long designer, with a length of 3..65536 and no grid
// (it needs none, so no rule counts grid points).
std::string LongRemezSpecificationError(const RemezParameters& parameters,
                                        std::span<const BandSpec> bands);

// The long designer's rules for the least-squares designer, except that a
// band's upper edge may equal the next band's lower edge (its integrals need
// no transition between bands) and the first two bands may have one value (a
// sloped band beside a flat one of its first value). Edges within a band
// still strictly increase.
std::string LeastSquaresSpecificationError(const RemezParameters& parameters,
                                           std::span<const BandSpec> bands);

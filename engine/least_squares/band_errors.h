#pragma once

#include <span>
#include <vector>

#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// How far a design's amplitude A misses each band's desired response D (the
// band's value, its shape, or value x f for a differentiator), unweighted.
struct BandErrorFigures {
    double deviation = 0.0;  // the largest |A - D|
    double rms = 0.0;  // sqrt(integral of (A - D)^2 df / width); |A - D| on a band of one point
};

// For bands 1..parameters.bandCount of a specification Validate accepts, the
// taps' N = parameters.length values. A comes from one FFT on the grid k / L,
// L the power of two >= 64 N (32 points per tap over 0..0.5), and from direct
// sums in long double at the band edges. The deviation is the largest over the
// grid points in the band and both edges; the integral is Boole's rule on the
// grid points inside the band, with the pieces from the edges to the grid by a
// Gauss-Legendre rule on direct sums.
std::vector<BandErrorFigures> MeasureBandErrors(const RemezParameters& parameters,
                                                std::span<const BandSpec> bands,
                                                std::span<const BandShape> shapes,
                                                std::span<const double> taps);

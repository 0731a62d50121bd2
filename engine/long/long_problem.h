#pragma once

#include <span>
#include <vector>

#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// The weighted Chebyshev problem the long designer solves, in the classic
// designer's conventions: the amplitude is c(f) P(cos 2 pi f) with c the
// symmetry factor (CosineSeriesFactor) and P a polynomial of degree r - 1, so
// that P approximates desired / c with the weight weight x c.

// One band of the approximation domain, lower <= upper (normalised frequency).
// Equal edges make a band of one point.
struct LongBand {
    double lower = 0.0;
    double upper = 0.0;
    BandSpec spec;    // as given: value and weight read by ShapedDesiredResponse and WeightFunction
    BandShape shape;  // the band's shape, flat unless given one
};

struct LongProblem {
    int type = 0;                 // RemezFilterType
    int length = 0;               // taps N
    int r = 0;                    // cosine coefficients, RemezCoefficientCount
    std::vector<LongBand> bands;  // ascending, the bands of weight above 0

    // Desired / c and weight x c at frequency f inside a band; the desired
    // response follows the band's shape (ShapedDesiredResponse).
    double Desired(const LongBand& band, double f) const;
    double Weight(const LongBand& band, double f) const;
};

// The problem of a specification LongRemezSpecificationError accepts. Bands of
// weight 0 are don't-care and left out. Where c vanishes on a band's edge (f = 0
// for an antisymmetric filter; f = 0.5 for an even symmetric or odd
// antisymmetric one) the amplitude is forced to 0 and no polynomial can do
// better there: the edge moves inward by the classic designer's grid step
// 0.5 / (gridDensity r), onto the first point that designer's grid would
// hold, so that both designers solve the same problem. (The grid density is
// used for nothing else.) A band that lies within that step of such an edge
// is left out, unless it is the only band, which then keeps one point.
// shapes: the bands' shapes, one per slot (or fewer, or none: flat).
LongProblem MakeLongProblem(const RemezParameters& parameters, std::span<const BandSpec> bands,
                            std::span<const BandShape> shapes);

// The same specification at another length of the same parity (3 <= length).
LongProblem WithLength(const RemezParameters& parameters, std::span<const BandSpec> bands,
                       std::span<const BandShape> shapes, int length);

// The problem `full` at another length of the same parity (3 <= length): its
// bands and edges as they are, the number of cosine coefficients of length.
LongProblem OnEdgesOf(const LongProblem& full, int length);

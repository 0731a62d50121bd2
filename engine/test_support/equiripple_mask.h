#pragma once

#include <span>

#include "test_support/remez_test_spec.h"

// The equiripple mask of a design: the weighted error on the designer's own dense
// grid, computed from the taps it returned, so that what a user gets is checked
// rather than what the exchange believes.

struct WorstWeightedError {
    double error = 0.0;      // max |W(f) (D(f) - A(f))| over the grid, >= 0 (NaN if any is)
    double frequency = 0.0;  // normalised grid frequency where it occurs
    double scale = 0.0;      // max |W(f) D(f)| over the grid, the size of the problem
    // The most that storing the taps in double can move the weighted error:
    // max W(f) x sum |h(n)| x DBL_EPSILON. Large only for taps far larger than the
    // response, which an ill-conditioned design can have.
    double tapRounding = 0.0;
};

// spec: a specification the classic designer accepts; taps: its spec.parameters.length
// unquantized taps (bit width 0). A(f) is the real amplitude the symmetry defines:
// sum over n of h(n) cos(pi f (N - 1 - 2n)) for a symmetric filter, the same with
// sin for an antisymmetric one; evaluated in long double, so that for taps of
// moderate size the check adds no error of its own.
WorstWeightedError ClassicWeightedError(const RemezTestSpec& spec, std::span<const double> taps);

// The same for the alternate designer, on its grid (MakeGrid). That grid holds the
// problem as a cosine series, desired / c and weight x c with c the symmetry factor
// (CosineSeriesFactor), so the error there is weight x (desired - A(f) / c), the
// same W(f) (D(f) - A(f)) as the classic's; scale and tapRounding are of that grid.
WorstWeightedError AlternateWeightedError(const RemezTestSpec& spec, std::span<const double> taps);

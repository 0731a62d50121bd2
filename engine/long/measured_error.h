#pragma once

#include <span>

#include "long/long_problem.h"

// The largest weighted error |A(f) - desired(f)| x weight(f) of a design's taps
// over the problem's bands, with A the real amplitude of the taps' symmetry:
// on the grid k / L of an FFT of L = the power of two >= 32 N points (so at
// least 16 points per tap over 0..0.5), plus every band edge evaluated
// directly.
struct MeasuredError {
    double error = 0.0;  // >= 0; NaN when a tap or the response is not finite
    int points = 0;      // the frequencies looked at
};

// taps: the N = problem.length unquantized taps.
MeasuredError MeasureWeightedError(const LongProblem& problem, std::span<const double> taps);

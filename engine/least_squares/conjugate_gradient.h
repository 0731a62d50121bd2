#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/design_control.h"
#include "least_squares/normal_equations.h"

// The minimiser of J(h) = h' G h - 2 d' h + c (NormalEquations) by conjugate
// gradients in long double, matrix-free through ToeplitzProduct. Started from
// h = 0, every iterate keeps d's symmetry, since G commutes with reversing the
// taps. Each iteration lowers J by a known amount; the solve has converged when
// the last kDecreaseWindow iterations together lowered it by at most
// kObjectiveTolerance x J, or by no more than the rounding of J's terms
// (epsilon x c), or when the search direction is lost in rounding after
// kRestarts restarts from the true residual. The window is long because
// conjugate gradients on these matrices stall for tens of iterations before
// they find the next of the tiny eigenvalues the optimum depends on.
struct LeastSquaresSolution {
    std::vector<double> taps;  // the N taps, of d's symmetry exactly
    int iterations = 0;
    bool converged = false;
    bool stopped = false;    // on request, before an iteration; taps then empty
    double objective = 0.0;  // J(taps), from the quadratic form in long double
};

inline constexpr int kDecreaseWindow = 100;
inline constexpr long double kObjectiveTolerance = 1e-10L;
inline constexpr int kRestarts = 3;

// symmetric: the taps' symmetry; maxIterations >= 1. Looks for a stop before
// each iteration and reports each to `control` as kExchange, done of
// maxIterations. held: empty (every tap free), or one entry per tap, a value
// for a tap held at it (the held taps of d's symmetry) and nothing for a free
// one; the solve then minimises J over the free taps alone (the gradient and
// every direction masked to them), starting from the held values, and
// returns the held taps exactly.
LeastSquaresSolution SolveLeastSquares(const NormalEquations& equations, bool symmetric,
                                       int maxIterations, const DesignControl& control,
                                       std::span<const std::optional<double>> held = {});

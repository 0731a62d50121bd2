#pragma once

#include <span>

#include "test_support/remez_test_spec.h"

// The weighted error of equiripple taps measured independently of any
// designer: max |A(f) - D(f)| W(f) over the bands of weight above 0 of `spec`,
// on the frequencies k / L of a transform of L = the power of two >= 2 N
// pointsPerTap points (pointsPerTap per tap over 0..0.5) that fall in a band, and on every
// band edge by direct summation. A(f) is the real amplitude of the taps'
// symmetry (sum h(n) cos or sin of pi f (N - 1 - 2n)); D and W are the
// designers' ShapedDesiredResponse (with spec.shapes) and WeightFunction. A
// band edge where W is not finite (a differentiator's at 0) is left out.
//
// At 16 points per tap a lobe of the error can peak between two of them about
// 1 % above both; comparisons closer than that need more.
//
// taps: spec.parameters.length unquantized taps; pointsPerTap >= 16.
double FineGridWeightedError(const RemezTestSpec& spec, std::span<const double> taps,
                             int pointsPerTap = 16);

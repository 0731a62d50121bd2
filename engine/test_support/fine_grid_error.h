#pragma once

#include <span>

#include "test_support/remez_test_spec.h"

// The weighted error of equiripple taps measured independently of any
// designer: max |A(f) - D(f)| W(f) over the bands of weight above 0 of `spec`,
// on the frequencies k / L of a transform of L = the power of two >= 32 N
// points (at least 16 per tap over 0..0.5) that fall in a band, and on every
// band edge by direct summation. A(f) is the real amplitude of the taps'
// symmetry (sum h(n) cos or sin of pi f (N - 1 - 2n)); D and W are the
// designers' DesiredResponse and WeightFunction. A band edge where W is not
// finite (a differentiator's at 0) is left out.
//
// taps: spec.parameters.length unquantized taps.
double FineGridWeightedError(const RemezTestSpec& spec, std::span<const double> taps);

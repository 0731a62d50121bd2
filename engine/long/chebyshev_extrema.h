#pragma once

#include <span>
#include <vector>

// The points where a function sampled on one piece of a band may have its
// extrema, from the Chebyshev interpolant through the samples: the real roots
// of the interpolant's derivative, the eigenvalues of its colleague matrix.

// The Chebyshev points of the second kind on -1..1 for degree n >= 1:
// t_i = cos(pi i / n), i = 0..n (descending from 1 to -1).
std::vector<double> ChebyshevPoints(int degree);

// The largest interpolant degree InterpolantCriticalPoints takes.
inline constexpr int kMaxDegree = 16;

// samples: the function at ChebyshevPoints(n), 2 <= n = samples.size() - 1 <= kMaxDegree.
// Returns the real roots in -1..1 of the derivative of the interpolant,
// ascending; roots on the edge of -1..1 are clamped onto it. Empty when the
// derivative has none (or the samples are not finite).
std::vector<double> InterpolantCriticalPoints(std::span<const double> samples);

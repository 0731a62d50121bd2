#pragma once

#include <vector>

// The taps of a linear-phase filter from the cosine coefficients of its
// amplitude, shared by the equiripple designers that produce such coefficients.
//
// alpha: alpha(1..r), the coefficients of T_0..T_{r-1} of the cosine series that
// the amplitude is after the symmetry factor is taken out (CosineSeriesFactor),
// readable at 0..r + 2 (zero outside 1..r). Returns H(1..r + 1), 1-based: tap j
// and its mirror N + 1 - j (negated for an antisymmetric filter). When r is so
// small that two assignments address the same H, the later stands.
std::vector<double> ImpulseHalf(const std::vector<double>& alpha, int r, bool antisymmetric,
                                bool odd);

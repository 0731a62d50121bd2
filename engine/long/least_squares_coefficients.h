#pragma once

#include <vector>

#include "long/barycentric_response.h"
#include "long/long_problem.h"

// The cosine coefficients of a trial response from its values inside the
// bands only. Sampled across [-1, 1] (CosineCoefficients), a response with a
// wide transition band carries there the rounding of its values times the
// Lebesgue function of the reference, which grows exponentially across the
// gap, and the transform spreads that error over the bands: at 141 taps of the
// lowpass 0..0.2 / 0.3..0.5 the taps miss the long double deviation 2.2e-11
// by 1.2 %. A backward-stable least-squares fit to values in the bands errs
// only there by about the rounding unit: 171 taps hold 1.2e-13 within 0.3 %.
// Its cost grows with r^3, so it serves the short designs where the precision
// limits the length.

// At most this many coefficients are fitted (about 20 ms).
inline constexpr int kLeastSquaresMaxCoefficients = 512;

// P sampled at 2r + 8 points per band (Chebyshev-spaced in frequency, more
// for wider bands) and fitted by column-pivoted Householder QR in long double
// with T_0..T_{r - 1}. Returns alpha as CosineCoefficients does: alpha[k + 1]
// the coefficient of T_k, zeros at 0, r + 1 and r + 2. problem.r <=
// kLeastSquaresMaxCoefficients.
std::vector<double> LeastSquaresCosineCoefficients(
    const CBarycentricResponse<long double>& response, const LongProblem& problem);

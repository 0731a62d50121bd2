#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "long/barycentric_response.h"
#include "long/long_fft.h"
#include "long/parallel_ranges.h"

// The cosine coefficients of a trial response P of degree r - 1: P sampled at
// the M + 1 Chebyshev points cos(pi j / M), M the power of two >= r - 1, and
// the samples' DCT-I through an FFT of 2M points, which is exact for a
// polynomial of degree <= M. Returns alpha with alpha[k + 1] the coefficient of
// T_k, k = 0..r - 1, and zeros at 0, r + 1 and r + 2 (the layout ImpulseHalf
// reads).
template <typename Real>
std::vector<double> CosineCoefficients(const CBarycentricResponse<Real>& response, int r,
                                       int threads) {
    const size_t m = PowerOfTwoAtLeast(static_cast<size_t>(std::max(r - 1, 1)));
    std::vector<Real> samples(m + 1);
    ForEachRange(m + 1, threads, [&](size_t begin, size_t end) {
        for (size_t j = begin; j < end; ++j) {
            const Real angle =
                std::numbers::pi_v<Real> * static_cast<Real>(j) / static_cast<Real>(m);
            samples[j] = response.Evaluate(std::cos(angle));
        }
    });
    // The even extension of the samples around both ends.
    std::vector<std::complex<Real>> data(2 * m);
    for (size_t j = 0; j <= m; ++j) {
        data[j] = samples[j];
    }
    for (size_t j = 1; j < m; ++j) {
        data[2 * m - j] = samples[j];
    }
    TransformInPlace(data);
    std::vector<double> alpha(static_cast<size_t>(r) + 3, 0.0);
    for (int k = 0; k < r; ++k) {
        const Real scale = (k == 0 || static_cast<size_t>(k) == m) ? 2 * static_cast<Real>(m)
                                                                   : static_cast<Real>(m);
        alpha[static_cast<size_t>(k) + 1] =
            static_cast<double>(data[static_cast<size_t>(k)].real() / scale);
    }
    return alpha;
}

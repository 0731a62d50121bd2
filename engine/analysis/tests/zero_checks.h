#pragma once

// Checks of a filter's zeros shared by the tests of the roots and of the
// designs' goldens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

// Symmetric or antisymmetric taps: H(z) = +-z^-(N-1) H(1/z), and real taps:
// H(conj z) = conj H(z), so 1 / conj(z) is a zero with z. Checked to 1e-8
// relative to the mirrored zero's size (a zero at radius r pairs with one at 1/r).
// A zero at the origin (a trailing zero tap) pairs with the one at infinity
// that the leading zero tap of symmetric taps leaves out.
inline void ExpectReciprocalPairs(const std::vector<std::complex<double>>& zeros) {
    for (const std::complex<double>& zero : zeros) {
        if (zero == 0.0) {
            continue;
        }
        const std::complex<double> mirrored = 1.0 / std::conj(zero);
        double nearest = INFINITY;
        for (const std::complex<double>& other : zeros) {
            nearest = std::min(nearest, std::abs(other - mirrored));
        }
        EXPECT_LT(nearest, 1e-8 * std::max(1.0, std::abs(mirrored))) << zero;
    }
}

// The coefficients (from z^(N-1) down) of h[0] times the product of (z - zero)
// over the N - 1 zeros, from its values at the N-th roots of unity: a product
// there is exact to a few roundings per factor, where multiplying the factors
// out in powers of z loses digits to cancellation by the dozen for a hundred
// zeros near the circle, which would hide the zeros' own accuracy.
inline std::vector<std::complex<double>> Rebuilt(double leading,
                                                 const std::vector<std::complex<double>>& zeros) {
    const size_t n = zeros.size() + 1;
    std::vector<std::complex<double>> values(n);
    for (size_t k = 0; k < n; ++k) {
        const std::complex<double> w =
            std::polar(1.0, 2.0 * std::numbers::pi * static_cast<double>(k) / n);
        values[k] = leading;
        for (const std::complex<double>& zero : zeros) {
            values[k] *= w - zero;
        }
    }
    // The coefficient of z^j is the mean of P(w_k) w_k^-j.
    std::vector<std::complex<double>> polynomial(n);
    for (size_t j = 0; j < n; ++j) {
        std::complex<double> sum = 0.0;
        for (size_t k = 0; k < n; ++k) {
            sum += values[k] *
                   std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>((j * k) % n) / n);
        }
        polynomial[n - 1 - j] = sum / static_cast<double>(n);
    }
    return polynomial;
}

// Every tap within 1e-8 of the largest of the polynomial rebuilt from `zeros`,
// all of them (as FilterZeros gives them for taps without negligible ends).
inline void ExpectRebuildsTaps(const std::vector<double>& taps,
                               const std::vector<std::complex<double>>& zeros) {
    const std::vector<std::complex<double>> polynomial = Rebuilt(taps[0], zeros);
    double largest = 0.0;
    for (const double tap : taps) {
        largest = std::max(largest, std::fabs(tap));
    }
    for (size_t i = 0; i < taps.size(); ++i) {
        EXPECT_NEAR(polynomial[i].real(), taps[i], 1e-8 * largest) << "coefficient " << i;
        EXPECT_NEAR(polynomial[i].imag(), 0.0, 1e-8 * largest) << "coefficient " << i;
    }
}

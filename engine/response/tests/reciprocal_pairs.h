#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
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

#include "response/polynomial_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "response/zero_groups.h"
#include "reciprocal_pairs.h"

namespace {

using Complex = std::complex<double>;

// A Hamming-windowed sinc lowpass of `length` taps, cut-off 0.2: symmetric,
// with zeros on the unit circle in the stop band and reciprocal pairs off it.
// (Lengths with (length - 1) / 2 a multiple of 5 put the sinc's zero crossing
// on the end taps, a leading coefficient of rounding only.)
std::vector<double> WindowedSincLowpass(int length) {
    std::vector<double> taps(static_cast<size_t>(length));
    const double centre = (length - 1) / 2.0;
    for (int n = 0; n < length; ++n) {
        const double t = n - centre;
        const double sinc = t == 0.0 ? 0.4 : std::sin(2.0 * std::numbers::pi * 0.2 * t) /
                                                 (std::numbers::pi * t);
        const double window = 0.54 - 0.46 * std::cos(2.0 * std::numbers::pi * n / (length - 1));
        taps[static_cast<size_t>(n)] = sinc * window;
    }
    return taps;
}

// Symmetric taps of random values (fixed seed), most zeros off the circle.
std::vector<double> RandomSymmetric(int length, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> taps(static_cast<size_t>(length));
    for (int n = 0; n <= (length - 1) / 2; ++n) {
        taps[static_cast<size_t>(n)] = taps[static_cast<size_t>(length - 1 - n)] = value(generator);
    }
    return taps;
}

// The coefficients (from z^(N-1) down) of h[0] times the product of (z - zero)
// over the N - 1 zeros, from its values at the N-th roots of unity: a product
// there is exact to a few roundings per factor, where multiplying the factors
// out in powers of z loses digits to cancellation by the dozen for a hundred
// zeros near the circle, which would hide the zeros' own accuracy.
std::vector<Complex> Rebuilt(double leading, const std::vector<Complex>& zeros) {
    const size_t n = zeros.size() + 1;
    std::vector<Complex> values(n);
    for (size_t k = 0; k < n; ++k) {
        const Complex w = std::polar(1.0, 2.0 * std::numbers::pi * static_cast<double>(k) / n);
        values[k] = leading;
        for (const Complex& zero : zeros) {
            values[k] *= w - zero;
        }
    }
    // The coefficient of z^j is the mean of P(w_k) w_k^-j.
    std::vector<Complex> polynomial(n);
    for (size_t j = 0; j < n; ++j) {
        Complex sum = 0.0;
        for (size_t k = 0; k < n; ++k) {
            sum += values[k] * std::polar(1.0, -2.0 * std::numbers::pi *
                                                   static_cast<double>((j * k) % n) / n);
        }
        polynomial[n - 1 - j] = sum / static_cast<double>(n);
    }
    return polynomial;
}

double LargestMagnitude(const std::vector<double>& taps) {
    double largest = 0.0;
    for (const double tap : taps) {
        largest = std::max(largest, std::fabs(tap));
    }
    return largest;
}

class ZerosByLengthTest : public testing::TestWithParam<int> {};

TEST_P(ZerosByLengthTest, RebuildTheTapsToWithin1e8OfTheLargest) {
    for (const std::vector<double>& taps :
         {WindowedSincLowpass(GetParam()), RandomSymmetric(GetParam(), 7)}) {
        const std::vector<Complex> zeros = FilterZeros(taps);
        ASSERT_EQ(zeros.size(), taps.size() - 1);
        const std::vector<Complex> polynomial = Rebuilt(taps[0], zeros);
        const double tolerance = 1e-8 * LargestMagnitude(taps);
        for (size_t i = 0; i < taps.size(); ++i) {
            EXPECT_NEAR(polynomial[i].real(), taps[i], tolerance) << "coefficient " << i;
            EXPECT_NEAR(polynomial[i].imag(), 0.0, tolerance) << "coefficient " << i;
        }
    }
}

TEST_P(ZerosByLengthTest, LinearPhaseZerosComeInReciprocalPairs) {
    ExpectReciprocalPairs(FilterZeros(WindowedSincLowpass(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Lengths, ZerosByLengthTest, testing::Values(3, 8, 35, 64, 100, 128));

struct ZeroTapsRow {
    const char* name;
    std::vector<double> taps;
    std::vector<Complex> zeros;  // in any order
};

class ZeroTapsTest : public testing::TestWithParam<ZeroTapsRow> {};

TEST_P(ZeroTapsTest, LeadingAndTrailingZeroTapsAreHandled) {
    std::vector<Complex> zeros = FilterZeros(GetParam().taps);
    const auto byParts = [](const Complex& a, const Complex& b) {
        return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag();
    };
    std::sort(zeros.begin(), zeros.end(), byParts);
    std::vector<Complex> expected = GetParam().zeros;
    std::sort(expected.begin(), expected.end(), byParts);
    ASSERT_EQ(zeros.size(), expected.size());
    for (size_t i = 0; i < zeros.size(); ++i) {
        EXPECT_LT(std::abs(zeros[i] - expected[i]), 1e-12) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ZeroTapsTest,
    testing::Values(
        // 1 - z^-1: one zero at 1
        ZeroTapsRow{"first_difference", {1.0, -1.0}, {1.0}},
        // a trailing zero tap is a factor z^-1 of H: a zero at the origin
        ZeroTapsRow{"trailing_zero_tap", {1.0, -1.0, 0.0}, {1.0, 0.0}},
        // a leading zero tap is a delay: no zero for it
        ZeroTapsRow{"leading_zero_tap", {0.0, 1.0, -1.0}, {1.0}},
        // a single nonzero tap is a delay and a gain: only its trailing zeros
        ZeroTapsRow{"single_tap_between_zeros", {0.0, 2.0, 0.0, 0.0}, {0.0, 0.0}},
        ZeroTapsRow{"all_zero_taps", {0.0, 0.0, 0.0}, {}},
        // 1 + z^-2: zeros at +-i
        ZeroTapsRow{"on_the_circle", {1.0, 0.0, 1.0}, {Complex(0, 1), Complex(0, -1)}}),
    [](const testing::TestParamInfo<ZeroTapsRow>& info) { return std::string(info.param.name); });

TEST(ZeroGroupsTest, ZerosWithin1e6AreOneMultipleZero) {
    // (1 + z^-1)^3 (1 - 0.5 z^-1): a triple zero at -1 (its computed zeros
    // spread by about the cube root of the rounding) and a single one at 0.5.
    const std::vector<Complex> zeros{-1.0, Complex(-1.0 + 4e-7, 3e-7), Complex(-1.0 + 4e-7, -3e-7),
                                      0.5, 0.5 + 2e-6};
    const std::vector<ZeroGroup> groups = GroupZeros(zeros);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].multiplicity, 3);
    EXPECT_LT(std::abs(groups[0].position + 1.0), 1e-6);
    EXPECT_EQ(groups[1].multiplicity, 1);  // 2e-6 apart: two zeros
    EXPECT_EQ(groups[2].multiplicity, 1);
}

TEST(ZeroGroupsTest, ADoubleZeroOfDesignedTapsIsFoundAsOne) {
    // (1 + z^-1)^2 (1 - 2 cos(0.3 pi) z^-1 + z^-2)
    const double c = -2.0 * std::cos(0.3 * std::numbers::pi);
    const std::vector<double> taps{1.0, 2.0 + c, 2.0 + 2.0 * c, 2.0 + c, 1.0};
    const std::vector<ZeroGroup> groups = GroupZeros(FilterZeros(taps));
    ASSERT_EQ(groups.size(), 3u);
    int doubles = 0;
    for (const ZeroGroup& group : groups) {
        if (group.multiplicity == 2) {
            ++doubles;
            EXPECT_LT(std::abs(group.position + 1.0), 1e-6);
        }
    }
    EXPECT_EQ(doubles, 1);
}

}  // namespace

#include "analysis/polynomial_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "analysis/zero_groups.h"
#include "zero_checks.h"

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
        const double sinc =
            t == 0.0 ? 0.4 : std::sin(2.0 * std::numbers::pi * 0.2 * t) / (std::numbers::pi * t);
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

class ZerosByLengthTest : public testing::TestWithParam<int> {};

TEST_P(ZerosByLengthTest, RebuildTheTapsToWithin1e8OfTheLargest) {
    for (const std::vector<double>& taps :
         {WindowedSincLowpass(GetParam()), RandomSymmetric(GetParam(), 7)}) {
        const std::vector<Complex> zeros = FilterZeros(taps);
        ASSERT_EQ(zeros.size(), taps.size() - 1);
        ExpectRebuildsTaps(taps, zeros);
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
        // a design gone wrong has no polynomial to solve
        ZeroTapsRow{"not_a_number", {1.0, std::nan(""), 1.0}, {}},
        ZeroTapsRow{"infinite", {1.0, INFINITY, 1.0}, {}},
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

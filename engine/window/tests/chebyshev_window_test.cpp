#include "window/chebyshev_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// The window computed literally: NF frequency
// samples scaled by the ripple, then a plain double sum per value. The oracle
// for the fast transform, wherever its cosh stays finite.
std::vector<double> LiteralChebyshevWindow(int length, double x0, double ripple) {
    const double pi = std::numbers::pi;
    const double order = (length - 1) / 2.0;
    std::vector<double> re(static_cast<size_t>(length));
    std::vector<double> im(static_cast<size_t>(length));
    for (int j = 1; j <= length; ++j) {
        const double f = static_cast<double>(j - 1) / length;
        const double x = (x0 + 1.0) / 2.0 * std::cos(2.0 * pi * f) + (x0 - 1.0) / 2.0;
        const double p = std::abs(x) > 1.0 ? ripple * std::cosh(order * std::acosh(x))
                                           : ripple * std::cos(order * std::acos(x));
        double r = p;
        double i = 0.0;
        if (length % 2 == 0) {
            r = p * std::cos(pi * f);
            i = -p * std::sin(pi * f);
            if (j > length / 2 + 1) {
                r = -r;
                i = -i;
            }
        }
        re[static_cast<size_t>(j - 1)] = r;
        im[static_cast<size_t>(j - 1)] = i;
    }
    const int half = (length + 1) / 2;
    std::vector<double> window(static_cast<size_t>(half));
    for (int i = 1; i <= half; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= length; ++j) {
            const double angle = 2.0 * pi * (j - 1) * (i - 1) / length;
            sum += re[static_cast<size_t>(j - 1)] * std::cos(angle) +
                   im[static_cast<size_t>(j - 1)] * std::sin(angle);
        }
        window[static_cast<size_t>(i - 1)] = sum;
    }
    const double centre = window[0];
    for (double& value : window) {
        value /= centre;
    }
    return window;
}

TEST(ChebyshevParameters, RippleAndX0) {
    const ChebyshevValues odd = ChebyshevParameters(35, 0.05);
    EXPECT_NEAR(odd.ripple, 0.009464, 5e-7);
    EXPECT_NEAR(odd.x0, 1.050171, 5e-7);
    // The designer asks with the length as requested, before an even lowpass grows by one.
    EXPECT_NEAR(ChebyshevParameters(34, 0.05).ripple, 0.011099, 5e-7);
}

TEST(ChebyshevWindow, ThirtyFiveSamples) {
    const std::vector<double> w =
        ChebyshevWindow(HalfArrayShape(35), ChebyshevParameters(35, 0.05).x0);
    ASSERT_EQ(w.size(), 18u);
    EXPECT_EQ(w[0], 1.0);
    // The end value of a Dolph-Chebyshev window exceeds its neighbour.
    EXPECT_NEAR(w[17], 0.142681, 5e-7);
    EXPECT_NEAR(w[16], 0.118716, 5e-7);
}

// Long filters with wide transitions overflow the literal cosh: the ripple is
// reported as 0 and, written literally, every value would be 0 * inf = NaN.
TEST(ChebyshevWindow, LongWideWindowStaysFinite) {
    const ChebyshevValues values = ChebyshevParameters(1024, 0.47);
    EXPECT_EQ(values.ripple, 0.0);
    const std::vector<double> w = ChebyshevWindow(HalfArrayShape(1025), values.x0);
    ASSERT_EQ(w.size(), 513u);
    EXPECT_EQ(w[0], 1.0);
    for (double value : w) {
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_LE(std::abs(value), 1.0 + 1e-12);
    }
}

// For even lengths the sample at F = 0.5 has X = -1 exactly, which rounding can
// put a hair below -1; the literal cosh(acosh(X)) branch then yields NaN
// (NF = 4, transition width 0.255 is such a case). The window must stay
// continuous there.
TEST(ChebyshevWindow, SampleAtHalfTheSamplingRateStaysInsideTheArcCosine) {
    const double x0 = ChebyshevParameters(4, 0.255).x0;
    const double x = (x0 + 1.0) / 2.0 * std::cos(std::numbers::pi) + (x0 - 1.0) / 2.0;
    ASSERT_LT(x, -1.0) << "the corner this test is about no longer arises";
    const std::vector<double> w = ChebyshevWindow(HalfArrayShape(4), x0);
    const std::vector<double> nearby =
        ChebyshevWindow(HalfArrayShape(4), ChebyshevParameters(4, 0.255 + 1e-9).x0);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], 1.0);
    EXPECT_NEAR(w[1], nearby[1], 1e-7);
}

// The fast window against the literal sums on awkward lengths (odd, even,
// prime, powers of two and their neighbours), random transition widths.
TEST(ChebyshevWindow, EqualsTheLiteralSumsToRounding) {
    std::mt19937 random(4711u);
    std::uniform_real_distribution<double> width(0.02, 0.47);
    for (int length : {3, 4, 5, 8, 31, 34, 35, 64, 127, 128, 129, 233, 256, 509, 512}) {
        for (int trial = 0; trial < 3; ++trial) {
            const double transitionWidth = width(random);
            const ChebyshevValues values = ChebyshevParameters(length, transitionWidth);
            if (!std::isfinite(values.ripple) || values.ripple == 0.0) {
                continue;  // beyond the literal procedure's range
            }
            const std::vector<double> literal =
                LiteralChebyshevWindow(length, values.x0, values.ripple);
            const std::vector<double> fast = ChebyshevWindow(HalfArrayShape(length), values.x0);
            ASSERT_EQ(fast.size(), literal.size());
            for (size_t i = 0; i < fast.size(); ++i) {
                EXPECT_NEAR(fast[i], literal[i], 1e-12)
                    << "length " << length << ", transition width " << transitionWidth << ", W("
                    << i + 1 << ")";
            }
        }
    }
}

}  // namespace

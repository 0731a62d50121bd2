#include "window/window_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct WindowRow {
    const char* name;
    std::vector<double> computed;  // half-array, centre first
    std::vector<double> expected;
};

void PrintTo(const WindowRow& row, std::ostream* out) {
    *out << row.name;
}

class ClosedFormWindow : public testing::TestWithParam<WindowRow> {};

TEST_P(ClosedFormWindow, HalfArrayValues) {
    const WindowRow& row = GetParam();
    ASSERT_EQ(row.computed.size(), row.expected.size());
    for (size_t i = 0; i < row.expected.size(); ++i) {
        EXPECT_NEAR(row.computed[i], row.expected[i], 1e-15) << "W(" << i + 1 << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosedFormWindow,
    testing::Values(
        // The triangle divides by the half length N, so its ends are not zero.
        WindowRow{"triangle_odd_ends_at_one_over_n",
                  TriangularWindow(HalfArrayShape(5)),
                  {1.0, 2.0 / 3.0, 1.0 / 3.0}},
        WindowRow{
            "triangle_even_ends_at_one_over_2n", TriangularWindow(HalfArrayShape(4)), {0.75, 0.25}},
        WindowRow{
            "hamming_ends_at_0_08", HammingWindow(HalfArrayShape(5), 0.54), {1.0, 0.54, 0.08}},
        // Hanning as the designer runs it: two samples longer, the zero end dropped.
        WindowRow{"hanning_odd_at_seven_samples",
                  HammingWindow(HalfArrayShape(7), 0.5),
                  {1.0, 0.75, 0.25, 0.0}},
        WindowRow{"hanning_even_at_six_samples",
                  HammingWindow(HalfArrayShape(6), 0.5),
                  {0.9045084971874737, 0.3454915028125263, 0.0}},
        WindowRow{
            "kaiser_beta_zero_is_all_ones", KaiserWindow(HalfArrayShape(6), 0.0), {1.0, 1.0, 1.0}},
        // The outermost Kaiser value is 1 / I0(beta).
        WindowRow{"kaiser_ends_at_one_over_i0",
                  KaiserWindow(HalfArrayShape(3), 1.0),
                  {1.0, 1.0 / BesselI0(1.0)}}),
    [](const testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.name); });

struct BetaRow {
    double attenuationDb;
    double beta;
};

class KaiserBetaTable : public testing::TestWithParam<BetaRow> {};

TEST_P(KaiserBetaTable, MapsAttenuationToBeta) {
    EXPECT_NEAR(KaiserBeta(GetParam().attenuationDb), GetParam().beta, 5e-7);
}

INSTANTIATE_TEST_SUITE_P(Attenuations, KaiserBetaTable,
                         testing::Values(BetaRow{30.0, 2.122205},  // middle formula
                                         BetaRow{50.0, 4.537792},  // 50 dB still uses it
                                         BetaRow{60.0, 5.653260},  // above 50 dB: linear
                                         BetaRow{20.0, 0.0},       // below the threshold
                                         BetaRow{-10.0, 0.0}));    // unchecked negatives too

TEST(KaiserBeta, ThresholdIs20_96NotTwentyOne) {
    EXPECT_EQ(KaiserBeta(20.96), 0.0);
    EXPECT_GT(KaiserBeta(20.97), 0.0);
}

class BesselI0Values : public testing::TestWithParam<double> {};

// Against the standard library's modified Bessel function: the series stops once a
// term falls below 1e-8 of its sum, so the sum is that close.
TEST_P(BesselI0Values, AgreeWithTheStandardLibrary) {
    const double x = GetParam();
    const double expected = std::cyl_bessel_i(0.0, x);
    EXPECT_NEAR(BesselI0(x), expected, expected * 1e-8) << "x = " << x;
}

INSTANTIATE_TEST_SUITE_P(Arguments, BesselI0Values,
                         testing::Values(0.0, 0.5, 1.0, 5.0, 10.0, 20.0));

// Past x / 2 = 25 the 25 terms no longer reach the sum: the result falls short.
TEST(BesselI0, StopsAfterTwentyFiveTerms) {
    EXPECT_EQ(BesselI0(0.0), 1.0);
    EXPECT_LT(BesselI0(100.0), 0.5 * std::cyl_bessel_i(0.0, 100.0));
}

// The series as BesselI0 sums it, in long double, whose range holds it for
// arguments up to about 1e99.
long double LongDoubleBesselI0(long double x) {
    const long double half = x / 2.0L;
    long double sum = 1.0L;
    long double term = 1.0L;
    for (int k = 1; k <= 25; ++k) {
        term = term * half / k;
        const long double square = term * term;
        sum += square;
        if (1e-8L * sum > square) {
            break;
        }
    }
    return sum;
}

struct LargeAttenuationRow {
    double attenuationDb;
    int length;
};

void PrintTo(const LargeAttenuationRow& row, std::ostream* out) {
    *out << row.attenuationDb << " dB, " << row.length << " samples";
}

// Past about 2.7e8 dB, I0(beta) overflows a double and the window is summed on a
// scale of its own; below that the plain quotient is kept. Either way the result
// must be the window the series defines, checked against the series in long double.
class KaiserLargeAttenuation : public testing::TestWithParam<LargeAttenuationRow> {};

TEST_P(KaiserLargeAttenuation, IsTheSeriesWindowAndFinite) {
    if (std::numeric_limits<long double>::max_exponent10 < 4000) {
        GTEST_SKIP() << "long double cannot hold I0 of these arguments";
    }
    const LargeAttenuationRow& row = GetParam();
    const HalfArrayShape shape(row.length);
    const double beta = KaiserBeta(row.attenuationDb);
    const std::vector<double> window = KaiserWindow(shape, beta);
    ASSERT_EQ(window.size(), static_cast<size_t>(shape.half));
    if (shape.parity == 1) {
        EXPECT_EQ(window[0], 1.0);
    }
    const long double peak = LongDoubleBesselI0(beta);
    for (int i = 0; i < shape.half; ++i) {
        const double value = window[static_cast<size_t>(i)];
        ASSERT_TRUE(std::isfinite(value)) << "W(" << i << ")";
        EXPECT_GE(value, 0.0) << "W(" << i << ")";
        EXPECT_LE(value, 1.0) << "W(" << i << ")";
        if (i > 0) {
            EXPECT_LE(value, window[static_cast<size_t>(i - 1)]) << "falls off at W(" << i << ")";
        }
        const long double ratio = 2.0L * shape.Distance(i) / (shape.length - 1);
        const double expected =
            static_cast<double>(LongDoubleBesselI0(beta * std::sqrt(1.0L - ratio * ratio)) / peak);
        // Relative where the value is a normal double; the outermost values of the
        // largest attenuations are below that range and compare absolutely.
        EXPECT_NEAR(value, expected, 1e-13 * expected + 1e-300) << "W(" << i << ")";
    }
}

// Up to 2.7e8 dB the plain quotient, from 2.71e8 dB the scaled sums.
INSTANTIATE_TEST_SUITE_P(
    AcrossTheOverflow, KaiserLargeAttenuation,
    testing::Values(LargeAttenuationRow{1e8, 51}, LargeAttenuationRow{2.7e8, 51},
                    LargeAttenuationRow{2.71e8, 51}, LargeAttenuationRow{2.71e8, 50},
                    LargeAttenuationRow{1e9, 51}, LargeAttenuationRow{1e15, 50},
                    LargeAttenuationRow{1e60, 51}, LargeAttenuationRow{1e95, 50}));

TEST(KaiserLargeAttenuation, TableCrossesTheOverflow) {
    EXPECT_TRUE(std::isfinite(BesselI0(KaiserBeta(2.7e8))));
    EXPECT_FALSE(std::isfinite(BesselI0(KaiserBeta(2.71e8))));
}

// Beyond every scale only the last of the 25 terms counts, and the window
// becomes r^50 with r = sqrt(1 - (2d / (NF - 1))^2).
TEST(KaiserLargeAttenuation, UnboundedBetaGivesRToTheFiftieth) {
    const HalfArrayShape shape(41);
    for (const double beta : {1e300, std::numeric_limits<double>::infinity()}) {
        const std::vector<double> window = KaiserWindow(shape, beta);
        for (int i = 0; i < shape.half; ++i) {
            const double ratio = i / 20.0;
            const double expected = std::pow(1.0 - ratio * ratio, 25);
            EXPECT_NEAR(window[static_cast<size_t>(i)], expected, 1e-14 * expected)
                << "beta " << beta << ", W(" << i << ")";
        }
    }
}

}  // namespace

#include "window/window_functions.h"

#include <gtest/gtest.h>

#include <cmath>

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

INSTANTIATE_TEST_SUITE_P(Arguments, BesselI0Values, testing::Values(0.0, 0.5, 1.0, 5.0, 10.0, 20.0));

// Past x / 2 = 25 the 25 terms no longer reach the sum: the result falls short.
TEST(BesselI0, StopsAfterTwentyFiveTerms) {
    EXPECT_EQ(BesselI0(0.0), 1.0);
    EXPECT_LT(BesselI0(100.0), 0.5 * std::cyl_bessel_i(0.0, 100.0));
}

}  // namespace

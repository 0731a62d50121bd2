// The estimates against the published formulas, written out here once more, and
// against scipy.signal.kaiserord run by python3.

#include "length/length_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// O. Herrmann, L. R. Rabiner and D. S. K. Chan, "Practical design rules for optimum
// finite impulse response low-pass digital filters", Bell System Technical Journal
// 52(6), 1973, pp. 769-799: D_inf(d1, d2) and f(d1, d2) as the paper gives them.
double ReferenceHerrmann(double d1, double d2, double df) {
    const double l1 = std::log10(d1);
    const double l2 = std::log10(d2);
    const double dinf = (5.309e-3 * l1 * l1 + 7.114e-2 * l1 - 4.761e-1) * l2 +
                        (-2.66e-3 * l1 * l1 - 5.941e-1 * l1 - 4.278e-1);
    return dinf / df - (11.01217 + 0.51244 * (l1 - l2)) * df + 1.0;
}

TEST(HerrmannLengthTest, MatchesTheReferenceFormulaWithTheLargerDeviationFirst) {
    struct Row {
        double d1, d2, df;
    };
    for (const Row row : {Row{0.00575, 0.001, 0.05}, Row{0.01, 0.01, 0.1}, Row{0.1, 1e-5, 0.02},
                          Row{0.001, 0.05, 0.03}}) {
        const double larger = std::max(row.d1, row.d2);
        const double smaller = std::min(row.d1, row.d2);
        EXPECT_NEAR(HerrmannLength(row.d1, row.d2, row.df),
                    ReferenceHerrmann(larger, smaller, row.df), 1e-9)
            << row.d1 << " " << row.d2 << " " << row.df;
    }
    // The worked example: 0.1 dB ripple, 60 dB attenuation, 0.05 wide: about 55 taps.
    const double ripple = (std::pow(10.0, 0.005) - 1.0) / (std::pow(10.0, 0.005) + 1.0);
    EXPECT_EQ(std::ceil(HerrmannLength(ripple, 0.001, 0.05)), 55.0);
}

TEST(KaiserEstimateTest, MatchesTheReferenceFormula) {
    for (const double a : {15.0, 21.0, 30.0, 50.0, 60.0, 90.0}) {
        EXPECT_NEAR(KaiserLength(a, 0.05), (a - 7.95) / (14.36 * 0.05) + 1.0,
                    3e-4 * KaiserLength(a, 0.05))
            << a;
        const double beta = a > 50.0    ? 0.1102 * (a - 8.7)
                            : a >= 21.0 ? 0.5842 * std::pow(a - 21.0, 0.4) + 0.07886 * (a - 21.0)
                                        : 0.0;
        EXPECT_DOUBLE_EQ(KaiserEstimateBeta(a), beta) << a;
    }
}

// Debian's python3-scipy (/usr/bin/python3, whatever python3 comes first on
// PATH). kaiserord takes the width relative to the Nyquist frequency (2 df).
TEST(KaiserEstimateTest, AgreesWithScipyKaiserord) {
    struct Row {
        double attenuation, df;
    };
    for (const Row row : {Row{60.0, 0.05}, Row{40.0, 0.02}, Row{80.0, 0.1}, Row{30.0, 0.07}}) {
        const std::string command =
            "/usr/bin/python3 -c \"from scipy.signal import kaiserord; n, b = kaiserord(" +
            std::to_string(row.attenuation) + ", " + std::to_string(2.0 * row.df) +
            "); print(n, repr(b))\"";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        int taps = 0;
        double beta = 0.0;
        const int read = std::fscanf(pipe, "%d %lf", &taps, &beta);
        ASSERT_EQ(pclose(pipe), 0) << command;
        ASSERT_EQ(read, 2) << command;
        EXPECT_EQ(static_cast<int>(std::ceil(KaiserLength(row.attenuation, row.df))), taps)
            << command;
        EXPECT_NEAR(KaiserEstimateBeta(row.attenuation), beta, 1e-12) << command;
    }
}

}  // namespace

/*
 * Checks how a number becomes a short text, at the values where the format changes and at the
 * extremes of double.
 */
#include "plot/plot_value_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PlotValueTextTest, ChoosesFixedOrGeneralFormatAtTheBoundaries) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, "    0.00"},   // exactly zero: fixed
        {0.05, "    0.05"},  // small: general
        {0.1, "     0.1"},   // the boundary itself: general
        {0.5, "    0.50"},     {-20.0, "  -20.00"},    {-0.1, "    -0.1"},
        {9999.98, " 9999.98"}, {9999.99, "   1e+04"},  // the boundary itself: general
        {12345.0, " 1.2e+04"}, {-12345.0, "-1.2e+04"},
    };
    // Fixed format serves 0 and sizes strictly between 0.1 and 9999.99. Each expected text is
    // eight characters wide.
    for (const auto& c : cases) {
        EXPECT_EQ(PlotValueText(c.value), c.expected) << c.value;
    }
}

TEST(PlotValueTextTest, StaysShortForExtremeValues) {
    for (const double v :
         {-std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // In fixed format the largest double would need over 300 digits.
        EXPECT_LE(PlotValueText(v).size(), 20u) << v;
    }
}

}  // namespace

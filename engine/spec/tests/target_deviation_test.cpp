/*
 * Checks the conversion between a typed tolerance and a linear deviation in both directions.
 * Parsing takes a band value next to the text, because a dB figure means an attenuation for a band
 * of value 0 and a ripple for the other values tried here. A refused text must give an empty
 * result and an error that quotes it. The last test covers the splitting of a band number from its
 * value, which stays text.
 */
#include "spec/target_deviation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DeviationRow {
    const char* name;
    const char* text;
    double bandValue;
    double deviation;  // expected; 0: refused
};

class TargetDeviationTest : public testing::TestWithParam<DeviationRow> {};

TEST_P(TargetDeviationTest, ConvertsOrRefuses) {
    const DeviationRow& row = GetParam();
    std::string error;
    const std::optional<TargetDeviation> target =
        ParseTargetDeviation(row.text, row.bandValue, error);
    // Zero can mark a refusal because a deviation of zero is itself refused, as the row with the
    // text "0" shows. The early return keeps the checks below away from an empty result.
    if (row.deviation == 0.0) {
        EXPECT_FALSE(target);
        EXPECT_NE(error.find(row.text), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(target) << error;
    // The tolerance is relative: 60dB, expected as 0.001, may be off by 1e-15.
    EXPECT_NEAR(target->deviation, row.deviation, 1e-12 * row.deviation);
    EXPECT_EQ(target->text, row.text);
}

// Ripple r dB: (10^(r/20) - 1) / (10^(r/20) + 1); attenuation a dB: 10^(-a/20).
INSTANTIATE_TEST_SUITE_P(
    Texts, TargetDeviationTest,
    testing::Values(DeviationRow{"plain_number", "0.01", 1.0, 0.01},
                    DeviationRow{"ripple_on_passband", "0.1dB", 1.0,
                                 (std::pow(10.0, 0.005) - 1.0) / (std::pow(10.0, 0.005) + 1.0)},
                    DeviationRow{"attenuation_on_stopband", "60dB", 0.0, 0.001},
                    DeviationRow{"dB_on_a_slope_is_a_ripple", "1dB", 0.5,
                                 (std::pow(10.0, 0.05) - 1.0) / (std::pow(10.0, 0.05) + 1.0)},
                    DeviationRow{"zero_deviation", "0", 1.0, 0.0},
                    DeviationRow{"negative_deviation", "-0.1", 1.0, 0.0},
                    DeviationRow{"zero_dB", "0dB", 0.0, 0.0},
                    DeviationRow{"bare_unit", "dB", 0.0, 0.0},
                    DeviationRow{"trailing_text", "60 dB", 0.0, 0.0},
                    DeviationRow{"not_finite", "inf", 0.0, 0.0},
                    DeviationRow{"lower_case_unit", "60db", 0.0, 0.0}),
    [](const testing::TestParamInfo<DeviationRow>& info) { return std::string(info.param.name); });

// The unit a target is typed in, and the way back from a deviation to a figure in it.
TEST(TargetDeviationTest, KnowsItsUnitAndConvertsBackToIt) {
    struct Row {
        const char* text;
        double bandValue;
        TargetUnit unit;
        double figure;  // the number of the text
    };
    // Each figure must survive the round trip: 60dB parses to 0.001, and -20 * log10(0.001) is 60
    // again. The 3dB row shows that a band value of -1 gives a ripple too.
    for (const Row& row : {Row{"0.01", 0.0, TargetUnit::kLinear, 0.01},
                           Row{"0.1dB", 1.0, TargetUnit::kRippleDb, 0.1},
                           Row{"3dB", -1.0, TargetUnit::kRippleDb, 3.0},
                           Row{"60dB", 0.0, TargetUnit::kAttenuationDb, 60.0}}) {
        std::string error;
        const std::optional<TargetDeviation> target =
            ParseTargetDeviation(row.text, row.bandValue, error);
        ASSERT_TRUE(target) << error;
        EXPECT_EQ(target->unit, row.unit) << row.text;
        EXPECT_NEAR(DeviationInUnit(target->deviation, row.unit), row.figure, 1e-12 * row.figure)
            << row.text;
    }
    // The ripple for a deviation d is 20 * log10((1 + d) / (1 - d)), whose divisor reaches 0 at d
    // = 1.
    EXPECT_EQ(DeviationInUnit(1.0, TargetUnit::kRippleDb), INFINITY);  // no ripple reaches it
    EXPECT_EQ(DeviationInUnit(0.0, TargetUnit::kAttenuationDb), INFINITY);
    EXPECT_TRUE(std::isnan(DeviationInUnit(NAN, TargetUnit::kAttenuationDb)));
}

TEST(BandTargetTextTest, SplitsBandAndValueAndRefusesBadBands) {
    std::string error;
    const std::optional<BandTargetText> split = SplitBandTarget("2=60dB", error);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->band, 2);
    EXPECT_EQ(split->value, "60dB");
    // In turn: no equals sign, the band numbers 0 and 11 outside the accepted range, a band that
    // is no number, an empty band, and text after the digits.
    for (const char* bad : {"60dB", "0=0.1", "11=0.1", "x=0.1", "=0.1", "2x=0.1"}) {
        EXPECT_FALSE(SplitBandTarget(bad, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

}  // namespace

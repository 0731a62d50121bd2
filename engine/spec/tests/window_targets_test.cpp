/*
 * Exercises window targets first as typed text and then as numbers. Setting a target checks the
 * text but stores it unconverted, and a refusal has to leave all three targets untouched. Reading
 * converts the stored texts to a width and two deviations, and fails as a whole when one of them
 * is bad.
 */
#include "spec/window_targets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SetRow {
    const char* name;
    const char* text;     // as the command line gives it
    const char* error;    // nullptr: accepted; else a piece of the reason
    WindowTargets after;  // the targets once set, starting from kBefore
};

// Transition and stop hold values so that an unwanted overwrite shows, and pass is empty so that a
// first setting shows.
const WindowTargets kBefore{"0.1", "40dB", ""};

class WindowTargetTextTest : public testing::TestWithParam<SetRow> {};

TEST_P(WindowTargetTextTest, SetsTheNamedTargetOrLeavesAllAsTheyWere) {
    const SetRow& row = GetParam();
    WindowTargets targets = kBefore;
    std::string error;
    // One comparison covers both outcomes: a row with a null error expects true, a row with a
    // piece of the reason expects false.
    EXPECT_EQ(SetWindowTargetFromText(targets, row.text, error), row.error == nullptr);
    if (row.error != nullptr) {
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
    // Compared after refusals too, where the expected targets are those of kBefore.
    EXPECT_EQ(targets.transition, row.after.transition);
    EXPECT_EQ(targets.stop, row.after.stop);
    EXPECT_EQ(targets.pass, row.after.pass);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WindowTargetTextTest,
    testing::Values(SetRow{"transition_width", "transition=0.05", nullptr, {"0.05", "40dB", ""}},
                    SetRow{"stop_attenuation", "stop=60dB", nullptr, {"0.1", "60dB", ""}},
                    SetRow{"pass_ripple", "pass=0.1dB", nullptr, {"0.1", "40dB", "0.1dB"}},
                    SetRow{"pass_plain_deviation", "pass=0.01", nullptr, {"0.1", "40dB", "0.01"}},
                    // Each refusal names what was wrong and changes nothing.
                    SetRow{"width_in_dB", "transition=0.05dB", "\"0.05dB\" must be a width",
                           kBefore},
                    SetRow{"width_zero", "transition=0", "must be a width above 0", kBefore},
                    SetRow{"stop_not_a_number", "stop=lots", "\"lots\" is not a number", kBefore},
                    SetRow{"empty_value", "pass=", "is not a number", kBefore},
                    SetRow{"band_number_of_a_fir_file", "2=60dB",
                           "transition, stop and pass, not \"2\"", kBefore},
                    SetRow{"no_equals_sign", "stop", "NAME=VALUE", kBefore},
                    SetRow{"name_in_upper_case", "STOP=60dB", "not \"STOP\"", kBefore}),
    [](const testing::TestParamInfo<SetRow>& info) { return std::string(info.param.name); });

TEST(WindowTargetValuesTest, ReadsStopAsAnAttenuationAndPassAsARipple) {
    std::string error;
    const std::optional<WindowTargetValues> values =
        ReadWindowTargets({"0.05", "60dB", "0.1dB"}, error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(values->transitionWidth, 0.05);
    EXPECT_DOUBLE_EQ(values->stop->deviation, 0.001);
    // A ripple of 0.1dB gives a ratio of about 1.01158 and so a deviation of about 0.00576.
    const double ratio = std::pow(10.0, 0.1 / 20.0);
    EXPECT_DOUBLE_EQ(values->pass->deviation, (ratio - 1.0) / (ratio + 1.0));

    const std::optional<WindowTargetValues> none = ReadWindowTargets({}, error);
    ASSERT_TRUE(none);
    // Targets that are not set come back empty rather than as 0, and having none at all is no
    // error.
    EXPECT_FALSE(none->transitionWidth || none->stop || none->pass);

    // Texts that did not come through SetWindowTarget are checked all the same.
    for (const WindowTargets& bad :
         {WindowTargets{"0.05dB", "60dB", ""}, WindowTargets{"0.05", "-1", ""},
          WindowTargets{"0.05", "60dB", "0dB"}}) {
        // Cleared first, or the reason left by the previous bad value would satisfy the check that
        // an error was given.
        error.clear();
        EXPECT_FALSE(ReadWindowTargets(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

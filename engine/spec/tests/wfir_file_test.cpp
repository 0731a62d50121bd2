/*
 * Pins the .wfir text format from both sides: the exact bytes a save produces and the fields a
 * load changes. The streams are in-memory strings opened in binary mode, so line feeds and CR LF
 * pairs reach the reader as written. Loading works on top of an existing specification, so the
 * starting values matter: program-start defaults for the line rules, and different ones where a
 * value must be kept or cleared. Targets have tests of their own because the field comparison
 * leaves them out.
 */
#include "spec/wfir_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace {

// A key missing from the bytes shows up as the default of WindowSpec, such as 35 taps or a cut-off
// of 0.25.
WindowSpec ReadOnProgramStart(const std::string& bytes) {
    WindowSpec spec;
    std::istringstream in(bytes, std::ios::binary);
    ReadWfirFile(in, spec);
    return spec;
}

std::string Written(const WindowSpec& spec) {
    std::ostringstream out(std::ios::binary);
    WriteWfirFile(out, spec);
    return out.str();
}

// Compares the doubles exactly, so the values used must survive the text form without rounding.
// Targets and the sampling rate are not compared; a test that depends on them has to check them
// itself.
void ExpectSameSpec(const WindowSpec& actual, const WindowSpec& expected) {
    EXPECT_EQ(actual.filterType, expected.filterType);
    EXPECT_EQ(actual.windowType, expected.windowType);
    EXPECT_EQ(actual.filterLength, expected.filterLength);
    EXPECT_EQ(actual.bitWidth, expected.bitWidth);
    EXPECT_EQ(actual.cutOffFrequency, expected.cutOffFrequency);
    EXPECT_EQ(actual.lowFrequency, expected.lowFrequency);
    EXPECT_EQ(actual.highFrequency, expected.highFrequency);
    EXPECT_EQ(actual.hammingAlpha, expected.hammingAlpha);
    EXPECT_EQ(actual.kaiserAttenuation, expected.kaiserAttenuation);
    EXPECT_EQ(actual.chebyshevRipple, expected.chebyshevRipple);
    EXPECT_EQ(actual.chebyshevTransition, expected.chebyshevTransition);
}

TEST(WfirFile, SaveOfTheProgramStartSpecificationWritesTheseBytes) {
    // Index 0 is stored as code 1, and each decimal is padded to ten characters: 0.25 is followed
    // by six spaces. Empty targets and a sampling rate of 0 add no lines.
    EXPECT_EQ(Written(WindowSpec{}),
              "T#1\nL#35\nW#1\n"
              "C#0.25      \n"
              "O#0.1       \n"
              "H#0.3       \n"
              "R#30        \n"
              "S#0.05      \n"
              "A#0.5       \n"
              "K#30        \n");
}

TEST(WfirFile, SaveThenLoadGivesBackEveryValueOfSixSignificantDigits) {
    WindowSpec saved;
    saved.filterType = 3;
    saved.windowType = 6;
    saved.filterLength = 1024;
    // These values need six digits or fewer, so "%-10G" loses nothing: 1.5e-5 is written as
    // 1.5E-05 and 2.5e12 as 2.5E+12.
    saved.cutOffFrequency = 0.123456;
    saved.lowFrequency = 1.5e-5;
    saved.highFrequency = 0.5;
    saved.hammingAlpha = -0.75;
    saved.kaiserAttenuation = 123456.0;
    saved.chebyshevRipple = 2.5e12;
    saved.chebyshevTransition = 0.47;
    WindowSpec loaded;
    loaded.bitWidth = 12;  // not in the file: stays as it was
    std::istringstream in(Written(saved), std::ios::binary);
    ReadWfirFile(in, loaded);

    WindowSpec expected = saved;
    expected.bitWidth = 12;
    ExpectSameSpec(loaded, expected);

    // Seven digits are one too many: the file holds 0.123457, and a load returns that rounded
    // value.
    saved.cutOffFrequency = 0.1234567;
    EXPECT_EQ(ReadOnProgramStart(Written(saved)).cutOffFrequency, 0.123457);
}

struct WfirRuleRow {
    const char* name;
    std::string file;
    std::function<void(WindowSpec&)> change;  // applied to the program-start spec
};

// GoogleTest finds this overload through the namespace of the row type and prints the name in
// failures instead of the raw bytes of the struct.
void PrintTo(const WfirRuleRow& row, std::ostream* out) {
    *out << row.name;
}

class WfirLineRulesTest : public testing::TestWithParam<WfirRuleRow> {};

TEST_P(WfirLineRulesTest, ChangesExactlyWhatTheLinesSet) {
    // Both sides start from the same defaults, so a field that the lines should have left alone
    // fails the comparison as well.
    WindowSpec expected;
    GetParam().change(expected);
    ExpectSameSpec(ReadOnProgramStart(GetParam().file), expected);
}

// Rows with an empty change demand that the defaults survive. In the comment row "#C#0.1" is
// skipped for its leading "#" although a valid key follows, and the A line after it proves that
// reading goes on.
INSTANTIATE_TEST_SUITE_P(
    Rules, WfirLineRulesTest,
    testing::Values(WfirRuleRow{"empty_file_changes_nothing", "", [](WindowSpec&) {}},
                    WfirRuleRow{"only_kaiser_line_changes_only_the_attenuation", "K#60\n",
                                [](WindowSpec& s) { s.kaiserAttenuation = 60.0; }},
                    WfirRuleRow{"type_codes_stored_as_indices", "T#4\nW#7\nL#1024\n",
                                [](WindowSpec& s) {
                                    s.filterType = 3;
                                    s.windowType = 6;
                                    s.filterLength = 1024;
                                }},
                    WfirRuleRow{"window_type_outside_the_list_kept", "W#8\nT#0\n",
                                [](WindowSpec& s) {
                                    // Codes are not range-checked: 8 becomes index 7, one past the
                                    // last window type, and 0 becomes -1, a list without a
                                    // selection.
                                    s.windowType = 7;
                                    s.filterType = -1;
                                }},
                    WfirRuleRow{"every_decimal_key",
                                "C#0.2\nO#0.15\nH#0.35\nR#40\nS#0.1\nA#0.6\nK#50\n",
                                [](WindowSpec& s) {
                                    s.cutOffFrequency = 0.2;
                                    s.lowFrequency = 0.15;
                                    s.highFrequency = 0.35;
                                    s.chebyshevRipple = 40.0;
                                    s.chebyshevTransition = 0.1;
                                    s.hammingAlpha = 0.6;
                                    s.kaiserAttenuation = 50.0;
                                }},
                    WfirRuleRow{"lower_case_and_unknown_keys_skipped", "c#0.1\nk#10\nX#3\nl#5\n",
                                [](WindowSpec&) {}},
                    WfirRuleRow{"comment_and_line_without_hash_skipped", "#C#0.1\nC0.2\nA#0.7\n",
                                [](WindowSpec& s) { s.hammingAlpha = 0.7; }},
                    WfirRuleRow{"later_line_overrides", "C#0.1\nL#20\nC#0.2\n",
                                [](WindowSpec& s) {
                                    s.cutOffFrequency = 0.2;
                                    s.filterLength = 20;
                                }},
                    WfirRuleRow{"lines_as_saved_with_cr_lf", "C#0.2       \r\nL#40\r\n",
                                [](WindowSpec& s) {
                                    // Neither the padding nor the CR after the digits disturbs the
                                    // number.
                                    s.cutOffFrequency = 0.2;
                                    s.filterLength = 40;
                                }},
                    WfirRuleRow{"non_numbers_read_zero", "C#abc\nL#x\nK#inf\n",
                                [](WindowSpec& s) {
                                    // A known key with unreadable text still sets its field, so
                                    // the default gives way to 0. The word inf counts as no number
                                    // here.
                                    s.cutOffFrequency = 0.0;
                                    s.filterLength = 0;
                                    s.kaiserAttenuation = 0.0;
                                }},
                    WfirRuleRow{"number_too_large_stored_as_infinite", "S#-1e999\n",
                                [](WindowSpec& s) {
                                    // Unlike the word inf, digits beyond the range of a double do
                                    // give an infinity, with the sign kept.
                                    s.chebyshevTransition =
                                        -std::numeric_limits<double>::infinity();
                                }},
                    WfirRuleRow{"long_line_goes_on_in_a_new_line",
                                std::string("K#1") + std::string(253, ' ') + "C#0.4\n",
                                [](WindowSpec& s) {
                                    // K#1 and 253 spaces make 256 bytes, one more than a piece
                                    // holds. The last space therefore opens the second piece, and
                                    // C is still found as the key because it stands directly
                                    // before the "#".
                                    s.kaiserAttenuation = 1.0;
                                    s.cutOffFrequency = 0.4;
                                }}),
    [](const testing::TestParamInfo<WfirRuleRow>& info) { return info.param.name; });

}  // namespace

TEST(WfirFile, TargetsFollowTheValuesInTheirOrderAndComeBack) {
    WindowSpec spec;
    spec.targets = {"0.05", "60dB", "0.1dB"};
    WindowSpec without = spec;
    without.targets = {};
    const std::string written = Written(spec);
    // The text with targets must equal the text without them plus three lines at the end, so
    // targets cannot alter the value lines.
    EXPECT_EQ(written, Written(without) +
                           "#Target transition 0.05\n#Target stop 60dB\n#Target pass 0.1dB\n");
    const WindowSpec read = ReadOnProgramStart(written);
    EXPECT_EQ(read.targets.transition, "0.05");
    EXPECT_EQ(read.targets.stop, "60dB");
    EXPECT_EQ(read.targets.pass, "0.1dB");
}

TEST(WfirFile, OnlyTargetsOfKnownNamesAndFittingValuesAreRead) {
    WindowSpec spec;
    spec.targets.pass = "0.2dB";  // a file without a pass target leaves none
    std::istringstream in(
        "#Target stop 40dB\n"
        "#Target stop 0.001\n"         // the later wins
        "#Target transition 0.05dB\n"  // a width is no dB figure
        "#Target pass -1\n"
        "#Target ripple 0.1dB\n"
        "L#51\n",
        std::ios::binary);
    ReadWfirFile(in, spec);
    // The length line comes after the refused targets, so this also shows that a refusal does not
    // stop the load.
    EXPECT_EQ(spec.filterLength, 51);
    EXPECT_EQ(spec.targets.stop, "0.001");
    EXPECT_EQ(spec.targets.transition, "");
    // The value -1 is refused, and the 0.2dB set before the load is gone because reading clears
    // the old targets.
    EXPECT_EQ(spec.targets.pass, "");
}

/*
 * Checks the .fir reader and writer against each other and against literal bytes, using string
 * streams in place of files. The line-rule tests read a short text into a default specification
 * and compare it with a default changed by hand, so a line that sets too much fails just like one
 * that sets too little. Values and settings follow different rules: an incomplete band line ends
 * the reading of values, while settings are still collected after it. Values missing from a file
 * keep what they had, but targets, shapes and method are reset.
 */
#include "spec/fir_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>

using namespace std::string_literals;

namespace {

// Reads into a default specification, so whatever the bytes don't set shows its default. Binary
// mode keeps a CR in the text for the reader to deal with.
RemezSpec ReadOnProgramStart(const std::string& bytes) {
    RemezSpec spec;
    std::istringstream in(bytes, std::ios::binary);
    ReadFirFile(in, spec);
    return spec;
}

std::string Written(const RemezSpec& spec) {
    std::ostringstream out(std::ios::binary);
    WriteFirFile(out, spec);
    return out.str();
}

// Compares numbers exactly, without a tolerance. Method, kind, shapes and targets are not compared
// here; tests that concern them check those fields themselves.
void ExpectSameSpec(const RemezSpec& actual, const RemezSpec& expected) {
    EXPECT_EQ(actual.filterType, expected.filterType);
    EXPECT_EQ(actual.filterLength, expected.filterLength);
    EXPECT_EQ(actual.gridDensity, expected.gridDensity);
    EXPECT_EQ(actual.bitWidth, expected.bitWidth);
    EXPECT_EQ(actual.bandCount, expected.bandCount);
    // Goes over all slots, not just the first `bandCount`, because band lines are read and written
    // for unused bands too.
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        // Adds the 1-based band number, as the file shows it, to a failure message from inside the
        // loop.
        SCOPED_TRACE("band " + std::to_string(slot + 1));
        EXPECT_EQ(actual.bands[slot].lowerEdge, expected.bands[slot].lowerEdge);
        EXPECT_EQ(actual.bands[slot].upperEdge, expected.bands[slot].upperEdge);
        EXPECT_EQ(actual.bands[slot].value, expected.bands[slot].value);
        EXPECT_EQ(actual.bands[slot].weight, expected.bands[slot].weight);
    }
}

// Pins the exact layout: each value stands after two blanks, left-aligned in ten columns, so a
// line ends in padding. All ten bands are written although B is 0.
TEST(FirFile, SaveOfTheProgramStartSpecificationWritesTheseBytes) {
    const std::string kUnusedBand = "#  0           0           0           1         \n";
    std::string expected =
        "T#1\nL#35\nG#16\nB#0\n"
        "Band  1#  0           0.5         0           1         \n";
    // Band 1 stands apart above because its default upper edge is 0.5, where the other bands have
    // 0.
    for (int band = 2; band <= 9; ++band) {
        expected += "Band  " + std::to_string(band) + kUnusedBand;
    }
    // The two-digit number takes up one of the two blanks, which keeps "#" in the same column.
    expected += "Band 10" + kUnusedBand;
    EXPECT_EQ(Written(RemezSpec{}), expected);
}

TEST(FirFile, SaveWritesTypeCodeAndSixSignificantDigits) {
    RemezSpec spec;
    spec.filterType = 2;
    spec.bandCount = 3;
    // Slot 9 lies beyond the three bands in use and must still be written. 1234567 becomes
    // 1.23457E+06, eleven characters in a ten-column field, so the value after it moves right by
    // one.
    spec.bands[9] = {0.1234567, 1.5e-5, 1234567.0, -2.0};
    const std::string written = Written(spec);
    EXPECT_EQ(written.substr(0, 4), "T#3\n");
    EXPECT_NE(written.find("\nB#3\n"), std::string::npos);
    EXPECT_NE(written.find("\nBand 10#  0.123457    1.5E-05     1.23457E+06  -2        \n"),
              std::string::npos);
}

TEST(FirFile, SaveThenLoadGivesBackEveryValueOfSixSignificantDigits) {
    RemezSpec saved;
    saved.filterType = 1;
    saved.filterLength = 600;
    saved.gridDensity = 64;
    saved.bandCount = 10;
    // Each value needs at most six significant digits, so nothing is lost on the way through the
    // text: slot 9 has upper edge 9123 / 20000 = 0.45615 and weight -100009. The third value runs
    // from 1e-7 to 1e-6, which is written with an exponent.
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        // Quotients are the doubles nearest to the decimals, as a read gives them.
        saved.bands[slot] = {slot / 20.0, (slot * 1000 + 123) / 20000.0, (slot + 1) / 1e7,
                             -100000.0 - slot};
    }
    RemezSpec loaded;
    loaded.bitWidth = 16;  // not in the file: stays as it was
    std::istringstream in(Written(saved), std::ios::binary);
    ReadFirFile(in, loaded);

    RemezSpec expected = saved;
    expected.bitWidth = 16;
    ExpectSameSpec(loaded, expected);
}

// The loss happens on writing: 7654321 is stored as 7.65432E+06 and comes back as 7654320.
TEST(FirFile, SevenSignificantDigitsComeBackRoundedToSix) {
    RemezSpec saved;
    saved.bands[3].value = 0.1234567;
    saved.bands[3].weight = 7654321.0;
    const RemezSpec loaded = ReadOnProgramStart(Written(saved));
    EXPECT_EQ(loaded.bands[3].value, 0.123457);
    EXPECT_EQ(loaded.bands[3].weight, 7654320.0);
}

// A file text together with the complete effect it may have. `change` edits a default
// specification, so any field it leaves alone is expected to keep its default.
struct FirRuleRow {
    const char* name;
    std::string file;
    std::function<void(RemezSpec&)> change;  // applied to the program-start spec
};

// GoogleTest finds this overload by argument type and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const FirRuleRow& row, std::ostream* out) {
    *out << row.name;
}

class FirLineRulesTest : public testing::TestWithParam<FirRuleRow> {};

TEST_P(FirLineRulesTest, ChangesExactlyWhatTheLinesSet) {
    RemezSpec expected;
    GetParam().change(expected);
    ExpectSameSpec(ReadOnProgramStart(GetParam().file), expected);
}

// Exactly 255 bytes, the most one read takes. The text appended in the table therefore starts a
// new piece, and "L#100" counts as a line of its own although no line feed precedes it.
const std::string kLongComment = std::string("#") + std::string(254, 'x');

// Two rows depend on exact bytes. In the cut band line, "Band 3#  0.1" is 12 bytes and 250 blanks
// follow, so 0.2 falls into the next 255-byte piece and the first piece runs out of fields. In the
// NUL row the `s` suffix is needed, since a plain literal would end at its first byte.
INSTANTIATE_TEST_SUITE_P(
    Rules, FirLineRulesTest,
    testing::Values(
        FirRuleRow{"empty_file_changes_nothing", "", [](RemezSpec&) {}},
        FirRuleRow{"only_length_line_changes_only_the_length", "L#100\n",
                   [](RemezSpec& s) { s.filterLength = 100; }},
        FirRuleRow{"header_lines", "T#2\nG#32\nB#3\n",
                   [](RemezSpec& s) {
                       // Type codes in the file start at 1 and the stored index at 0, so T#2 gives
                       // 1.
                       s.filterType = 1;
                       s.gridDensity = 32;
                       s.bandCount = 3;
                   }},
        FirRuleRow{"type_outside_the_list_kept", "T#5\n", [](RemezSpec& s) { s.filterType = 4; }},
        FirRuleRow{"length_beyond_the_slider_kept", "L#600\n",
                   [](RemezSpec& s) { s.filterLength = 600; }},
        FirRuleRow{"non_number_reads_zero", "L#abc\nT#\n",
                   [](RemezSpec& s) {
                       // Text without digits reads as 0, so the length becomes 0 and the empty
                       // type code becomes 0 - 1 = -1. Neither is brought back into range.
                       s.filterLength = 0;
                       s.filterType = -1;
                   }},
        FirRuleRow{"later_line_overrides", "L#100\nB#2\nL#200\n",
                   [](RemezSpec& s) {
                       s.filterLength = 200;
                       s.bandCount = 2;
                   }},
        FirRuleRow{"comment_and_line_without_hash_skipped", "#L#100\nL100\nG#20\n",
                   [](RemezSpec& s) { s.gridDensity = 20; }},
        FirRuleRow{"key_is_the_byte_before_the_first_hash", "xL#100\nL#G#5\n",
                   [](RemezSpec& s) { s.filterLength = 0; }},
        FirRuleRow{"band_line_as_saved",
                   "Band  4#  0.1         0.2         1           1         \n",
                   [](RemezSpec& s) {
                       s.bands[3] = {0.1, 0.2, 1.0, 1.0};
                   }},
        FirRuleRow{"band_line_with_cr_lf_as_saved",
                   "Band  4#  0.1         0.2         1           1         \r\nL#99\n",
                   [](RemezSpec& s) {
                       // A CR before the line feed must not count as an incomplete line: the L
                       // line after it still takes effect.
                       s.bands[3] = {0.1, 0.2, 1.0, 1.0};
                       s.filterLength = 99;
                   }},
        FirRuleRow{"band_line_with_cr_lf_and_no_padding", "Band 4#  0.1 0.2 1 1\r\nL#99\n",
                   [](RemezSpec& s) {
                       // Here the CR touches the last digit; "1\r" must read as 1 and the reading
                       // must go on.
                       s.bands[3] = {0.1, 0.2, 1.0, 1.0};
                       s.filterLength = 99;
                   }},
        FirRuleRow{"key_digit_0_is_band_10", "Band 10#  0.1 0.2 3 4\n",
                   [](RemezSpec& s) {
                       // The key is the single byte before "#", so "Band 10" arrives as "0", which
                       // stands for slot 9.
                       s.bands[9] = {0.1, 0.2, 3.0, 4.0};
                   }},
        FirRuleRow{"non_digit_key_is_band_10", "x#  0.1 0.2 3 4\nt#  0.3 0.4 5 6\n",
                   [](RemezSpec& s) {
                       // Both lines address slot 9 and the second replaces all four values. The
                       // lower-case "t" is not the type key.
                       s.bands[9] = {0.3, 0.4, 5.0, 6.0};
                   }},
        FirRuleRow{"band_12_addresses_band_2", "Band 12#  0.1 0.2 3 4\n",
                   [](RemezSpec& s) {
                       // Only the "2" of "12" is the key, hence slot 1.
                       s.bands[1] = {0.1, 0.2, 3.0, 4.0};
                   }},
        FirRuleRow{"fields_not_numbers_read_zero", "Band 5#  a b c d\n",
                   [](RemezSpec& s) {
                       s.bands[4] = {0.0, 0.0, 0.0, 0.0};
                   }},
        FirRuleRow{"fields_as_atof_reads_them", "Band 1#  -0.1 +2e-1 1.5E+1x 0x10\n",
                   [](RemezSpec& s) {
                       // Each field is read as far as it is a number: "1.5E+1x" gives 15, and
                       // "0x10" gives 0 because hexadecimal is not read.
                       s.bands[0] = {-0.1, 0.2, 15.0, 0.0};
                   }},
        FirRuleRow{"field_too_large_stored_as_infinite", "Band 1#  1e999 0.2 3 4\n",
                   [](RemezSpec& s) {
                       s.bands[0] = {std::numeric_limits<double>::infinity(), 0.2, 3.0, 4.0};
                   }},
        FirRuleRow{"two_fields_then_line_feed_stop_the_reading",
                   "Band 3#  0.1  0.2\nL#100\nBand 4#  1 2 3 4\n",
                   [](RemezSpec& s) {
                       // The line ends after two fields, so value and weight keep their defaults
                       // and neither the L line nor band 4 is read.
                       s.bands[2].lowerEdge = 0.1;
                       s.bands[2].upperEdge = 0.2;
                   }},
        FirRuleRow{"blank_before_line_feed_reads_zero_then_stops", "Band 3#  0.1 0.2 \nL#100\n",
                   [](RemezSpec& s) {
                       // The blank after 0.2 opens a third field, which is empty and reads as 0;
                       // the weight is not reached.
                       s.bands[2].lowerEdge = 0.1;
                       s.bands[2].upperEdge = 0.2;
                       s.bands[2].value = 0.0;
                   }},
        FirRuleRow{"bare_band_line_reads_one_zero_then_stops", "L#50\nBand 1#\nL#100\n",
                   [](RemezSpec& s) {
                       // The length 50 was set before the incomplete line and stays, while the 100
                       // after it is ignored.
                       s.filterLength = 50;
                       s.bands[0].lowerEdge = 0.0;
                   }},
        FirRuleRow{"band_line_at_end_without_line_feed", "Band 6#  0.1 0.2 3 4",
                   [](RemezSpec& s) {
                       // The end of the file closes a complete band line as well as a line feed
                       // does.
                       s.bands[5] = {0.1, 0.2, 3.0, 4.0};
                   }},
        FirRuleRow{"long_comment_goes_on_in_a_new_line", kLongComment + "L#100\n",
                   [](RemezSpec& s) { s.filterLength = 100; }},
        FirRuleRow{"band_line_cut_by_the_255_byte_piece_stops_the_reading",
                   std::string("Band 3#  0.1") + std::string(250, ' ') + "0.2 3 4\nL#100\n",
                   [](RemezSpec& s) { s.bands[2].lowerEdge = 0.1; }},
        FirRuleRow{"nul_byte_hides_the_rest_of_its_line", "\0L#100\nG#20\n"s,
                   [](RemezSpec& s) { s.gridDensity = 20; }}),
    [](const testing::TestParamInfo<FirRuleRow>& info) { return info.param.name; });

}  // namespace

// The targets are assigned out of order to show that the writer sorts by band. The one for band 10
// is written although only three bands are in use.
TEST(FirFile, TargetsFollowTheValuesInRisingBandOrderAndComeBack) {
    RemezSpec spec;
    spec.bandCount = 3;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.25, 0.5, 0.0, 1.0};
    spec.targets[1] = "60dB";
    spec.targets[0] = "0.1dB";
    spec.targets[9] = "0.01";
    // The same specification without targets yields the bytes that must come first, so the target
    // lines can only be an addition at the end.
    RemezSpec without = spec;
    without.targets = {};
    const std::string written = Written(spec);
    EXPECT_EQ(written, Written(without) + "#Target 1 0.1dB\n#Target 2 60dB\n#Target 10 0.01\n");
    EXPECT_EQ(ReadOnProgramStart(written).targets, spec.targets);
}

// Covers both sides of the point where the reading of values ends. The refused lines name band 11,
// write band 1 as "01", give a value that is no positive deviation, or carry a word too many.
TEST(FirFile, TargetLinesAreReadWhereverTheyStandAndBadOnesAreSkipped) {
    const std::string values = "B#2\nBand  1#  0 0.2 1 1\nBand  2#  0.3 0.5 0 1\n";
    const RemezSpec spec = ReadOnProgramStart(
        "#Target 2 40dB\n"  // before the band it names; the later line for band 2 wins
        + values +
        "Band  3#  0.1\n"  // a band line used up: the reading of values ends here
        "#Target 2 60dB\n"
        "#Target 1 0.1dB\n"
        "#Target 11 1\n"  // no such band
        "#Target 01 1\n"
        "#Target 3 -1\n"  // no target
        "#Target 4 abc\n"
        "#Target 5 0dB\n"
        "#Target 6 1 2\n"
        "B#7\n");
    // Still 2: the B#7 line comes after the incomplete band line, so it no longer counts, unlike
    // the targets around it.
    EXPECT_EQ(spec.bandCount, 2);
    std::array<std::string, RemezSpec::kBandSlots> expected{};
    expected[0] = "0.1dB";
    expected[1] = "60dB";
    EXPECT_EQ(spec.targets, expected);
}

// A target left from an earlier specification must not survive the reading of a file that has
// none.
TEST(FirFile, AFileWithoutTargetsLeavesNone) {
    RemezSpec spec;
    spec.targets[0] = "0.01";
    std::istringstream in("L#40\n", std::ios::binary);
    ReadFirFile(in, spec);
    EXPECT_EQ(spec.filterLength, 40);
    EXPECT_EQ(spec.targets, (std::array<std::string, RemezSpec::kBandSlots>{}));
}

namespace {

// Two bands in use, as the rows of the settings table below read them.
const std::string kTwoBands = "B#2\nBand  1#  0 0.2 1 1\nBand  2#  0.3 0.5 0 1\n";

// Fixes the order of the settings: method, kind, shapes by band, targets by band. The shapes are
// assigned in reverse so that the order must come from the writer.
TEST(FirFile, MethodKindShapesAndTargetsFollowTheBandLinesInTheirOrderAndComeBack) {
    RemezSpec spec;
    spec.bandCount = 3;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.25, 0.4, 0.0, 1.0};
    spec.bands[2] = {0.45, 0.5, 0.5, 1.0};
    spec.method = DesignMethod::kLeastSquares;
    spec.shapes[2] = "linear 0.25";
    spec.shapes[0] = "cic 8 1 4";
    spec.targets[1] = "60dB";
    spec.kind = "nyquist 4 0.2";
    // Taking the settings away leaves the part of the file that must come before them.
    RemezSpec plain = spec;
    plain.method = DesignMethod::kEquiripple;
    plain.kind.clear();
    plain.shapes = {};
    plain.targets = {};
    const std::string written = Written(spec);
    EXPECT_EQ(
        written,
        Written(plain) +
            "#Method least-squares\n#Kind nyquist 4 0.2\n#Shape 1 cic 8 1 4\n#Shape 3 linear 0.25\n"
            "#Target 2 60dB\n");
    const RemezSpec loaded = ReadOnProgramStart(written);
    EXPECT_EQ(loaded.method, spec.method);
    EXPECT_EQ(loaded.kind, spec.kind);
    EXPECT_EQ(loaded.shapes, spec.shapes);
    EXPECT_EQ(loaded.targets, spec.targets);
    // Saving what was loaded gives identical bytes, so repeated loading and saving doesn't alter
    // the file.
    EXPECT_EQ(Written(loaded), written);
}

// Both fields start with something other than their defaults, so the test fails if reading merely
// leaves them untouched.
TEST(FirFile, AFileWithoutSettingsLeavesTheEquirippleMethodAndFlatBands) {
    RemezSpec spec;
    spec.method = DesignMethod::kLeastSquares;
    spec.shapes[0] = "linear 0.5";
    std::istringstream in("L#40\n", std::ios::binary);
    ReadFirFile(in, spec);
    EXPECT_EQ(spec.method, DesignMethod::kEquiripple);
    EXPECT_EQ(spec.shapes, (std::array<std::string, RemezSpec::kBandSlots>{}));
}

// Unlike FirRuleRow, this states the expected method and all ten shapes outright, since
// ExpectSameSpec doesn't look at them.
struct FirSettingRow {
    const char* name;
    std::string lines;  // read after kTwoBands
    DesignMethod method;
    std::array<std::string, RemezSpec::kBandSlots> shapes;
};

void PrintTo(const FirSettingRow& row, std::ostream* out) {
    *out << row.name;
}

// The expected shapes when one band alone has a text. `band` counts from 1 and must lie in 1 to
// 10, because the index is not checked.
std::array<std::string, RemezSpec::kBandSlots> ShapeOfBand(int band, const char* text) {
    std::array<std::string, RemezSpec::kBandSlots> shapes{};
    shapes[static_cast<size_t>(band - 1)] = text;
    return shapes;
}

class FirSettingRulesTest : public testing::TestWithParam<FirSettingRow> {};

// Reads the settings after two complete band lines, so the band checks also show that no setting
// was mistaken for a value line.
TEST_P(FirSettingRulesTest, ReadsTheMethodAndShapesTheLinesSet) {
    const FirSettingRow& row = GetParam();
    const RemezSpec spec = ReadOnProgramStart(kTwoBands + row.lines);
    EXPECT_EQ(spec.bandCount, 2);  // the values are read as without the settings
    EXPECT_EQ(spec.bands[1].lowerEdge, 0.3);
    EXPECT_EQ(spec.method, row.method);
    EXPECT_EQ(spec.shapes, row.shapes);
}

using enum DesignMethod;
// No band has a shape text, which is how flat bands are stored.
const std::array<std::string, RemezSpec::kBandSlots> kFlat{};

// The last readable line for a method or a band wins, and a refused one leaves the earlier setting
// standing: "cic 8 1" lacks a number, so "linear 2" stays. In the last row the 19 bytes of the
// setting and 250 blanks exceed one 255-byte piece, so the line is skipped even though its first
// piece would read as a shape.
INSTANTIATE_TEST_SUITE_P(
    Rules, FirSettingRulesTest,
    testing::Values(
        FirSettingRow{"least_squares", "#Method least-squares\n", kLeastSquares, kFlat},
        FirSettingRow{"equiripple_named", "#Method equiripple\n", kEquiripple, kFlat},
        FirSettingRow{"later_method_wins", "#Method least-squares\n#Method equiripple\n",
                      kEquiripple, kFlat},
        FirSettingRow{"unknown_method_word_skipped", "#Method least-squares\n#Method minimax\n",
                      kLeastSquares, kFlat},
        FirSettingRow{"method_word_in_other_case_skipped", "#Method Least-Squares\n", kEquiripple,
                      kFlat},
        FirSettingRow{"method_with_cr_lf", "#Method least-squares\r\n", kLeastSquares, kFlat},
        FirSettingRow{"shape_as_saved", "#Shape 1 cic 8 1 4\n", kEquiripple,
                      ShapeOfBand(1, "cic 8 1 4")},
        FirSettingRow{"shape_blanks_made_single_numbers_as_typed", "#Shape 2 invsinc  1.0 4e0 \n",
                      kEquiripple, ShapeOfBand(2, "invsinc 1.0 4e0")},
        FirSettingRow{"shape_of_band_10", "#Shape 10 linear 0.5\n", kEquiripple,
                      ShapeOfBand(10, "linear 0.5")},
        FirSettingRow{"shape_of_a_band_not_in_use_kept", "#Shape 7 linear 0.5\n", kEquiripple,
                      ShapeOfBand(7, "linear 0.5")},
        FirSettingRow{"later_shape_of_a_band_wins", "#Shape 1 linear 2\n#Shape 1 cic 8 1 4\n",
                      kEquiripple, ShapeOfBand(1, "cic 8 1 4")},
        FirSettingRow{"unreadable_shape_skipped", "#Shape 1 linear 2\n#Shape 1 cic 8 1\n",
                      kEquiripple, ShapeOfBand(1, "linear 2")},
        FirSettingRow{"flat_shape_text_skipped", "#Shape 1 linear 2\n#Shape 1 \n", kEquiripple,
                      ShapeOfBand(1, "linear 2")},
        FirSettingRow{"band_0_skipped", "#Shape 0 linear 2\n", kEquiripple, kFlat},
        FirSettingRow{"band_11_skipped", "#Shape 11 linear 2\n", kEquiripple, kFlat},
        FirSettingRow{"band_with_leading_zero_skipped", "#Shape 01 linear 2\n", kEquiripple, kFlat},
        FirSettingRow{"band_not_a_number_skipped", "#Shape x linear 2\n", kEquiripple, kFlat},
        FirSettingRow{"shape_without_text_skipped", "#Shape 1\n", kEquiripple, kFlat},
        FirSettingRow{"key_in_other_case_skipped", "#shape 1 linear 2\n#method least-squares\n",
                      kEquiripple, kFlat},
        FirSettingRow{"settings_before_the_values_and_after_the_reading_ends",
                      "Band  3#  0.1\n#Shape 2 linear 0.5\n#Method least-squares\n", kLeastSquares,
                      ShapeOfBand(2, "linear 0.5")},
        FirSettingRow{"piece_of_a_longer_line_skipped",
                      "#Shape 1 linear 0.5" + std::string(250, ' ') + "\n", kEquiripple, kFlat}),
    [](const testing::TestParamInfo<FirSettingRow>& info) { return info.param.name; });

// The counterpart to the table, where settings follow the bands: the shape names band 1 before any
// band line has been read, and must not be lost when those lines arrive.
TEST(FirFile, SettingsBeforeTheBandLinesAreRead) {
    const RemezSpec spec =
        ReadOnProgramStart("#Shape 1 linear 0.5\n#Method least-squares\n" + kTwoBands);
    EXPECT_EQ(spec.method, DesignMethod::kLeastSquares);
    EXPECT_EQ(spec.shapes, ShapeOfBand(1, "linear 0.5"));
}

}  // namespace

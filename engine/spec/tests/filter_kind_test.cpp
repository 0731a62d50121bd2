// The kind's text as ParseFilterKind reads it and as a .fir's "#Kind" line
// carries it: whole line, later line wins, malformed lines skipped.
#include "spec/filter_kind.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "spec/fir_file.h"

namespace {

// One text and what parsing it must give. The defaults describe the general kind, so rows for that
// kind and rows that must be refused leave the last three fields out.
struct KindTextRow {
    const char* name;
    const char* text;
    bool parses;
    FilterKindType type = FilterKindType::kGeneral;
    int band = 0;
    double rolloff = 0.0;
};

class KindText : public testing::TestWithParam<KindTextRow> {};

// For a refused text only the missing result is checked. For an accepted one the rolloff is
// compared exactly, since 0.2 in the row and "0.2" in the text are the same double.
TEST_P(KindText, ParsesExactlyTheThreeForms) {
    const KindTextRow& row = GetParam();
    const std::optional<FilterKind> kind = ParseFilterKind(row.text);
    ASSERT_EQ(kind.has_value(), row.parses);
    if (kind) {
        EXPECT_EQ(kind->type, row.type);
        EXPECT_EQ(kind->band, row.band);
        EXPECT_EQ(kind->rolloff, row.rolloff);
    }
}

using enum FilterKindType;

// The nyquist rows fix the limits: band 16 passes while 2 and 17 are refused, and the rolloff must
// lie strictly between 0 and 1. The name function makes each row's name part of the test name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, KindText,
    testing::Values(KindTextRow{"empty_general", "", true},
                    KindTextRow{"blanks_general", " \t ", true},
                    KindTextRow{"halfband", "halfband", true, kHalfband},
                    KindTextRow{"halfband_highpass", "halfband  highpass", true, kHalfbandHighpass},
                    KindTextRow{"nyquist", "nyquist 4 0.2", true, kNyquist, 4, 0.2},
                    KindTextRow{"nyquist_bounds", "nyquist 16 0.999", true, kNyquist, 16, 0.999},
                    KindTextRow{"nyquist_band_2", "nyquist 2 0.2", false},
                    KindTextRow{"nyquist_band_17", "nyquist 17 0.2", false},
                    KindTextRow{"rolloff_0", "nyquist 4 0", false},
                    KindTextRow{"rolloff_1", "nyquist 4 1", false},
                    KindTextRow{"rolloff_not_whole_word", "nyquist 4 0.2x", false},
                    KindTextRow{"band_fraction", "nyquist 4.5 0.2", false},
                    KindTextRow{"nyquist_missing_rolloff", "nyquist 4", false},
                    KindTextRow{"upper_case", "Halfband", false},
                    KindTextRow{"halfband_lowpass_word", "halfband lowpass", false},
                    KindTextRow{"trailing_word", "halfband highpass x", false}),
    [](const testing::TestParamInfo<KindTextRow>& info) { return info.param.name; });

// Normalising works on blanks alone: "0.20" keeps its last zero. KindOfText has no failure result,
// so a text that is no kind comes back as general.
TEST(KindText, NormalisedToSingleSpaces) {
    EXPECT_EQ(NormalisedKindText("  nyquist\t 4   0.20 "), "nyquist 4 0.20");
    EXPECT_EQ(KindOfText("nyquist 5 0.5").band, 5);
    EXPECT_TRUE(KindOfText("nonsense").IsGeneral());
}

// `lines` follows the two band lines of the test's file; `kind` is the text the specification must
// hold afterwards.
struct KindLineRow {
    const char* name;
    std::string lines;
    std::string kind;
};

class KindLine : public testing::TestWithParam<KindLineRow> {};

// Starting from "halfband" tells a cleared kind from one never touched. The edge 0.3 of the second
// band shows that the settings after the band lines leave the values alone.
TEST_P(KindLine, ReadLikeTheOtherSettings) {
    RemezSpec spec;
    spec.kind = "halfband";  // what a file without the line must clear
    std::istringstream in("B#2\nBand  1#  0 0.2 1 1\nBand  2#  0.3 0.5 0 1\n" + GetParam().lines,
                          std::ios::binary);
    ReadFirFile(in, spec);
    EXPECT_EQ(spec.kind, GetParam().kind);
    EXPECT_EQ(spec.bands[1].lowerEdge, 0.3);
}

// A refused line doesn't clear what an earlier one set: band 40 is out of range, so "halfband"
// stays. With no earlier line, as for "thirdband", the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, KindLine,
    testing::Values(
        KindLineRow{"absent", "", ""}, KindLineRow{"halfband", "#Kind halfband\n", "halfband"},
        KindLineRow{"highpass_cr_lf", "#Kind halfband highpass\r\n", "halfband highpass"},
        KindLineRow{"blanks_made_single", "#Kind nyquist   4\t0.2\n", "nyquist 4 0.2"},
        KindLineRow{"later_wins", "#Kind halfband\n#Kind nyquist 3 0.5\n", "nyquist 3 0.5"},
        KindLineRow{"malformed_skipped", "#Kind halfband\n#Kind nyquist 40 0.5\n", "halfband"},
        KindLineRow{"unknown_word_skipped", "#Kind thirdband\n", ""}),
    [](const testing::TestParamInfo<KindLineRow>& info) { return info.param.name; });

}  // namespace

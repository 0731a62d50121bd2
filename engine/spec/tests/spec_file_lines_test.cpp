/*
 * Checks the line-level reading and writing that the specification files are built on.
 * ReadSpecFileLine cuts a stream into pieces, the Split functions take a piece apart as a keyed
 * line, a target or a comment setting, and the ReadLeading functions turn the text behind a key
 * into numbers. ReadSpecFileLines joins these steps: it hands keyed lines to a callback and
 * collects the settings. Most rules are tables of rows run by parameterized tests, and the writers
 * are checked by their exact bytes.
 */
#include "spec/spec_file_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Reads until the reader reports the end, the same loop a caller would write. The binary stream
// keeps carriage returns and line feeds as they are on every platform.
std::vector<std::string> AllLines(const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (ReadSpecFileLine(in, line)) {
        lines.push_back(line);
    }
    // The read that fails must also clear the line, so that no text of the last piece is left
    // over.
    EXPECT_TRUE(line.empty());
    return lines;
}

TEST(ReadSpecFileLine, CutsLinesAfterTheirLineFeedAndKeepsCarriageReturns) {
    EXPECT_EQ(AllLines("T#1\r\nL#35\nG#16"),
              (std::vector<std::string>{"T#1\r\n", "L#35\n", "G#16"}));
    EXPECT_TRUE(AllLines("").empty());
    EXPECT_EQ(AllLines("\n\n"), (std::vector<std::string>{"\n", "\n"}));
}

TEST(ReadSpecFileLine, ReadsALongLineIn255BytePieces) {
    // 601 bytes with the line feed: two pieces of 255 and a last one of 91, which is 90 letters
    // and the line feed.
    const std::string longLine = std::string(600, 'x') + "\n";
    const std::vector<std::string> pieces = AllLines(longLine);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], std::string(255, 'x'));
    EXPECT_EQ(pieces[1], std::string(255, 'x'));
    EXPECT_EQ(pieces[2], std::string(90, 'x') + "\n");
    // 254 bytes and the line feed fill one piece exactly.
    EXPECT_EQ(AllLines(std::string(254, 'y') + "\nz").size(), 2u);
}

// The first literal is split after \0 because \000 would be read as a single octal escape. The s
// suffix makes a std::string with its full length, so the bytes after the NUL reach the reader.
TEST(ReadSpecFileLine, ANulByteEndsWhatTheLineHolds) {
    // The bytes after a NUL still belong to the piece read, but not to its text.
    EXPECT_EQ(AllLines("L#1\0"
                       "00\nG#2\n"s),
              (std::vector<std::string>{"L#1", "G#2\n"}));
    // A piece can be empty although the read succeeded, so an empty line does not mean the end of
    // the file.
    EXPECT_EQ(AllLines("\0L#100\n"s), (std::vector<std::string>{""}));
}

// `key` and `rest` count only when `keyed` is true; the other rows hold fillers.
struct KeyedLineRow {
    const char* name;
    std::string line;
    bool keyed;
    char key;
    std::string rest;
};

void PrintTo(const KeyedLineRow& row, std::ostream* out) {
    *out << row.name;
}

class SplitKeyedLineTest : public testing::TestWithParam<KeyedLineRow> {};

TEST_P(SplitKeyedLineTest, FindsKeyAndRest) {
    const KeyedLineRow& row = GetParam();
    const std::optional<KeyedLine> keyed = SplitKeyedLine(row.line);
    ASSERT_EQ(keyed.has_value(), row.keyed);
    if (keyed) {
        EXPECT_EQ(keyed->key, row.key);
        EXPECT_EQ(keyed->rest, row.rest);
    }
}

// The first hash decides: in "Band 12#  1#2" the byte before it is '2', and the second hash stays
// in the rest. A line that starts with a hash has no byte before it and so no key.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitKeyedLineTest,
    testing::Values(KeyedLineRow{"key_and_rest", "L#35\n", true, 'L', "35\n"},
                    KeyedLineRow{"comment_skipped", "#L#35\n", false, 0, ""},
                    KeyedLineRow{"line_without_hash_skipped", "L35\n", false, 0, ""},
                    KeyedLineRow{"empty_line_skipped", "", false, 0, ""},
                    KeyedLineRow{"key_is_byte_before_first_hash", "Band 12#  1#2\n", true, '2',
                                 "  1#2\n"},
                    KeyedLineRow{"blank_key", " #5", true, ' ', "5"},
                    KeyedLineRow{"hash_at_end", "x#", true, 'x', ""}),
    [](const testing::TestParamInfo<KeyedLineRow>& info) { return info.param.name; });

struct IntegerRow {
    const char* name;
    std::string text;
    std::int32_t value;
};

void PrintTo(const IntegerRow& row, std::ostream* out) {
    *out << row.name;
}

class ReadLeadingIntegerTest : public testing::TestWithParam<IntegerRow> {};

// The result has 32 bits on every platform, also where the C library's long has 64.
TEST_P(ReadLeadingIntegerTest, ReadsAsAtolOfA32BitLong) {
    EXPECT_EQ(ReadLeadingInteger(GetParam().text), GetParam().value);
}

// Values out of range stop at the nearest limit instead of wrapping: 2147483648 is one too many
// and reads as 2147483647. A sign must be followed directly by a digit, so "- 5" is 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLeadingIntegerTest,
    testing::Values(
        IntegerRow{"digits", "35\n", 35}, IntegerRow{"white_space_and_sign", " \t-7\r\n", -7},
        IntegerRow{"plus_sign", "+12x", 12}, IntegerRow{"stops_at_decimal_point", "3.9", 3},
        IntegerRow{"no_digits_is_zero", "abc", 0}, IntegerRow{"sign_then_blank_is_zero", "- 5", 0},
        IntegerRow{"line_feed_only_is_zero", "\n", 0},
        IntegerRow{"largest", "2147483647", 2147483647},
        IntegerRow{"overflow_saturates", "2147483648", 2147483647},
        IntegerRow{"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        IntegerRow{"long_negative_saturates", "-99999999999999999999999",
                   std::numeric_limits<std::int32_t>::min()}),
    [](const testing::TestParamInfo<IntegerRow>& info) { return info.param.name; });

// A code is the index plus one. The smallest code has no smaller neighbour in 32 bits and stays as
// it is, while the largest index gives 2147483648, which needs the wider result type.
TEST(TypeCodes, IndexAndCodeConvertWithoutOverflow) {
    EXPECT_EQ(IndexFromCode(1), 0);
    EXPECT_EQ(IndexFromCode(0), -1);
    EXPECT_EQ(IndexFromCode(std::numeric_limits<std::int32_t>::min()),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(CodeFromIndex(-1), 0);
    EXPECT_EQ(CodeFromIndex(std::numeric_limits<int>::max()), 2147483648LL);
}

struct DecimalRow {
    const char* name;
    std::string text;
    double value;
};

void PrintTo(const DecimalRow& row, std::ostream* out) {
    *out << row.name;
}

class ReadLeadingDecimalTest : public testing::TestWithParam<DecimalRow> {};

TEST_P(ReadLeadingDecimalTest, ReadsTheLongestDecimalNumber) {
    const double value = ReadLeadingDecimal(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // -0.0 and 0.0 compare equal, so the sign is checked on its own.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The range is judged on the whole number, not on the exponent alone: 0.0000001e316 is 1e309 and
// overflows, while 0.00001e310 is 1e305 and fits. An exponent without digits is dropped, so "1e"
// is 1. Words such as "nan" and "inf", which strtod would accept, read as 0, and "0x1p3" ends
// after its first zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLeadingDecimalTest,
    testing::Values(
        DecimalRow{"plain", "0.5", 0.5},
        DecimalRow{"white_space_sign_exponent", " \t-1.5e2x", -150.0},
        DecimalRow{"capital_exponent_with_sign", "1.5E-03  ", 0.0015},
        DecimalRow{"leading_point", "+.5", 0.5}, DecimalRow{"trailing_point", "5.", 5.0},
        DecimalRow{"point_then_exponent", "1.e5", 1e5}, DecimalRow{"point_alone_is_zero", ".", 0.0},
        DecimalRow{"exponent_alone_is_zero", "e5", 0.0},
        DecimalRow{"exponent_without_digits_ignored", "1e", 1.0},
        DecimalRow{"exponent_sign_without_digits_ignored", "2E+ 3", 2.0},
        DecimalRow{"stops_at_letters", "123abc", 123.0}, DecimalRow{"negative_zero", "-0", -0.0},
        DecimalRow{"empty_is_zero", "", 0.0}, DecimalRow{"line_feed_is_zero", "\r\n", 0.0},
        DecimalRow{"nan_is_not_a_number", "nan", 0.0},
        DecimalRow{"inf_is_not_a_number", "inf", 0.0},
        DecimalRow{"infinity_is_not_a_number", "-infinity", 0.0},
        DecimalRow{"hex_reads_its_leading_zero", "0x1p3", 0.0},
        DecimalRow{"overflow_is_infinite", "1e999", kInfinity},
        DecimalRow{"negative_overflow", "-1e999", -kInfinity},
        DecimalRow{"overflow_from_fraction_digits", "0.0000001e316", kInfinity},
        DecimalRow{"overflow_from_long_integer", std::string(400, '9'), kInfinity},
        DecimalRow{"huge_exponent", "1e99999999999999999999", kInfinity},
        DecimalRow{"underflow_is_zero", "1e-999", 0.0},
        DecimalRow{"negative_underflow", "-0.001e-322", -0.0},
        DecimalRow{"zero_with_huge_exponent", "0.000e999", 0.0},
        DecimalRow{"subnormal_kept", "4.9406564584124654e-324", 4.9406564584124654e-324},
        DecimalRow{"large_but_finite", "0.00001e310", 1e305},
        DecimalRow{"many_digits_small_exponent", "100000000000000000000000e-30", 1e-7}),
    [](const testing::TestParamInfo<DecimalRow>& info) { return info.param.name; });

// The width 10 pads on the right but never cuts: 0.25 gets six blanks, while 1.23457E+06 has 11
// characters and is written whole. %G turns to an exponent from 1000000 on or below 0.0001, so
// 100000 stays in plain digits.
TEST(WriteSpecFileLine, WritesPrintfOutputByteForByte) {
    std::ostringstream out(std::ios::binary);
    WriteSpecFileLine(out, "C#%-10G\n", 0.25);
    WriteSpecFileLine(out, "%-10G|%-10G|%G\n", 1234567.0, 0.0000123, 100000.0);
    EXPECT_EQ(out.str(), "C#0.25      \n1.23457E+06|1.23E-05  |100000\n");
}

// What a saved specification designs with: the six significant digits of "%G".
TEST(AsStoredInSpecFile, KeepsTheDigitsAFileHolds) {
    EXPECT_EQ(AsStoredInSpecFile(60.0), 60.0);
    // The six digits are 44.7970, which is the same number as 44.797.
    EXPECT_EQ(AsStoredInSpecFile(44.79700512), 44.797);
    EXPECT_EQ(AsStoredInSpecFile(0.173732123), 0.173732);
    EXPECT_EQ(AsStoredInSpecFile(1.2345678e-7), 1.23457e-7);
}

}  // namespace

// `name` and `value` are compared only when `isTarget` is true.
struct TargetLineCase {
    const char* line;
    bool isTarget;
    const char* name;
    const char* value;
};

class SplitTargetLineTest : public testing::TestWithParam<TargetLineCase> {};

TEST_P(SplitTargetLineTest, AcceptsOnlyTheOneForm) {
    const TargetLineCase& c = GetParam();
    const std::optional<TargetLine> target = SplitTargetLine(c.line);
    // The line goes into the message because this suite gives its rows no names.
    ASSERT_EQ(target.has_value(), c.isTarget) << c.line;
    if (target) {
        EXPECT_EQ(target->name, c.name);
        EXPECT_EQ(target->value, c.value);
    }
}

// One space stands on each side of the name, the value holds no blank, and the word is matched
// with its capital letter. The line end may be LF, CR LF or missing.
INSTANTIATE_TEST_SUITE_P(
    Forms, SplitTargetLineTest,
    testing::Values(TargetLineCase{"#Target 2 60dB\n", true, "2", "60dB"},
                    TargetLineCase{"#Target stop 60dB\r\n", true, "stop", "60dB"},
                    TargetLineCase{"#Target 1 0.01", true, "1", "0.01"},  // last line, no LF
                    TargetLineCase{"#Target 2  60dB\n", false, "", ""},   // two spaces
                    TargetLineCase{"#Target 2 60 dB\n", false, "", ""},
                    TargetLineCase{"#Target 2\n", false, "", ""},
                    TargetLineCase{"#Target  2 60dB\n", false, "", ""},
                    TargetLineCase{"#target 2 60dB\n", false, "", ""},
                    TargetLineCase{" #Target 2 60dB\n", false, "", ""},
                    TargetLineCase{"# Target 2 60dB\n", false, "", ""}));

TEST(ReadSpecFileLines, CollectsSettingsAlsoAfterTheKeyedLinesEnd) {
    // T and L reach the callback, which ends the keyed lines at L, so G is never handed over. The
    // settings before, between and after these lines are still collected, in file order.
    std::istringstream in("#Target a 1\nT#1\nL#3\n#Shape b 2\nG#4\n#Target c 3\n",
                          std::ios::binary);
    std::string keys;
    const std::vector<CommentSetting> settings =
        ReadSpecFileLines(in, [&keys](const KeyedLine& line) {
            keys += line.key;
            return line.key != 'L';  // the reading of values ends after L
        });
    EXPECT_EQ(keys, "TL");
    ASSERT_EQ(settings.size(), 3u);
    // Joining the three keys checks their values and their order in one comparison.
    EXPECT_EQ(settings[0].key + settings[1].key + settings[2].key, "TargetShapeTarget");
    EXPECT_EQ(settings[0].text + settings[1].text + settings[2].text, "a 1b 2c 3");
}

// Three lines, of which only the last is a setting. The first is longer than 255 bytes, and its
// first piece would otherwise pass as a target of 0. The second loses its line feed to the NUL, so
// its text is incomplete too. The third also lacks a line feed, but it ends the file and is
// therefore whole.
TEST(ReadSpecFileLines, APieceOfALongerLineIsNoSetting) {
    const std::string longValue = "0." + std::string(300, '0') + "1";
    // Built with a length, because appending the literal "\0" would add nothing: it counts as an
    // empty C string.
    const std::string nul(1, '\0');
    std::istringstream in("#Target 1 " + longValue + "\n#Target 2 0.5" + nul + "x\n#Target 3 0.1",
                          std::ios::binary);
    const std::vector<CommentSetting> settings =
        ReadSpecFileLines(in, [](const KeyedLine&) { return true; });
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].text, "3 0.1");
}

// `key` and `text` count only when `isSetting` is true.
struct CommentSettingCase {
    const char* name;
    const char* line;
    bool isSetting;
    const char* key;
    const char* text;
};

void PrintTo(const CommentSettingCase& c, std::ostream* out) {
    *out << c.name;
}

class SplitCommentSettingTest : public testing::TestWithParam<CommentSettingCase> {};

TEST_P(SplitCommentSettingTest, KeyIsTheWordAfterTheHashTextTheRestOfTheLine) {
    const CommentSettingCase& c = GetParam();
    const std::optional<CommentSetting> setting = SplitCommentSetting(c.line);
    ASSERT_EQ(setting.has_value(), c.isSetting);
    if (setting) {
        EXPECT_EQ(setting->key, c.key);
        EXPECT_EQ(setting->text, c.text);
    }
}

// Exactly one space is taken off after the key. Further blanks belong to the text, so "#Shape  1 x
// " gives " 1 x ", and a lone space after the key gives an empty text. Without that space, or with
// a digit in the key, the line is no setting.
INSTANTIATE_TEST_SUITE_P(
    Forms, SplitCommentSettingTest,
    testing::Values(CommentSettingCase{"text_with_spaces_kept_whole", "#Shape 1 cic 8 1 4\n", true,
                                       "Shape", "1 cic 8 1 4"},
                    CommentSettingCase{"cr_before_line_feed_dropped", "#Method least-squares\r\n",
                                       true, "Method", "least-squares"},
                    CommentSettingCase{"last_line_without_line_feed", "#SampleRate 48000", true,
                                       "SampleRate", "48000"},
                    CommentSettingCase{"text_blanks_are_the_keys_business", "#Shape  1 x \n", true,
                                       "Shape", " 1 x "},
                    CommentSettingCase{"empty_text_after_the_space", "#Method \n", true, "Method",
                                       ""},
                    CommentSettingCase{"no_space_after_the_key", "#Method\n", false, "", ""},
                    CommentSettingCase{"key_not_a_word_of_letters", "#Band1 x\n", false, "", ""},
                    CommentSettingCase{"space_before_the_key", "# Method x\n", false, "", ""},
                    CommentSettingCase{"not_a_comment", "Method x\n", false, "", ""},
                    CommentSettingCase{"bare_hash", "#\n", false, "", ""}),
    [](const testing::TestParamInfo<CommentSettingCase>& info) { return info.param.name; });

// The writer adds the hash, the single space and the line feed; splitting its output must return
// the same key and text, so the two functions have to change together.
TEST(WriteCommentSetting, WritesTheLineSplitCommentSettingReads) {
    std::ostringstream out(std::ios::binary);
    WriteCommentSetting(out, "Shape", "3 invsinc 1 4");
    EXPECT_EQ(out.str(), "#Shape 3 invsinc 1 4\n");
    const std::optional<CommentSetting> setting = SplitCommentSetting(out.str());
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->key, "Shape");
    EXPECT_EQ(setting->text, "3 invsinc 1 4");
}

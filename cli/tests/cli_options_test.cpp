// The command line as ParseCommandLine reads it, in the program's own process:
// the numbers it takes, the values they give and the texts it refuses.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli_options.h"

namespace {

// The options that take a number, and where the number lands.
enum class NumberOption { kBitWidth, kHdlInputBits, kPlotSize, kResponsePoints };

// One case of the number syntax: the text given to an option and what must come of it. The name
// also becomes part of the test's name, so it has to be unique among the rows and keep to letters,
// digits and underscores.
struct NumberRow {
    const char* name;
    NumberOption option;
    std::string text;
    // Accepted: the value (width and height for --plot-size, else the number
    // twice); nothing: refused as a usage error naming the option.
    std::optional<std::pair<int, int>> value;
};

// GoogleTest finds this function by the argument's type and uses it when it prints a row, so a
// failure names the case instead of dumping the struct's bytes.
void PrintTo(const NumberRow& row, std::ostream* out) {
    *out << row.name;
}

// Calls the parser the way main would, with the program's name in front of the arguments, because
// argv[0] is not an option.
ParsedCommandLine Parse(const std::vector<std::string>& arguments) {
    // The pointers refer to the caller's strings, which live until the call returns. No null
    // pointer closes the list, so the parser has to go by the count it is given.
    std::vector<const char*> argv{"tapforge-cli"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Holds no state; it ties NumberRow to the test below, which runs once for each row of the
// instantiation.
class NumberSyntaxTest : public testing::TestWithParam<NumberRow> {};

// The syntax is plain decimal digits, at most as many as the largest value has
// (so a leading zero is fine up to that count), within the option's range:
// no sign, no space, no exponent, no other base, no digits of other scripts.
TEST_P(NumberSyntaxTest, IsAcceptedWithItsValueOrRefusedAsAUsageError) {
    const NumberRow& row = GetParam();
    std::vector<std::string> arguments;
    std::string option;
    // The row's text is passed as an argument of its own, so "-1" or an empty text reaches the
    // parser exactly as written and has to be taken as the option's value, not as another option.
    switch (row.option) {
        case NumberOption::kBitWidth:
            option = "--bitwidth";
            arguments = {option, row.text};
            break;
        case NumberOption::kHdlInputBits:
            option = "--hdl-input-bits";
            // A bit width and a .v export go with this option, as --response goes with
            // --response-points below, so that the number is the only part of the line that
            // changes from row to row.
            arguments = {"--bitwidth", "16", "--export", "t.v", option, row.text};
            break;
        case NumberOption::kPlotSize:
            option = "--plot-size";
            arguments = {option, row.text};
            break;
        case NumberOption::kResponsePoints:
            option = "--response-points";
            arguments = {"--response", "r.csv", option, row.text};
            break;
    }
    arguments.emplace_back("a.fir");
    const ParsedCommandLine parsed = Parse(arguments);
    // A row without a value expects a refusal, and no option is looked at after it.
    if (!row.value) {
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to open with the option's name; the same words further on would not do.
        EXPECT_EQ(parsed.error.rfind(option + " must be ", 0), 0u) << parsed.error;
        // The refused text has to be quoted back unchanged, including its spaces: " 8" must appear
        // as not " 8".
        EXPECT_NE(parsed.error.find("not \"" + row.text + "\""), std::string::npos) << parsed.error;
        return;
    }
    // A failed parse ends the test here, so the options are compared only when they come from an
    // accepted line.
    ASSERT_EQ(parsed.error, "");
    const CliOptions& options = parsed.options;
    switch (row.option) {
        case NumberOption::kBitWidth:
            EXPECT_EQ(options.bitWidth, row.value->first);
            break;
        case NumberOption::kHdlInputBits:
            EXPECT_EQ(options.hdlInputBits, row.value->first);
            break;
        case NumberOption::kPlotSize:
            // The one option where both halves of the pair count: "00800x0600" has to give 800 and
            // 600. The other cases compare the first half only.
            EXPECT_EQ(std::pair(options.plotWidth, options.plotHeight), *row.value);
            break;
        case NumberOption::kResponsePoints:
            EXPECT_EQ(options.responsePoints, row.value->first);
            break;
    }
}

constexpr auto kBits = NumberOption::kBitWidth;
constexpr auto kHdl = NumberOption::kHdlInputBits;
constexpr auto kSize = NumberOption::kPlotSize;
constexpr auto kPoints = NumberOption::kResponsePoints;
// Converts to an empty optional in a row's value, which the test reads as an expected refusal.
constexpr std::nullopt_t kRefused = std::nullopt;

// Fills both halves for options with a single number, so Bits(8) gives {8, 8}.
std::pair<int, int> Bits(int value) {
    return {value, value};
}

// Many refused rows break one rule while keeping the others, so that each rule is tested by
// itself. "016" would be 16, within range, but has three digits where 32 has two; "010000x600"
// likewise has one digit too many for a width of 10000. 8388608 is a power of two with as many
// digits as 4194304, so only the range refuses it, while 3000 is in range and fails only as no
// power of two. When a limit changes, the rows on both sides of it have to move with it.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, NumberSyntaxTest,
    testing::Values(NumberRow{"bitwidth_lowest", kBits, "0", Bits(0)},
                    NumberRow{"bitwidth_highest", kBits, "32", Bits(32)},
                    NumberRow{"bitwidth_one_digit", kBits, "7", Bits(7)},
                    NumberRow{"bitwidth_leading_zero_within_two_digits", kBits, "08", Bits(8)},
                    NumberRow{"bitwidth_zero_written_twice", kBits, "00", Bits(0)},
                    NumberRow{"bitwidth_three_digits", kBits, "016", kRefused},
                    NumberRow{"bitwidth_above_32", kBits, "33", kRefused},
                    NumberRow{"bitwidth_negative", kBits, "-1", kRefused},
                    NumberRow{"bitwidth_negative_zero", kBits, "-0", kRefused},
                    NumberRow{"bitwidth_plus_sign", kBits, "+8", kRefused},
                    NumberRow{"bitwidth_leading_space", kBits, " 8", kRefused},
                    NumberRow{"bitwidth_trailing_space", kBits, "8 ", kRefused},
                    NumberRow{"bitwidth_empty", kBits, "", kRefused},
                    NumberRow{"bitwidth_exponent", kBits, "1e1", kRefused},
                    NumberRow{"bitwidth_hexadecimal", kBits, "0x10", kRefused},
                    NumberRow{"bitwidth_fraction", kBits, "1.0", kRefused},
                    NumberRow{"bitwidth_trailing_letter", kBits, "16x", kRefused},
                    NumberRow{"bitwidth_arabic_indic_digit", kBits, "\xd9\xa3", kRefused},
                    // 2^32 + 16: wraps to 16 in a 32-bit sum of digits.
                    NumberRow{"bitwidth_wrapping_past_int", kBits, "4294967312", kRefused},
                    NumberRow{"hdl_input_bits_below_2", kHdl, "1", kRefused},
                    NumberRow{"hdl_input_bits_lowest", kHdl, "2", Bits(2)},
                    NumberRow{"hdl_input_bits_leading_zero", kHdl, "02", Bits(2)},
                    NumberRow{"hdl_input_bits_highest", kHdl, "32", Bits(32)},
                    NumberRow{"hdl_input_bits_above_32", kHdl, "33", kRefused},
                    NumberRow{"hdl_input_bits_three_digits", kHdl, "016", kRefused},
                    NumberRow{"hdl_input_bits_negative", kHdl, "-2", kRefused},
                    NumberRow{"plot_size_default_written_out", kSize, "800x600",
                              std::pair(800, 600)},
                    NumberRow{"plot_size_smallest", kSize, "100x150", std::pair(100, 150)},
                    NumberRow{"response_points_fewest", kPoints, "1024", Bits(1024)},
                    NumberRow{"response_points_most", kPoints, "4194304", Bits(4194304)},
                    NumberRow{"response_points_leading_zero", kPoints, "0002048", Bits(2048)},
                    NumberRow{"response_points_below_1024", kPoints, "512", kRefused},
                    NumberRow{"response_points_above_4194304", kPoints, "8388608", kRefused},
                    NumberRow{"response_points_not_a_power_of_two", kPoints, "3000", kRefused},
                    NumberRow{"response_points_power_of_two_plus_one", kPoints, "1025", kRefused},
                    NumberRow{"response_points_negative", kPoints, "-1024", kRefused},
                    NumberRow{"plot_size_largest", kSize, "10000x10000", std::pair(10000, 10000)},
                    NumberRow{"plot_size_leading_zeros_within_five_digits", kSize, "00800x0600",
                              std::pair(800, 600)},
                    NumberRow{"plot_size_six_digits", kSize, "010000x600", kRefused},
                    NumberRow{"plot_size_width_below_100", kSize, "99x150", kRefused},
                    NumberRow{"plot_size_height_below_150", kSize, "100x149", kRefused},
                    NumberRow{"plot_size_width_above_10000", kSize, "10001x600", kRefused},
                    NumberRow{"plot_size_capital_x", kSize, "800X600", kRefused},
                    NumberRow{"plot_size_without_height", kSize, "800x", kRefused},
                    NumberRow{"plot_size_without_width", kSize, "x600", kRefused},
                    NumberRow{"plot_size_three_parts", kSize, "800x600x1", kRefused},
                    NumberRow{"plot_size_plus_sign", kSize, "+800x600", kRefused},
                    NumberRow{"plot_size_negative_height", kSize, "800x-600", kRefused},
                    NumberRow{"plot_size_space_before_x", kSize, "800 x600", kRefused},
                    NumberRow{"plot_size_trailing_space", kSize, "800x600 ", kRefused},
                    NumberRow{"plot_size_other_separator", kSize, "800*600", kRefused},
                    NumberRow{"plot_size_empty", kSize, "", kRefused}),
    [](const testing::TestParamInfo<NumberRow>& info) { return info.param.name; });

// --shape texts land in their band's slot as the files store them, the last
// one for a band holding; --method lands as named; nothing else changes.
TEST(MethodAndShapeOptions, LandInTheirBandsAsTheFilesStoreThem) {
    // Band 2's text has doubled and trailing spaces, which must come out as single ones and none
    // at the end. Band 3 is given twice, so "linear 2" has to give way to "invsinc 1 4".
    const ParsedCommandLine parsed =
        Parse({"--shape", "2=cic  8 1 4 ", "--shape", "10=", "--shape", "3=linear 2", "--shape",
               "3=invsinc 1 4", "--shape", "5=no shape", "--method", "least-squares", "a.fir"});
    ASSERT_EQ(parsed.error, "");
    // Bands count from 1 and slots from 0, so band 2 is expected[1] and band 10 is expected[9].
    // The slots left empty are compared too, so a shape landing in a band that was not named fails
    // the test.
    std::array<std::optional<std::string>, 10> expected{};
    expected[1] = "cic 8 1 4";
    expected[2] = "invsinc 1 4";
    expected[4] = "no shape";  // refused when designed, as the dialog refuses it
    // An empty string differs from an empty optional: "10=" names the band and gives it an empty
    // shape, while a band that is not named holds nothing.
    expected[9] = "";          // flat
    EXPECT_EQ(parsed.options.shapes, expected);
    EXPECT_EQ(parsed.options.method, DesignMethod::kLeastSquares);
    // Without --method the option stays empty, so a method that was asked for can be told from
    // none given.
    EXPECT_FALSE(Parse({"a.fir"}).options.method.has_value());
}

}  // namespace

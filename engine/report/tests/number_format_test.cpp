// FormatNumber and DesignLog::Printf against the C library's snprintf: the design
// log must stay byte for byte what printf wrote, for every layout the logs use.

#include "report/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "report/design_log.h"
#include "test_support/printf_design_log.h"

namespace {

// snprintf needs one byte more than kMaxFormattedNumber for its terminating null. It returns the
// length of the whole text even when it had to cut it, so the buffer must hold the longest number
// for the string built from that length to be valid.
std::string Printed(const char* format, double value) {
    char text[kMaxFormattedNumber + 1];
    const int length = std::snprintf(text, sizeof text, format, value);
    return std::string(text, static_cast<size_t>(length));
}

// 64 bytes are ample: the longest 64-bit integer takes 20 characters and the widths used here stop
// at 5.
std::string Printed(const char* format, long long value) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, value);
    return std::string(text, static_cast<size_t>(length));
}

// FormatNumber's result is taken by the returned length, with no terminating null expected, so the
// buffer is exactly kMaxFormattedNumber long. A layout that writes more than that breaks the
// contract.
template <class Number>
std::string Formatted(Number value, const NumberLayout& layout) {
    char text[kMaxFormattedNumber];
    return std::string(text, FormatNumber(value, layout, text));
}

// Doubles where a formatter goes wrong first: signed zeros and NaNs, infinities,
// the ends of the range, subnormals, the limits where %G changes style, and
// values whose rounding carries into a new digit.
std::vector<double> SpecialDoubles() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // %G chooses its style after rounding. With 6 digits, 999999.5 rounds to 1E+06 and changes to
    // the exponent style, while 999999.4 stays 999999. A formatter that looks at the exponent
    // before rounding gets the first one wrong.
    std::vector<double> values{0.0,
                               -0.0,
                               nan,
                               -nan,
                               std::copysign(nan, -1.0),
                               inf,
                               -inf,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               1.0,
                               -1.0,
                               0.5,
                               1e-4,
                               9.99999e-5,
                               9.999995e-5,
                               1e-5,
                               999999.5,
                               999999.4,
                               1e6,
                               9.9999995,
                               9.99999949999,
                               0.9999999999999999,
                               99999999999999.99,
                               1e100,
                               -1e-100,
                               1e300,
                               123456789012345678.0};
    // Exact ties at the digit each precision cuts at: printf rounds them to even.
    for (double tie : {0.0078125, 0.0234375, 2.5, 3.5, 0.125, 0.375, 1234567.5, 1234565.0,
                       1234575.0, 4503599627370495.5, 1234567890123455.0, 1234567890123465.0}) {
        // With 6 decimals 0.0078125 becomes 0.007812 and 0.0234375 becomes 0.023438: the last kept
        // digit ends up even in both. The negated values check that the sign does not change the
        // direction.
        values.push_back(tie);
        values.push_back(-tie);
    }
    return values;
}

// Random doubles of every kind: random bit patterns (all exponents, NaN
// payloads, subnormals), values the size of taps and frequencies, and ties.
std::vector<double> RandomDoubles(unsigned seed, int count) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    std::uniform_int_distribution<long long> mantissa(1, (1LL << 52) - 1);
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        switch (i % 5) {
            case 0:
                values.push_back(std::bit_cast<double>(random()));
                break;
            case 1:
                values.push_back(unit(random));
                break;
            case 2:
                values.push_back(unit(random) * std::pow(10.0, exponent(random)));
                break;
            case 3:  // a multiple of 2^-k with few bits: exact decimal ties
                // An odd number up to 199999 over 2^k, with k from 0 to 19, is exact in a double
                // and has k decimals, the last one a 5 when k is above 0. For example 3 / 2^7 =
                // 0.0234375 is a tie at 6 decimals.
                values.push_back(std::ldexp(static_cast<double>(mantissa(random) % 100000 * 2 + 1),
                                            -static_cast<int>(random() % 20)));
                break;
            default:  // an integer ending in 5: a tie for the precisions that cut it there
                // The integer has at most 16 digits, and up to 2^53 a double holds it exactly. Cut
                // to the 6 digits of %G, 1234565 gives 1.23456E+06 and 1234575 gives 1.23458E+06.
                values.push_back(
                    static_cast<double>(mantissa(random) % 1000000000000000LL * 10 + 5));
                break;
        }
    }
    return values;
}

// Format and layout must describe the same output, since one drives snprintf and the other
// FormatNumber. The layout lists the conversion, precision, width and left alignment: "%-10G" is
// {'G', 6, 10, true}, where 6 is printf's default precision.
struct LayoutRow {
    const char* name;
    const char* format;  // what the logs (or DesignLog::Printf's contract) write
    NumberLayout layout;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter. Without
// it the row would be shown as raw bytes, pointers included.
void PrintTo(const LayoutRow& row, std::ostream* out) {
    *out << row.name;
}

class DoubleLayoutTest : public testing::TestWithParam<LayoutRow> {};

TEST_P(DoubleLayoutTest, WritesWhatSnprintfWrites) {
    const LayoutRow& row = GetParam();
    std::vector<double> values = SpecialDoubles();
    const std::vector<double> random = RandomDoubles(20261215, 50000);
    values.insert(values.end(), random.begin(), random.end());
    int mismatches = 0;
    for (const double value : values) {
        const std::string expected = Printed(row.format, value);
        const std::string actual = Formatted(value, row.layout);
        // The counter moves only when the texts differ, because && stops at the first false
        // operand. The first five differences are reported in full and the check after the loop
        // gives the total, so one broken layout does not flood the output with thousands of
        // failures.
        if (actual != expected && ++mismatches <= 5) {
            // The bit pattern identifies the input even when it is a NaN with a payload or a
            // double that prints like its neighbour.
            ADD_FAILURE() << row.format << " of " << std::bit_cast<std::uint64_t>(value)
                          << " (bits): \"" << actual << "\", printf \"" << expected << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The layouts of the logs first, then the rest of what DesignLog::Printf accepts.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DoubleLayoutTest,
    testing::Values(LayoutRow{"taps_of_the_listings", "%13E", {'E', 6, 13, false}},
                    LayoutRow{"coefficient_lines", "%.14E", {'E', 14, 0, false}},
                    LayoutRow{"band_table", "%11f", {'f', 6, 11, false}},
                    LayoutRow{"deviation_per_pass", "%10f", {'f', 6, 10, false}},
                    LayoutRow{"window_and_measurement_values", "%f", {'f', 6, 0, false}},
                    LayoutRow{"extremal_frequencies", "%-10G", {'G', 6, 10, true}},
                    LayoutRow{"lower_case_exponent", "%-15.3e", {'e', 3, 15, true}},
                    LayoutRow{"upper_case_fixed", "%20.0F", {'F', 0, 20, false}},
                    LayoutRow{"lower_case_general", "%.17g", {'g', 17, 0, false}},
                    LayoutRow{"general_of_precision_zero", "%.0G", {'G', 0, 0, false}}),
    [](const testing::TestParamInfo<LayoutRow>& info) { return info.param.name; });

TEST(IntegerLayoutTest, WritesWhatSnprintfWrites) {
    std::vector<long long> values{0,    1,   -1,   9,       10,      99,        100,      -99,
                                  -100, 999, 1000, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN};
    std::mt19937_64 random(7);
    for (int i = 0; i < 10000; ++i) {
        // Shifting by 0 to 63 bits spreads the values over all lengths; unshifted 64-bit numbers
        // nearly all have 18 or 19 digits. The shift is signed, so negative values stay negative.
        values.push_back(static_cast<long long>(random()) >> (random() % 64));
    }
    for (const long long value : values) {
        // The precision of 6 must have no effect on integers: 7 prints as "7", not "000007".
        EXPECT_EQ(Formatted(value, {'d', 6, 0, false}), Printed("%lld", value));
        EXPECT_EQ(Formatted(value, {'d', 6, 3, false}), Printed("%3lld", value));
        EXPECT_EQ(Formatted(value, {'d', 6, 5, true}), Printed("%-5lld", value));
    }
}

// Both logs get the same format and arguments, and both are temporaries that are gone before their
// streams are compared.
template <class... Arguments>
void ExpectPrintfBytes(const char* format, Arguments... arguments) {
    std::ostringstream ours;
    std::ostringstream reference;
    DesignLog(ours).Printf(format, arguments...);
    PrintfDesignLog(reference).Printf(format, arguments...);
    EXPECT_EQ(ours.str(), reference.str()) << format;
}

TEST(DesignLogPrintfTest, LinesOfEveryKindMatchPrintf) {
    // 1023 is wider than its field of 3 and must print whole, while -1.250000E-07 fills its 13
    // characters exactly.
    ExpectPrintfBytes(";H(%3d) = %13E = -H(%3d)\r\n", 7, -1.25e-7, 1023);
    // -4294967296 is -2^32, so reading the %lld argument as 32 bits would lose it.
    ExpectPrintfBytes("\r\n;BITWIDTH = %d --> SUM OF FILTER TAPS = %lld\r\n;", 32, -4294967296LL);
    ExpectPrintfBytes("%ld and %lf at 100%%", -5L, 0.5);
    ExpectPrintfBytes(";RIPPLE = %f TRANSITION WIDTH = %f\r\n;\r\n", -0.0,
                      std::numeric_limits<double>::infinity());
    ExpectPrintfBytes("\t%-10G%11f   %.14E", std::nan(""), -std::nan(""), 1e-300);
    // A width for text is a minimum: "left" gets four spaces after it, "right" fills its field,
    // and the last text is not cut to 3.
    ExpectPrintfBytes("[%s] [%-8s] [%5s] [%3s]", "text", "left", "right", "wider than 3");
}

TEST(DesignLogPrintfTest, UnsupportedConversionIsRefusedBeforeWriting) {
    std::ostringstream out;
    DesignLog log(out);
    // In "trailing %" valid text comes before the bad conversion, so the whole format has to be
    // checked before the first byte goes out. All the formats share one stream, and a single early
    // byte from one of them fails the final check.
    const char* const formats[] = {"%.3s", "%*d",   "%+d",   "%x",
                                   "%99d", "%.20E", "%llld", "trailing %"};
    for (const char* format : formats) {
        EXPECT_THROW(log.Printf(format, 0), std::invalid_argument) << format;
    }
    EXPECT_EQ(out.str(), "");
}

}  // namespace

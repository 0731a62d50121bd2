/*
 * Checks how filter taps become integers, how those integers are summed, and the exact bytes of
 * the log trailer that prints them. The same arithmetic runs through the tests: at 16 bits 0.5 and
 * -0.1 become 32768 and -6553, and their sum 26215 is the number expected in the trailers. A
 * parameterized suite in between feeds UnusableValueMessage with values that are not finite or
 * leave the 64-bit range. Trailer text is captured through a DesignLog over a string stream, so no
 * file is involved.
 */
#include "report/coefficient_trailer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include "quantization/tap_quantizer.h"
#include "report/unusable_values.h"

namespace {

// Returns the trailer as one string. This helper scales nothing, so with a bit width above 0 the
// caller passes taps that are already quantized.
std::string Trailer(const TrailerLayout& layout, int bitWidth, std::vector<double> taps) {
    std::ostringstream out;
    DesignLog log(out);
    WriteCoefficientTrailer(log, layout, bitWidth, taps.data(), static_cast<int>(taps.size()));
    return out.str();
}

TEST(TapQuantizer, TruncatesTowardZero) {
    const TapQuantizer four(4);
    EXPECT_EQ(four.QuantizeTap(0.3), 4.0);
    // -0.3 x 16 is -4.8: rounding down or to the nearest integer would both give -5, so -4 proves
    // truncation.
    EXPECT_EQ(four.QuantizeTap(-0.3), -4.0);
    // Bit width 0 stands for floating-point taps, which come back unscaled.
    EXPECT_EQ(TapQuantizer(0).QuantizeTap(0.3), 0.3);
    EXPECT_EQ(TapQuantizer(16).QuantizeTap(0.5), 32768.0);
    EXPECT_EQ(TapQuantizer(16).QuantizeTap(-0.1), -6553.0);
}

// At 31 and 32 bits a 32-bit integer would wrap; the taps and their sum must not.
TEST(TapQuantizer, WideBitWidthsKeepTheExactProduct) {
    const TapQuantizer wide(32);
    EXPECT_EQ(wide.QuantizeTap(0.75), 3221225472.0);
    EXPECT_EQ(TapQuantizer(31).QuantizeTap(-0.999), -2145336164.0);
    // Twice 3221225472 less 1073741824 is 5368709120, which needs more than 32 bits.
    const double taps[] = {wide.QuantizeTap(0.75), wide.QuantizeTap(0.75), wide.QuantizeTap(-0.25)};
    EXPECT_EQ(QuantizedTapSum(taps, 3), 5368709120LL);
}

TEST(TapQuantizer, IntegerConversionNeverOverflows) {
    using Limits = std::numeric_limits<std::int64_t>;
    // A plain cast of NaN or of an out-of-range double is undefined in C++, so fixed results are
    // demanded: the minimum for NaN, the nearer limit for the rest.
    EXPECT_EQ(QuantizedTapAsInteger(std::numeric_limits<double>::quiet_NaN()), Limits::min());
    EXPECT_EQ(QuantizedTapAsInteger(1e300), Limits::max());
    EXPECT_EQ(QuantizedTapAsInteger(-1e300), Limits::min());
    EXPECT_EQ(QuantizedTapAsInteger(-6553.0), -6553);
}

// Taps near the 64-bit limit: the sum neither wraps nor overflows, it ends at the
// limit it reached, and the tap that took it there is known.
TEST(TapQuantizer, SumEndsAtTheLimitInsteadOfWrapping) {
    using Limits = std::numeric_limits<std::int64_t>;
    const double big = 6917529027641081856.0;  // 0.75 x 2^63
    // The exact total would fit, but the running sum reaches 1.5 x 2^63 at index 1. The result
    // then stays at the maximum; the negative third tap does not bring it back.
    const double upward[] = {big, big, -big};
    EXPECT_EQ(QuantizedTapSum(upward, 3), Limits::max());
    EXPECT_EQ(FirstTapOverflowingSum(upward, 3), 1);
    const double downward[] = {-big, -big};
    EXPECT_EQ(QuantizedTapSum(downward, 2), Limits::min());
    // The same values in another order: the running sum goes big, 0, big and stays in range, so -1
    // reports that no tap overflows.
    const double fits[] = {big, -big, big};
    EXPECT_EQ(FirstTapOverflowingSum(fits, 3), -1);
    EXPECT_EQ(QuantizedTapSum(fits, 3), static_cast<std::int64_t>(big));
}

struct UnusableCase {
    // Becomes part of the generated test name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<double> values;
    int bitWidth;
    std::string message;  // "" for usable values
};

class UnusableValues : public testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableValues, NameTheFirstValueThatCannotBeUsed) {
    const UnusableCase& c = GetParam();
    EXPECT_EQ(UnusableValueMessage(c.values, c.bitWidth, "Tap"), c.message);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableValues,
    testing::Values(UnusableCase{"finite_floating_point_taps", {0.5, -1e300, 0.0}, 0, ""},
                    UnusableCase{"nan_floating_point_tap",
                                 {0.5, kNaN, kInfinity},
                                 0,
                                 "Tap 2 of 3 is not a finite number (nan)"},
                    UnusableCase{"infinite_integer_tap",
                                 {1.0, -kInfinity},
                                 16,
                                 "Tap 2 of 2 is not a finite number (-inf)"},
                    // An integer of 1e300 would print as the 64-bit limit.
                    UnusableCase{"integer_tap_beyond_64_bits",
                                 {3.0, 1e300},
                                 16,
                                 "Tap 2 of 2 does not fit a 64-bit integer (1e+300)"},
                    UnusableCase{"integer_tap_of_exactly_2_to_the_63",
                                 {9223372036854775808.0},
                                 32,
                                 "Tap 1 of 1 does not fit a 64-bit integer (9.22337e+18)"},
                    UnusableCase{"lowest_64_bit_integer_fits", {-9223372036854775808.0}, 32, ""},
                    // Floating-point taps print in full whatever their size.
                    UnusableCase{"large_floating_point_tap", {1e300}, 0, ""},
                    UnusableCase{
                        "integer_taps_whose_sum_overflows",
                        {6917529027641081856.0, 6917529027641081856.0},
                        32,
                        "Tap 2 of 2 takes the sum of the integer taps beyond the 64-bit range"}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.name); });

TEST(CoefficientTrailer, FloatingPointTapsWithoutSumLine) {
    EXPECT_EQ(Trailer(kWindowTrailer, 0, {0.5, -0.1}),
              ";\r\n;\r\n;###############################################\r\n;\r\n"
              "5.00000000000000E-01\r\n-1.00000000000000E-01\r\n");
}

TEST(CoefficientTrailer, IntegerTapsWithEachWritersSumLine) {
    const TapQuantizer q(16);
    const std::vector<double> taps{q.QuantizeTap(0.5), q.QuantizeTap(-0.1)};
    EXPECT_EQ(Trailer(kClassicRemezTrailer, 16, taps),
              "\r\n;BITWIDTH = 16 --> SUM OF FILTER TAPS = 26215\r\n;"
              "\r\n;\r\n;###############################################\r\n;\r\n"
              "32768\r\n-6553\r\n");
    EXPECT_EQ(Trailer(kWindowTrailer, 16, taps),
              ";\r\n;BITWIDTH = 16 --> SUM OF FILTER TAPS = 26215\r\n"
              ";\r\n;\r\n;###############################################\r\n;\r\n"
              "32768\r\n-6553\r\n");
    // This layout has no sum line even at 16 bits, though the taps still print as integers.
    EXPECT_EQ(Trailer(kAlternateRemezTrailer, 16, taps),
              ";\r\n;\r\n;###############################################\r\n;\r\n"
              "32768\r\n-6553\r\n");
}

}  // namespace

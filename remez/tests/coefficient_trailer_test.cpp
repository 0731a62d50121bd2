/*
 * Pins down the truncation of scaled taps, their conversion and summing as 64-bit integers, and
 * the exact bytes of the trailer that lists them in a design log. The trailer tests format into a
 * string stream, so each expected text fixes separators, CRLF line ends and number format. Taps
 * are quantized before the trailer writer gets them.
 */
#include "remez/coefficient_trailer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include "remez/tap_quantizer.h"

namespace {

std::string Trailer(const TrailerLayout& layout, int bitWidth, std::vector<double> taps) {
    std::ostringstream out;
    DesignLog log(out);
    WriteCoefficientTrailer(log, layout, bitWidth, taps.data(), static_cast<int>(taps.size()));
    return out.str();
}

TEST(TapQuantizer, TruncatesTowardZero) {
    const TapQuantizer four(4);
    EXPECT_EQ(four.QuantizeTap(0.3), 4.0);
    EXPECT_EQ(four.QuantizeTap(-0.3), -4.0);
    EXPECT_EQ(TapQuantizer(0).QuantizeTap(0.3), 0.3);
    EXPECT_EQ(TapQuantizer(16).QuantizeTap(0.5), 32768.0);
    // -0.1 * 65536 is -6553.6; rounding or flooring would give -6554.
    EXPECT_EQ(TapQuantizer(16).QuantizeTap(-0.1), -6553.0);
}

// At 31 and 32 bits a 32-bit integer would wrap; the taps and their sum must not.
TEST(TapQuantizer, WideBitWidthsKeepTheExactProduct) {
    const TapQuantizer wide(32);
    EXPECT_EQ(wide.QuantizeTap(0.75), 3221225472.0);
    EXPECT_EQ(TapQuantizer(31).QuantizeTap(-0.999), -2145336164.0);
    // Twice 3221225472 less 1073741824 is 5368709120, beyond even an unsigned 32-bit sum.
    const double taps[] = {wide.QuantizeTap(0.75), wide.QuantizeTap(0.75), wide.QuantizeTap(-0.25)};
    EXPECT_EQ(QuantizedTapSum(taps, 3), 5368709120LL);
}

// Casting NaN or an out-of-range double to an integer is undefined in C++, so these inputs need
// results of their own.
TEST(TapQuantizer, IntegerConversionNeverOverflows) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(QuantizedTapAsInteger(std::numeric_limits<double>::quiet_NaN()), Limits::min());
    EXPECT_EQ(QuantizedTapAsInteger(1e300), Limits::max());
    EXPECT_EQ(QuantizedTapAsInteger(-1e300), Limits::min());
    EXPECT_EQ(QuantizedTapAsInteger(-6553.0), -6553);
}

// Bit width 0 drops the sum line that the same layout prints at 16 bits.
TEST(CoefficientTrailer, FloatingPointTapsWithoutSumLine) {
    EXPECT_EQ(Trailer(kWindowTrailer, 0, {0.5, -0.1}),
              ";\r\n;\r\n;###############################################\r\n;\r\n"
              "5.00000000000000E-01\r\n-1.00000000000000E-01\r\n");
}

TEST(CoefficientTrailer, IntegerTapsWithEachWritersSumLine) {
    const TapQuantizer q(16);
    const std::vector<double> taps{q.QuantizeTap(0.5), q.QuantizeTap(-0.1)};
    // The sum is 32768 - 6553 = 26215.
    EXPECT_EQ(Trailer(kClassicRemezTrailer, 16, taps),
              "\r\n;BITWIDTH = 16 --> SUM OF FILTER TAPS = 26215\r\n;"
              "\r\n;\r\n;###############################################\r\n;\r\n"
              "32768\r\n-6553\r\n");
    EXPECT_EQ(Trailer(kWindowTrailer, 16, taps),
              ";\r\n;BITWIDTH = 16 --> SUM OF FILTER TAPS = 26215\r\n"
              ";\r\n;\r\n;###############################################\r\n;\r\n"
              "32768\r\n-6553\r\n");
    // This layout has no sum line, even for integer taps.
    EXPECT_EQ(Trailer(kAlternateRemezTrailer, 16, taps),
              ";\r\n;\r\n;###############################################\r\n;\r\n"
              "32768\r\n-6553\r\n");
}

}  // namespace

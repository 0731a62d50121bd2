/*
 * Finds the first value that makes a design's result unusable and words it for the user, counting
 * from 1. Each value is checked by itself first, and only then the sum of all.
 */
#include "report/unusable_values.h"

#include <cmath>
#include <cstddef>

#include "quantization/tap_quantizer.h"
#include "report/number_format.h"

namespace {

// The value as "%g" gives it, by the log's own routine, which writes "-nan" on
// every system (some C libraries drop the sign of a NaN).
std::string Describe(const char* what, int index, int count, const char* problem, double value) {
    char number[kMaxFormattedNumber];
    const std::size_t length = FormatNumber(value, NumberLayout{'g'}, number);
    return std::string(what) + ' ' + std::to_string(index + 1) + " of " + std::to_string(count) +
           ' ' + problem + " (" + std::string(number, length) + ')';
}

}  // namespace

std::string UnusableValueMessage(std::span<const double> values, int bitWidth, const char* what) {
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return Describe(what, i, count, "is not a finite number", values[i]);
        }
        // Needs the finite check above first, so NaN and infinity get their own message.
        if (bitWidth > 0 && !QuantizedTapFits(values[i])) {
            return Describe(what, i, count, "does not fit a 64-bit integer", values[i]);
        }
    }
    // Taps that fit singly can still overflow together: two of 0.75 x 2^63 give index 1, reported
    // as "Tap 2 of 2".
    if (bitWidth > 0) {
        const int overflow = FirstTapOverflowingSum(values.data(), count);
        if (overflow >= 0) {
            return std::string(what) + ' ' + std::to_string(overflow + 1) + " of " +
                   std::to_string(count) +
                   " takes the sum of the integer taps beyond the 64-bit range";
        }
    }
    return "";
}

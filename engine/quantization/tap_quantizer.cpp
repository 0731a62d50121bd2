#include "quantization/tap_quantizer.h"

#include <cmath>
#include <limits>

TapQuantizer::TapQuantizer(int bitWidth)
    : bitWidth_(bitWidth), tapScale_(std::ldexp(1.0, bitWidth)) {}

double TapQuantizer::QuantizeTap(double x) const {
    if (bitWidth_ <= 0) {
        return x;
    }
    // + 0.0 turns the -0.0 of a small negative tap into 0.0: an integer tap has no
    // sign of zero, and the report prints it as a double.
    return std::trunc(x * tapScale_) + 0.0;
}

namespace {

// 2^63 is exactly representable; anything at or above it would overflow the cast.
constexpr double kTwoTo63 = 9223372036854775808.0;

// Adds the integer of `tap` to `sum`; false, with `sum` at the limit it reached,
// when the exact sum leaves the 64-bit range.
bool AddToTapSum(std::int64_t& sum, double tap) {
    using Limits = std::numeric_limits<std::int64_t>;
    const std::int64_t integer = QuantizedTapAsInteger(tap);
    if (__builtin_add_overflow(sum, integer, &sum)) {
        sum = integer > 0 ? Limits::max() : Limits::min();
        return false;
    }
    return true;
}

}  // namespace

bool QuantizedTapFits(double quantizedTap) {
    return quantizedTap >= -kTwoTo63 && quantizedTap < kTwoTo63;
}

std::int64_t QuantizedTapAsInteger(double quantizedTap) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(quantizedTap)) {
        return Limits::min();
    }
    if (quantizedTap >= kTwoTo63) {
        return Limits::max();
    }
    if (quantizedTap < -kTwoTo63) {
        return Limits::min();
    }
    return static_cast<std::int64_t>(quantizedTap);
}

std::int64_t QuantizedTapSum(const double* taps, int count) {
    std::int64_t sum = 0;
    for (int i = 0; i < count && AddToTapSum(sum, taps[i]); ++i) {
    }
    return sum;
}

int FirstTapOverflowingSum(const double* taps, int count) {
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        if (!AddToTapSum(sum, taps[i])) {
            return i;
        }
    }
    return -1;
}

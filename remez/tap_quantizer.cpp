#include "remez/tap_quantizer.h"

#include <cmath>
#include <limits>

TapQuantizer::TapQuantizer(int bitWidth) : bitWidth_(bitWidth), tapScale_(std::ldexp(1.0, bitWidth)) {}

double TapQuantizer::QuantizeTap(double x) const {
    if (bitWidth_ <= 0) {
        return x;
    }
    // + 0.0 turns the -0.0 of a small negative tap into 0.0: an integer tap has no
    // sign of zero, and the report prints it as a double.
    return std::trunc(x * tapScale_) + 0.0;
}

std::int64_t QuantizedTapAsInteger(double quantizedTap) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(quantizedTap)) {
        return Limits::min();
    }
    // 2^63 is exactly representable; anything at or above it would overflow the cast.
    constexpr double kTwoTo63 = 9223372036854775808.0;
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
    for (int i = 0; i < count; ++i) {
        // Wraps like the hardware would rather than invoking undefined behaviour;
        // only taps near the 64-bit limit (never a real design) get there.
        sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(sum) +
                                        static_cast<std::uint64_t>(QuantizedTapAsInteger(taps[i])));
    }
    return sum;
}

#pragma once

#include <cstdint>

// Integer taps for fixed-point targets, shared by every designer.
//
// A quantized tap is x * 2^bitWidth truncated toward zero (not rounded, not
// clipped). It is kept as a double: at bit widths up to 32 every such integer of
// a tap below 2^21 in magnitude is exact in a double, so nothing wraps at 31 or 32
// bits the way a 32-bit integer would.
class TapQuantizer {
public:
    // bitWidth: 0 (no quantization) to 32.
    explicit TapQuantizer(int bitWidth = 0);

    int BitWidth() const { return bitWidth_; }
    double TapScale() const { return tapScale_; }

    // x unchanged at bit width 0, else x * 2^bitWidth truncated toward zero.
    double QuantizeTap(double x) const;

private:
    int bitWidth_;
    double tapScale_;
};

// The integer a quantized tap stands for, as the log prints it. Values beyond the
// 64-bit range saturate; NaN gives INT64_MIN, a value no real design produces.
std::int64_t QuantizedTapAsInteger(double quantizedTap);

// Sum of the integer taps taps[0..count-1], in 64 bits.
std::int64_t QuantizedTapSum(const double* taps, int count);

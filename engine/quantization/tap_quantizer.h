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

// Whether a quantized tap is a whole number inside the 64-bit integer range the
// log prints it in (NaN and infinity are not).
bool QuantizedTapFits(double quantizedTap);

// The integer a quantized tap stands for, as the log prints it. A tap that does
// not fit (QuantizedTapFits) saturates at the nearer limit, NaN at INT64_MIN;
// UnusableValueMessage reports such a design.
std::int64_t QuantizedTapAsInteger(double quantizedTap);

// Sum of the integer taps taps[0..count-1], in 64 bits without overflow: where
// the exact running sum would leave the range, the sum ends at the limit it
// reached (FirstTapOverflowingSum tells where).
std::int64_t QuantizedTapSum(const double* taps, int count);

// Index of the first tap whose addition takes the running sum of the integer taps
// beyond the 64-bit range, or -1 when the sum fits.
int FirstTapOverflowingSum(const double* taps, int count);

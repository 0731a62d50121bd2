#pragma once

#include <cstddef>

// How one number of the design log is laid out: the printf conversion
// "%[-][width][.precision]<conversion>".
struct NumberLayout {
    char conversion = 'd';  // 'd' for integers; 'e', 'E', 'f', 'F', 'g', 'G' for doubles
    int precision = 6;  // digits after the point (e, f) or significant digits (g); 0..kMaxPrecision
    int width = 0;      // least number of characters, padded with spaces; 0..kMaxWidth
    bool leftAligned = false;  // pad on the right ("-" flag) instead of the left
};

inline constexpr int kMaxPrecision = 17;
inline constexpr int kMaxWidth = 64;
// Room for the longest number any layout gives: "%f" of the largest double has
// 309 digits before the point.
inline constexpr std::size_t kMaxFormattedNumber = 1 + 309 + 1 + kMaxPrecision + 1 + kMaxWidth;

// Writes `value` to out[0..] exactly as the C library's snprintf writes it with
// `layout` (a floating conversion), including "-0.000000", "nan", "-nan",
// "inf" and their upper-case forms, and returns the number of characters
// written. `out` holds at least kMaxFormattedNumber characters; nothing is
// terminated.
std::size_t FormatNumber(double value, const NumberLayout& layout, char* out);

// The same for an integer and the 'd' conversion (precision unused).
std::size_t FormatNumber(long long value, const NumberLayout& layout, char* out);

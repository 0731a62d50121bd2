#include "report/number_format.h"

#include <charconv>
#include <cstring>

// std::to_chars with a precision writes what printf writes for the lower-case
// conversions (exponent of at least two digits, "-0", "nan", "-nan", "inf") at a
// fraction of its cost; the upper-case conversions and the field width are
// added here.

namespace {

std::chars_format CharsFormat(char conversion) {
    switch (conversion) {
        case 'e':
        case 'E':
            return std::chars_format::scientific;
        case 'f':
        case 'F':
            return std::chars_format::fixed;
        default:
            return std::chars_format::general;
    }
}

bool IsUpperCase(char conversion) {
    return conversion == 'E' || conversion == 'F' || conversion == 'G';
}

// Pads out[0..length-1] with spaces to the layout's width; returns the new length.
std::size_t Pad(char* out, std::size_t length, const NumberLayout& layout) {
    const std::size_t width = static_cast<std::size_t>(layout.width);
    if (length >= width) {
        return length;
    }
    const std::size_t padding = width - length;
    if (layout.leftAligned) {
        std::memset(out + length, ' ', padding);
    } else {
        std::memmove(out + padding, out, length);
        std::memset(out, ' ', padding);
    }
    return width;
}

}  // namespace

std::size_t FormatNumber(double value, const NumberLayout& layout, char* out) {
    char* const end = std::to_chars(out, out + kMaxFormattedNumber, value,
                                    CharsFormat(layout.conversion), layout.precision)
                          .ptr;
    if (IsUpperCase(layout.conversion)) {
        for (char* c = out; c != end; ++c) {
            if (*c >= 'a' && *c <= 'z') {
                *c = static_cast<char>(*c - 'a' + 'A');
            }
        }
    }
    return Pad(out, static_cast<std::size_t>(end - out), layout);
}

std::size_t FormatNumber(long long value, const NumberLayout& layout, char* out) {
    char* const end = std::to_chars(out, out + kMaxFormattedNumber, value).ptr;
    return Pad(out, static_cast<std::size_t>(end - out), layout);
}

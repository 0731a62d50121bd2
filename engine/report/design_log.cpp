/*
 * Formats printf-style text and sends it to a byte stream. Printf builds the whole result in line_
 * and writes it in one go, so a format refused halfway leaves the stream untouched.
 * AppendFormatted walks the format, copying literal text and turning each conversion into a
 * NumberLayout for FormatNumber or, for strings, AppendPadded. Since line_ is shared between
 * calls, calls to Printf on one log must not overlap.
 */
#include "report/design_log.h"

#include <stdexcept>

#include "report/number_format.h"

namespace {

[[noreturn]] void Unsupported(const char* format) {
    throw std::invalid_argument(std::string("DesignLog: unsupported conversion in \"") + format +
                                "\"");
}

// Reads the decimal digits at `p` (none: 0) and moves past them; above `limit`
// the format is refused.
int ReadCount(const char*& p, int limit, const char* format) {
    int count = 0;
    while (*p >= '0' && *p <= '9') {
        count = count * 10 + (*p++ - '0');
        // Checked after each digit, so a long run of digits cannot overflow: with a limit of 64,
        // "650" is refused at 65.
        if (count > limit) {
            Unsupported(format);
        }
    }
    return count;
}

// Appends `text`, padded with spaces to the layout's width.
void AppendPadded(std::string& line, std::string_view text, const NumberLayout& layout) {
    const std::size_t width = static_cast<std::size_t>(layout.width);
    // The comparison keeps the unsigned subtraction from wrapping when the text is wider than the
    // field. Width 8 with "abc" gives 5 spaces.
    const std::size_t padding = width > text.size() ? width - text.size() : 0;
    line.append(layout.leftAligned ? 0 : padding, ' ');
    line.append(text);
    line.append(layout.leftAligned ? padding : 0, ' ');
}

}  // namespace

void DesignLog::Printf(const char* format, ...) {
    if (out_ == nullptr) {
        return;
    }
    line_.clear();
    va_list arguments;
    va_start(arguments, format);
    try {
        AppendFormatted(line_, format, arguments);
    } catch (...) {
        // va_end must run in the function that called va_start, also when a conversion is refused
        // by an exception.
        va_end(arguments);
        throw;
    }
    va_end(arguments);
    out_->write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void DesignLog::Write(std::string_view text) {
    if (out_ == nullptr) {
        return;
    }
    out_->write(text.data(), static_cast<std::streamsize>(text.size()));
}

void DesignLog::AppendFormatted(std::string& line, const char* format, va_list arguments) {
    char number[kMaxFormattedNumber];
    const char* p = format;
    while (*p != '\0') {
        const char* const literal = p;
        while (*p != '\0' && *p != '%') {
            ++p;
        }
        line.append(literal, p);
        if (*p == '\0') {
            break;
        }
        ++p;
        if (*p == '%') {
            line.push_back('%');
            ++p;
            continue;
        }
        NumberLayout layout;
        while (*p == '-') {
            layout.leftAligned = true;
            ++p;
        }
        layout.width = ReadCount(p, kMaxWidth, format);
        const bool precisionGiven = *p == '.';
        if (precisionGiven) {
            ++p;
            layout.precision = ReadCount(p, kMaxPrecision, format);
        }
        int longs = 0;
        // Stops after two, so a third "l" is taken as the conversion and refused below.
        while (*p == 'l' && longs < 2) {
            ++longs;
            ++p;
        }
        // For a format ending in a lone "%", this reads the terminating null and steps past it;
        // the default case then throws before p is read again.
        layout.conversion = *p++;
        std::size_t length = 0;
        switch (layout.conversion) {
            case 'd': {
                long long value = 0;
                // The branches read different types: long is as wide as long long on
                // Linux but not on Windows.
                // NOLINTNEXTLINE(bugprone-branch-clone)
                if (longs == 0) {
                    value = va_arg(arguments, int);
                } else if (longs == 1) {
                    value = va_arg(arguments, long);
                } else {
                    value = va_arg(arguments, long long);
                }
                length = FormatNumber(value, layout, number);
                break;
            }
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G':
                length = FormatNumber(va_arg(arguments, double), layout, number);
                break;
            case 's':
                // AppendPadded writes the whole string, so a precision, which would cut it short,
                // is refused.
                if (precisionGiven) {
                    Unsupported(format);
                }
                // Goes straight to the line because a string may be longer than the number buffer;
                // length stays 0.
                AppendPadded(line, va_arg(arguments, const char*), layout);
                break;
            default:
                Unsupported(format);
        }
        line.append(number, length);  // nothing for a string
    }
}

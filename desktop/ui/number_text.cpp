#include "ui/number_text.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The part of a field that is read: its first kFieldReadLimit characters
// without the blanks and tabs around them.
std::string_view Trimmed(std::string_view text) {
    text = text.substr(0, kFieldReadLimit);
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Length of the run of digits at the start of `text`.
std::size_t DigitRun(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) {
        ++n;
    }
    return n;
}

// True when `text` is exactly: digits with an optional point (at least one
// digit on either side of it), then an optional exponent.
bool IsUnsignedDecimal(std::string_view text) {
    std::size_t pos = DigitRun(text);
    std::size_t digits = pos;
    if (pos < text.size() && text[pos] == '.') {
        std::size_t fraction = DigitRun(text.substr(pos + 1));
        digits += fraction;
        pos += 1 + fraction;
    }
    if (digits == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        std::size_t exponent = DigitRun(text.substr(pos));
        if (exponent == 0) {
            return false;
        }
        pos += exponent;
    }
    return pos == text.size();
}

}  // namespace

bool ParseFieldNumber(std::string_view text, double& value) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) {
        return false;
    }
    const bool negative = number.front() == '-';
    const std::string_view magnitude =
        (number.front() == '+' || number.front() == '-') ? number.substr(1) : number;
    if (!IsUnsignedDecimal(magnitude)) {
        return false;
    }
    double read = 0.0;
    const auto [end, error] =
        std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), read);
    // Out of range covers both overflow and a nonzero number too small for a
    // double; the second would read as zero without starting with the digit 0.
    if (error != std::errc() || end != magnitude.data() + magnitude.size()) {
        return false;
    }
    if (read == 0.0 && number.front() != '0') {
        return false;
    }
    value = negative ? -read : read;
    return true;
}

bool IsNumberPrefix(std::string_view text) {
    // Of the texts the rules above refuse, those that more characters could
    // still mend wait for a digit: after a sign, a point or an exponent mark,
    // in an empty field, or to make a zero written with a sign or a leading
    // point nonzero. One more digit 1 mends them all. Every other refusal (a
    // stray character, a blank inside, a zero with an exponent, an exponent out
    // of range) stands whatever follows, and past the read limit nothing
    // follows.
    std::string mended(text.substr(0, kFieldReadLimit));
    mended += '1';
    double ignored = 0.0;
    return ParseFieldNumber(text, ignored) || ParseFieldNumber(mended, ignored);
}

bool ParseFieldInteger(std::string_view text, int& value) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) {
        return false;
    }
    const bool negative = number.front() == '-';
    const std::string_view digits =
        (number.front() == '+' || number.front() == '-') ? number.substr(1) : number;
    if (digits.empty() || DigitRun(digits) != digits.size()) {
        return false;
    }
    std::int64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return false;
    }
    const std::int64_t read = negative ? -magnitude : magnitude;
    if (read < INT32_MIN || read > INT32_MAX) {
        return false;
    }
    value = static_cast<int>(read);
    return true;
}

std::string FormatFieldNumber(double value) {
    // Negative zero would show as "-0", which the field could not read back.
    if (value == 0.0) {
        value = 0.0;
    }
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

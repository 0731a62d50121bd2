/*
 * Cuts specification files into lines, settings and numbers, and writes the matching lines back.
 * ReadSpecFileLines drives the reading: each piece from ReadSpecFileLine becomes a comment setting
 * collected in file order, a keyed line passed to the caller's handler, or nothing. Numbers come
 * out of a keyed line through ReadLeadingInteger and ReadLeadingDecimal, which ignore trailing
 * text and give 0 where no number starts.
 */
#include "spec/spec_file_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <vector>

#include "spec/sample_rate.h"

namespace {

// isspace of the "C" locale, which atol and atof skip before a number.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t SkipCSpace(std::string_view text, size_t pos) {
    while (pos < text.size() && IsCSpace(text[pos])) {
        ++pos;
    }
    return pos;
}

size_t SkipDigits(std::string_view text, size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

}  // namespace

bool ReadSpecFileLine(std::istream& in, std::string& line) {
    // fgets into a 256-byte buffer: at most 255 bytes per read.
    constexpr int kMaxPieceBytes = 255;
    line.clear();
    int bytesRead = 0;
    bool afterNul = false;
    char c;
    // The count is tested before get, so at the limit no byte is taken and lost; the rest of a
    // long line starts the next call's piece.
    while (bytesRead < kMaxPieceBytes && in.get(c)) {
        ++bytesRead;
        // Bytes after a NUL are still consumed and counted but dropped, as a C string would end
        // there: "ab", NUL, "cd" and a line feed leave just "ab".
        afterNul = afterNul || c == '\0';
        if (!afterNul) {
            line.push_back(c);
        }
        if (c == '\n') {
            break;
        }
    }
    // Judged by bytes read, not by `line`, which is empty when the piece starts with a NUL;
    // testing the text would end the file early.
    return bytesRead > 0;
}

std::optional<KeyedLine> SplitKeyedLine(std::string_view line) {
    if (line.empty() || line.front() == '#') {
        return std::nullopt;
    }
    const size_t hash = line.find('#');
    if (hash == std::string_view::npos) {
        return std::nullopt;
    }
    // `hash` is at least 1 because a leading "#" was turned away above, so hash - 1 is a valid
    // position. "Band  10#0.1" gives key '0' and rest "0.1".
    return KeyedLine{line[hash - 1], line.substr(hash + 1)};
}

std::optional<CommentSetting> SplitCommentSetting(std::string_view line) {
    if (!line.starts_with('#')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
        // A carriage return goes only together with its line feed, so both line-ending styles give
        // the same text.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const size_t keyEnd =
        static_cast<size_t>(std::ranges::find_if_not(line, letter) - line.begin());
    // A key is letters followed directly by a space: "#Shape 2 cic 8 1 4" gives "Shape" and "2 cic
    // 8 1 4", while "# note" has no key and stays a plain comment.
    if (keyEnd == 0 || keyEnd == line.size() || line[keyEnd] != ' ') {
        return std::nullopt;
    }
    return CommentSetting{std::string(line.substr(0, keyEnd)),
                          std::string(line.substr(keyEnd + 1))};
}

void WriteCommentSetting(std::ostream& out, std::string_view key, std::string_view text) {
    out << '#' << key << ' ' << text << '\n';
}

std::optional<NamedText> SplitNamedText(std::string_view text) {
    // Splits at the first space only, so the rest may hold more of them: "2 cic 8 1 4" gives "2"
    // and "cic 8 1 4". A leading space makes the name empty and is rejected.
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, space);
    if (name.empty() || std::ranges::any_of(name, IsCSpace)) {
        return std::nullopt;
    }
    return NamedText{name, text.substr(space + 1)};
}

std::optional<TargetLine> TargetOfText(std::string_view text) {
    const std::optional<NamedText> named = SplitNamedText(text);
    if (!named || named->rest.empty() || std::ranges::any_of(named->rest, IsCSpace)) {
        return std::nullopt;
    }
    // Copies both parts, since `named` only views `text`, which in SplitTargetLine belongs to a
    // local that is gone after the return.
    return TargetLine{std::string(named->name), std::string(named->rest)};
}

std::optional<TargetLine> SplitTargetLine(std::string_view line) {
    const std::optional<CommentSetting> setting = SplitCommentSetting(line);
    if (!setting || setting->key != kTargetKey) {
        return std::nullopt;
    }
    return TargetOfText(setting->text);
}

void WriteTargetLine(std::ostream& out, std::string_view name, std::string_view value) {
    WriteCommentSetting(out, kTargetKey, std::string(name) + ' ' + std::string(value));
}

void WriteSampleRateLine(std::ostream& out, double rateHz) {
    // A rate of 0 means normalised frequencies only and gets no line; NaN fails the first
    // comparison too.
    if (rateHz > 0.0 && std::isfinite(rateHz)) {
        WriteCommentSetting(out, kSampleRateKey, SampleRateText(rateHz));
    }
}

void ReadSampleRate(std::string_view text, double& rateHz) {
    // Text that is no valid rate leaves `rateHz` as it was, so an earlier good value survives.
    if (const std::optional<double> rate = SampleRateOfText(text)) {
        rateHz = *rate;
    }
}

std::vector<CommentSetting> ReadSpecFileLines(
    std::istream& in, const std::function<bool(const KeyedLine&)>& handler) {
    std::vector<CommentSetting> settings;
    // Once the handler returns false it is not called again, but the loop runs on to the end of
    // the stream so that later comment settings are still collected.
    bool keyedLinesWanted = true;
    std::string line;
    while (ReadSpecFileLine(in, line)) {
        // Only a whole line is a setting: not the first piece of a longer one, nor
        // one cut short by a NUL byte.
        const bool wholeLine = line.ends_with('\n') || in.peek() == std::char_traits<char>::eof();
        std::optional<CommentSetting> setting =
            wholeLine ? SplitCommentSetting(line) : std::nullopt;
        if (setting) {
            settings.push_back(std::move(*setting));
        } else if (const std::optional<KeyedLine> keyed = SplitKeyedLine(line);
                   keyed && keyedLinesWanted) {
            // The keyed line views `line`, which the next read overwrites, so the handler must
            // copy whatever it keeps.
            keyedLinesWanted = handler(*keyed);
        }
    }
    return settings;
}

std::int32_t ReadLeadingInteger(std::string_view text) {
    size_t pos = SkipCSpace(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate the magnitude only up to just past the 32-bit range, then saturate.
    constexpr std::int64_t kBeyondRange = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        // The cap keeps the product well inside 64 bits however many digits follow. "5000000000"
        // stops at 4294967296 and is then clamped to 2147483647, or to -2147483648 with a minus
        // sign.
        magnitude = std::min(magnitude * 10 + (text[pos] - '0'), kBeyondRange);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

int IndexFromCode(std::int32_t code) {
    // Subtracting 1 from the smallest code would overflow, so it stays as it is; code 0 becomes
    // -1, no selection.
    return code == std::numeric_limits<std::int32_t>::min() ? code : code - 1;
}

long long CodeFromIndex(int index) {
    // Widened before adding, so the largest int index does not overflow.
    return static_cast<long long>(index) + 1;
}

double ReadLeadingDecimal(std::string_view text) {
    size_t pos = SkipCSpace(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The longest decimal number: digits, an optional point with digits, and an
    // exponent only when at least one digit follows the "e" and its sign.
    const size_t mantissaBegin = pos;
    const size_t integerEnd = SkipDigits(text, pos);
    size_t mantissaEnd = integerEnd;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.') {
        mantissaEnd = SkipDigits(text, mantissaEnd + 1);
    }
    // The point is not counted as a digit: "5." has one digit and reads as 5, a lone "." has none
    // and reads as 0.
    const size_t digitCount = mantissaEnd - mantissaBegin - (mantissaEnd > integerEnd ? 1 : 0);
    if (digitCount == 0) {
        return 0.0;
    }
    size_t numberEnd = mantissaEnd;
    long long exponent = 0;
    if (numberEnd < text.size() && (text[numberEnd] == 'e' || text[numberEnd] == 'E')) {
        size_t exponentPos = numberEnd + 1;
        bool negativeExponent = false;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            negativeExponent = text[exponentPos] == '-';
            ++exponentPos;
        }
        const size_t exponentEnd = SkipDigits(text, exponentPos);
        // Without exponent digits numberEnd stays at the mantissa, so "3e+" reads as 3.
        if (exponentEnd > exponentPos) {
            constexpr long long kFarBeyondRange = 1'000'000'000;
            for (size_t i = exponentPos; i < exponentEnd; ++i) {
                // Capped so that an endless run of exponent digits cannot overflow; the cap is far
                // outside a double's range anyway.
                exponent = std::min(exponent * 10 + (text[i] - '0'), kFarBeyondRange);
            }
            exponent = negativeExponent ? -exponent : exponent;
            numberEnd = exponentEnd;
        }
    }

    const char* first = text.data() + mantissaBegin;
    const char* last = text.data() + numberEnd;
    double magnitude = 0.0;
    // The text is a decimal number by construction, so from_chars reads all of it.
    const std::errc error = std::from_chars(first, last, magnitude, std::chars_format::general).ec;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when it does not fit; strtod gives
        // HUGE_VAL on overflow and 0 on underflow. The decimal magnitude decides:
        // with the first nonzero digit at 0.d x 10^m, m >= 1 means at least 1.
        const size_t firstNonzero = text.find_first_not_of("0.", mantissaBegin);
        // For "0.001e400" integerEnd is 1 and firstNonzero 4, giving -3; adding 1 for the point in
        // between gives -2, and the exponent makes 398, so the result is infinite. "1e-400" ends
        // at -399 and gives 0.
        const long long digitsBeforePoint =
            static_cast<long long>(integerEnd) - static_cast<long long>(firstNonzero);
        const long long decimalMagnitude =
            digitsBeforePoint + (firstNonzero > integerEnd ? 1 : 0) + exponent;
        magnitude = decimalMagnitude >= 1 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

double AsStoredInSpecFile(double value) {
    char text[32];
    // Same six significant digits as the file's band numbers, so 0.1234567 comes back as 0.123457.
    std::snprintf(text, sizeof text, "%G", value);
    return ReadLeadingDecimal(text);
}

void WriteSpecFileLine(std::ostream& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up `args`, so the formatting pass needs its own copy, taken
    // beforehand.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length > 0) {
        // One extra byte holds the terminator vsnprintf writes; it is not sent to the stream.
        std::vector<char> line(static_cast<size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, again);
        out.write(line.data(), length);
    }
    va_end(again);
}

bool ReadTypeOrLengthLine(const KeyedLine& line, int& filterType, int& filterLength) {
    switch (line.key) {
        case 'T':
            filterType = IndexFromCode(ReadLeadingInteger(line.rest));
            return true;
        case 'L':
            filterLength = ReadLeadingInteger(line.rest);
            return true;
        default:
            // False tells the caller the key is still unhandled; neither value has been touched.
            return false;
    }
}

void WriteTypeAndLengthLines(std::ostream& out, int filterType, int filterLength) {
    // Index 0 is written as "T#1", which IndexFromCode turns back into 0.
    WriteSpecFileLine(out, "T#%lld\n", CodeFromIndex(filterType));
    WriteSpecFileLine(out, "L#%d\n", filterLength);
}

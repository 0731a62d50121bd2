#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The words of a short specification text (a band's shape, a filter's kind):
// runs of characters other than blanks and tabs, in order.
inline std::vector<std::string_view> BlankSeparatedWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = text.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) {
            break;
        }
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// The words of `text` joined by single spaces: the form a specification file
// stores such a text in, each word as typed.
inline std::string SingleSpacedWords(std::string_view text) {
    std::string joined;
    for (const std::string_view word : BlankSeparatedWords(text)) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += word;
    }
    return joined;
}

// The number a whole word spells (std::from_chars, locale-free: "8", "0.5",
// "5e-1"); nothing when the word holds anything more or is no number. A double
// may come out infinite or NaN ("inf", "nan"): the caller judges the range.
template <typename Number>
std::optional<Number> NumberOfWord(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

#include "spec/filter_kind.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

std::vector<std::string_view> Words(std::string_view text) {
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

template <typename Number>
std::optional<Number> WholeWord(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<FilterKind> NyquistKind(std::string_view bandWord, std::string_view rolloffWord) {
    const std::optional<int> band = WholeWord<int>(bandWord);
    const std::optional<double> rolloff = WholeWord<double>(rolloffWord);
    if (!band || *band < kNyquistMinBand || *band > kNyquistMaxBand || !rolloff ||
        !(*rolloff > 0.0 && *rolloff < 1.0)) {
        return std::nullopt;
    }
    return FilterKind{FilterKindType::kNyquist, *band, *rolloff};
}

}  // namespace

std::string NormalisedKindText(std::string_view text) {
    std::string joined;
    for (const std::string_view word : Words(text)) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += word;
    }
    return joined;
}

FilterKind KindOfText(std::string_view text) {
    return ParseFilterKind(text).value_or(FilterKind{});
}

std::optional<FilterKind> ParseFilterKind(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) {
        return FilterKind{};
    }
    if (words[0] == "halfband" && words.size() == 1) {
        return FilterKind{FilterKindType::kHalfband, 0, 0.0};
    }
    if (words[0] == "halfband" && words.size() == 2 && words[1] == "highpass") {
        return FilterKind{FilterKindType::kHalfbandHighpass, 0, 0.0};
    }
    if (words[0] == "nyquist" && words.size() == 3) {
        return NyquistKind(words[1], words[2]);
    }
    return std::nullopt;
}

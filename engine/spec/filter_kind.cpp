/*
 * Reads a filter kind from blank-separated words, matched exactly and with their number fixed, so
 * "halfband lowpass" is no kind. Both ways of reading share ParseFilterKind and differ only in how
 * they treat text it refuses.
 */
#include "spec/filter_kind.h"

#include <vector>

#include "base/text_words.h"

namespace {

std::optional<FilterKind> NyquistKind(std::string_view bandWord, std::string_view rolloffWord) {
    const std::optional<int> band = NumberOfWord<int>(bandWord);
    const std::optional<double> rolloff = NumberOfWord<double>(rolloffWord);
    // The rolloff test is written as a negated range so that a NaN, which fails every comparison,
    // is refused too.
    if (!band || *band < kNyquistMinBand || *band > kNyquistMaxBand || !rolloff ||
        !(*rolloff > 0.0 && *rolloff < 1.0)) {
        return std::nullopt;
    }
    return FilterKind{FilterKindType::kNyquist, *band, *rolloff};
}

}  // namespace

std::string NormalisedKindText(std::string_view text) {
    return SingleSpacedWords(text);
}

FilterKind KindOfText(std::string_view text) {
    // Unreadable text silently becomes the general filter; a caller that must report it calls
    // ParseFilterKind.
    return ParseFilterKind(text).value_or(FilterKind{});
}

std::optional<FilterKind> ParseFilterKind(std::string_view text) {
    const std::vector<std::string_view> words = BlankSeparatedWords(text);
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

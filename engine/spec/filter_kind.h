#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a lowpass band table of an equiripple specification is designed as,
// beside the general filter: a half-band lowpass or highpass (odd length
// 4K - 1, centre tap 0.5, every tap at an even nonzero distance from the
// centre exactly 0), or a Nyquist (L-th band) lowpass (odd length, every L-th
// tap from the centre exactly 0, centre 1/L, pass band to (1 - r) / (2L),
// stop band from (1 + r) / (2L)).

enum class FilterKindType { kGeneral, kHalfband, kHalfbandHighpass, kNyquist };

struct FilterKind {
    FilterKindType type = FilterKindType::kGeneral;
    int band = 0;          // L of a Nyquist filter, 3..16; 0 otherwise
    double rolloff = 0.0;  // r of a Nyquist filter, 0 < r < 1; 0 otherwise

    bool IsGeneral() const { return type == FilterKindType::kGeneral; }
};

inline constexpr int kNyquistMinBand = 3;
inline constexpr int kNyquistMaxBand = 16;

// The text of a kind as a file's "#Kind" line holds it after the key and a
// dialog takes it: words separated by blanks, "" for the general filter,
// "halfband", "halfband highpass", "nyquist L ROLLOFF" (L a whole number
// 3..16, ROLLOFF a decimal number strictly between 0 and 1, read in full).
// Nothing for any other text.
std::optional<FilterKind> ParseFilterKind(std::string_view text);

// The words of `text` joined by single spaces, as RemezSpec::kind keeps a
// kind: "nyquist  4\t0.2" gives "nyquist 4 0.2".
std::string NormalisedKindText(std::string_view text);

// The kind of a specification's kind text: the general filter for "" and for
// text ParseFilterKind does not take (which no reader lets through).
FilterKind KindOfText(std::string_view text);

#pragma once

#include <optional>
#include <string>

#include "spec/design_method.h"
#include "spec/filter_kind.h"

class DataExchange;

// The controls of a specification's kind: a list whose items stand in the
// order of FilterKindType ("General", "Half-band Lowpass", "Half-band
// Highpass", "Nyquist (L-th band)") and the two boxes of a Nyquist filter's L
// and roll-off.
struct FilterKindControls {
    int listId;
    int bandBoxId;
    int rolloffBoxId;
};

// The Nyquist boxes' values, kept while another kind is chosen.
struct NyquistFields {
    int band = 4;
    double rolloff = 0.2;
};

inline constexpr const char* kNyquistBandMessage =
    "A Nyquist filter's L must be a whole number from 3 to 16.";
inline constexpr const char* kNyquistRolloffMessage =
    "A Nyquist filter's roll-off must lie strictly between 0 and 1.";

// Writes `kind` (RemezSpec::kind's text; a text ParseFilterKind refuses shows
// as "General") into the list and, for a Nyquist kind, its L and roll-off into
// `nyquist` and the boxes. Reads the list and, with "Nyquist (L-th band)"
// chosen, the boxes with the fields' number rules, refusing an L outside
// 3..16 or a roll-off outside (0, 1) with the messages above, the focus in the
// box; `kind` becomes FilterKindText of what was read ("" for "General" or no
// selection). The boxes are not read with another kind.
void ExchangeFilterKind(DataExchange& exchange, const FilterKindControls& controls,
                        std::string& kind, NyquistFields& nyquist);

// The text RemezSpec::kind and a file's "#Kind" line hold for `kind`: "",
// "halfband", "halfband highpass", "nyquist L ROLLOFF" (the roll-off as a
// field shows it, "0.2").
std::string FilterKindText(const FilterKind& kind);

// The method a kind is designed with: a half-band by the equiripple exchange,
// a Nyquist filter by least squares; nothing for the general filter.
std::optional<DesignMethod> KindMethod(FilterKindType type);

// The two edges between the pass band (0 to `pass`) and the stop band (`stop`
// to 0.5) of a kind's lowpass table, in normalised frequency. A half-band
// mirrors `passEdge` about 0.25 (taken when 0 < passEdge < 0.25, else 0.2); a
// Nyquist filter's edges are (1 - r) / (2L) and (1 + r) / (2L) whatever
// `passEdge` is. Nothing for the general filter.
struct LowpassEdges {
    double pass;
    double stop;
};
std::optional<LowpassEdges> KindLowpassEdges(const FilterKind& kind, double passEdge);

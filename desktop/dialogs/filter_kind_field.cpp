/*
 * Moves a filter kind between its text form and the dialog's list and two boxes, and derives from
 * a kind the design method and the edges of its lowpass table. ExchangeFilterKind runs both ways:
 * writing parses the text into the controls, reading checks the controls and builds the text again
 * through FilterKindText. The caller's text and Nyquist values change on reading only after the
 * checks that apply have passed.
 */
#include "dialogs/filter_kind_field.h"

#include "ui/data_exchange.h"
#include "ui/number_text.h"

namespace {

// A half-band's pass edge when the table's does not lie below a quarter.
constexpr double kDefaultHalfbandPassEdge = 0.2;

bool InNyquistRange(const NyquistFields& nyquist) {
    return nyquist.band >= kNyquistMinBand && nyquist.band <= kNyquistMaxBand;
}

}  // namespace

void ExchangeFilterKind(DataExchange& exchange, const FilterKindControls& controls,
                        std::string& kind, NyquistFields& nyquist) {
    // Stays general when the text does not parse; the Nyquist boxes then show whatever `nyquist`
    // already held.
    FilterKindType type = FilterKindType::kGeneral;
    if (!exchange.FromControls()) {
        const std::optional<FilterKind> shown = ParseFilterKind(kind);
        if (shown) {
            type = shown->type;
            if (type == FilterKindType::kNyquist) {
                nyquist = {shown->band, shown->rolloff};
            }
        }
        exchange.ListIndex(controls.listId, type);
        exchange.Integer(controls.bandBoxId, nyquist.band);
        exchange.Number(controls.rolloffBoxId, nyquist.rolloff);
        return;
    }
    exchange.ListIndex(controls.listId, type);
    if (exchange.Failed()) {
        return;
    }
    if (type != FilterKindType::kNyquist) {
        // No selection reads as -1: the general filter.
        const bool special =
            type == FilterKindType::kHalfband || type == FilterKindType::kHalfbandHighpass;
        // The zeros are placeholders: FilterKindText prints band and roll-off for a Nyquist kind
        // alone.
        kind = FilterKindText({special ? type : FilterKindType::kGeneral, 0, 0.0});
        return;
    }
    // Read into a copy, so that a refused L or roll-off leaves both `nyquist` and `kind` as they
    // were.
    NyquistFields typed = nyquist;
    exchange.Integer(controls.bandBoxId, typed.band);
    if (!exchange.Failed() && !InNyquistRange(typed)) {
        exchange.Fail(controls.bandBoxId, kNyquistBandMessage);
    }
    exchange.Number(controls.rolloffBoxId, typed.rolloff);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!exchange.Failed() && !(typed.rolloff > 0.0 && typed.rolloff < 1.0)) {
        exchange.Fail(controls.rolloffBoxId, kNyquistRolloffMessage);
    }
    if (exchange.Failed()) {
        return;
    }
    nyquist = typed;
    kind = FilterKindText({FilterKindType::kNyquist, typed.band, typed.rolloff});
}

std::string FilterKindText(const FilterKind& kind) {
    switch (kind.type) {
        case FilterKindType::kHalfband:
            return "halfband";
        case FilterKindType::kHalfbandHighpass:
            return "halfband highpass";
        case FilterKindType::kNyquist:
            return "nyquist " + std::to_string(kind.band) + " " + FormatFieldNumber(kind.rolloff);
        case FilterKindType::kGeneral:
            break;
    }
    return "";
}

std::optional<DesignMethod> KindMethod(FilterKindType type) {
    switch (type) {
        case FilterKindType::kHalfband:
        case FilterKindType::kHalfbandHighpass:
            return DesignMethod::kEquiripple;
        case FilterKindType::kNyquist:
            return DesignMethod::kLeastSquares;
        case FilterKindType::kGeneral:
            break;
    }
    return std::nullopt;
}

std::optional<LowpassEdges> KindLowpassEdges(const FilterKind& kind, double passEdge) {
    switch (kind.type) {
        case FilterKindType::kHalfband:
        case FilterKindType::kHalfbandHighpass: {
            // A pass edge of 0.22 gives a stop edge of 0.28; 0.3, or exactly 0.25, falls back to
            // 0.2 and 0.3. Pass therefore stays below stop.
            const double pass =
                passEdge > 0.0 && passEdge < 0.25 ? passEdge : kDefaultHalfbandPassEdge;
            return LowpassEdges{pass, 0.5 - pass};
        }
        case FilterKindType::kNyquist: {
            // The edges lie evenly about 1 / (2L): L = 4 with roll-off 0.2 gives 0.8 / 8 = 0.1 and
            // 1.2 / 8 = 0.15. The band must not be zero here.
            const double twiceBand = 2.0 * kind.band;
            return LowpassEdges{(1.0 - kind.rolloff) / twiceBand, (1.0 + kind.rolloff) / twiceBand};
        }
        case FilterKindType::kGeneral:
            break;
    }
    return std::nullopt;
}

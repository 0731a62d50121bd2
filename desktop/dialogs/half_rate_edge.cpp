/*
 * Finds the frequency to blame when a specification leaves the range 0 to 0.5, and recognises a
 * designer's message about that range by its ending.
 */
#include "dialogs/half_rate_edge.h"

#include <algorithm>
#include <string_view>

namespace {

// Written so that a NaN is outside.
bool Outside(double frequency) {
    // Both comparisons are false for a NaN, so the negation reports it; 0 and 0.5 themselves are
    // inside.
    return !(frequency >= 0.0 && frequency <= 0.5);
}

}  // namespace

std::optional<double> FrequencyOutsideHalfRate(const RemezSpec& spec) {
    // A count below 1 still has band 1 looked at, and one above the table stops at its last slot.
    const int bands = std::clamp(spec.bandCount, 1, RemezSpec::kBandSlots);
    for (int slot = 0; slot < bands; ++slot) {
        for (const double edge : {spec.bands[slot].lowerEdge, spec.bands[slot].upperEdge}) {
            if (Outside(edge)) {
                return edge;
            }
        }
    }
    return std::nullopt;
}

std::optional<double> FrequencyOutsideHalfRate(const WindowSpec& spec) {
    // Filter types 0 and 1 (lowpass, highpass) have a cut-off, 2 and 3 a band.
    const double frequency = spec.filterType <= 1 ? spec.cutOffFrequency : spec.highFrequency;
    if (Outside(frequency)) {
        return frequency;
    }
    return std::nullopt;
}

bool IsHalfRateMessage(const std::string& message) {
    std::string_view text = message;
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text.ends_with("0.5");
}

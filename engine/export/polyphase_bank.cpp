/*
 * Deals taps out to the phases in turn, like cards, and words the reason a phase count cannot be
 * used. PolyphaseBank checks nothing itself and relies on phases being at least 1.
 */
#include "export/polyphase_bank.h"

std::vector<std::vector<double>> PolyphaseBank(std::span<const double> taps, int phases) {
    const std::size_t count = static_cast<std::size_t>(phases);
    // Rounds up: 10 taps in 4 phases give (10 + 3) / 4 = 3 values each, phases 2 and 3 ending in
    // 0.0.
    const std::size_t length = (taps.size() + count - 1) / count;
    std::vector<std::vector<double>> bank(count, std::vector<double>(length, 0.0));
    for (std::size_t i = 0; i < taps.size(); ++i) {
        bank[i % count][i / count] = taps[i];
    }
    return bank;
}

std::string PolyphaseRefusal(int phases, std::size_t tapCount) {
    if (phases == 1) {
        return "";
    }
    if (phases < 2 || phases > kMaxPolyphasePhases) {
        return "a polyphase bank has 2 to " + std::to_string(kMaxPolyphasePhases) +
               " phases, not " + std::to_string(phases);
    }
    if (static_cast<std::size_t>(phases) > tapCount) {
        return "a polyphase bank of " + std::to_string(phases) + " phases needs at least " +
               std::to_string(phases) + " taps; the design has " + std::to_string(tapCount);
    }
    return "";
}

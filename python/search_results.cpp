/*
 * Turns measured targets into the figures a search reports; the tightest target sets the margin.
 */
#include "search_results.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <variant>

void PutSearchFigures(const RequirementCheck& check, DesignResult& design) {
    double margin = std::numeric_limits<double>::infinity();
    for (const RequirementResult& result : check.results) {
        // A target of 0.01 achieved as 0.005 gives 20 lg 2, about 6.02 dB.
        margin = std::min(margin, 20.0 * std::log10(result.target.deviation / result.achieved));
        char text[32];
        std::snprintf(text, sizeof text, "%.4E", result.achieved);
        const bool banded =
            !result.key.empty() && std::isdigit(static_cast<unsigned char>(result.key[0])) != 0;
        design.achieved[banded ? std::variant<int, std::string>(std::stoi(result.key))
                               : std::variant<int, std::string>(result.key)] = text;
    }
    // Without results the margin would still be infinity, so it stays unset.
    if (!check.results.empty()) {
        design.marginDb = margin;
    }
}

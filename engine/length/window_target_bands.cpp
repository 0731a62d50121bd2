/*
 * Turns a window design's targets into a transition width and two deviations, then into the
 * frequency bands on which a response is held to them, with names for messages. The bands come
 * from walking up the ideal edges and leaving half a transition free on both sides of each.
 */
#include "length/window_target_bands.h"

#include <cstdio>

#include "spec/window_targets.h"
#include "window/window_types.h"

std::optional<WindowRequirements> WindowRequirementsOf(const WindowTargets& targets,
                                                       std::string& error) {
    const std::optional<WindowTargetValues> values = ReadWindowTargets(targets, error);
    // ReadWindowTargets supplies the reason here; the checks below add their own for targets that
    // are absent.
    if (!values) {
        return std::nullopt;
    }
    if (!values->transitionWidth) {
        error = "a window design's targets need a transition width (target \"transition\")";
        return std::nullopt;
    }
    if (!values->stop) {
        error = "a window design's targets need a stop-band deviation (target \"stop\")";
        return std::nullopt;
    }
    const double stop = values->stop->deviation;
    return WindowRequirements{*values->transitionWidth, stop,
                              values->pass ? values->pass->deviation : stop};
}

std::vector<TargetBand> WindowTargetBands(const WindowSpec& spec,
                                          const WindowRequirements& requirements) {
    std::vector<double> edges;  // the ideal edges inside (0, 0.5)
    double value = 0.0;         // desired value of the lowest band
    switch (static_cast<WindowFilterType>(spec.filterType + 1)) {
        case WindowFilterType::kLowpass:
            edges = {spec.cutOffFrequency};
            value = 1.0;
            break;
        case WindowFilterType::kHighpass:
            edges = {spec.cutOffFrequency};
            break;
        case WindowFilterType::kBandpass:
            edges = {spec.lowFrequency, spec.highFrequency};
            break;
        case WindowFilterType::kBandstop:
            edges = {spec.lowFrequency, spec.highFrequency};
            value = 1.0;
            break;
        default:
            return {};
    }
    const double half = requirements.transitionWidth / 2.0;
    std::vector<TargetBand> bands;
    double lower = 0.0;
    for (size_t i = 0; i <= edges.size(); ++i) {
        // Edges 0.1 and 0.2 with a transition of 0.02 give 0 to 0.09, 0.11 to 0.19 and 0.21 to
        // 0.5; the last band has no edge above it.
        const double upper = i < edges.size() ? edges[i] - half : 0.5;
        // One vanished band empties the whole result: edges 0.2 and 0.22 with a transition of 0.05
        // would make the middle band run from 0.225 to 0.195.
        if (!(lower < upper)) {
            return {};
        }
        const double deviation =
            value == 1.0 ? requirements.passDeviation : requirements.stopDeviation;
        bands.push_back(
            {static_cast<int>(i) + 1, lower, upper, BandDesire{value, false}, deviation});
        if (i < edges.size()) {
            lower = edges[i] + half;
        }
        // Switches between exactly 0 and 1, so comparing with 1.0 is exact, and pass and stop
        // bands alternate.
        value = 1.0 - value;
    }
    return bands;
}

std::string WindowBandName(const TargetBand& band) {
    char text[80];
    std::snprintf(text, sizeof text, "%s band %g to %g", band.desire.value == 1.0 ? "pass" : "stop",
                  band.lower, band.upper);
    return text;
}

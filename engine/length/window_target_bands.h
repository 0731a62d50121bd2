#pragma once

#include <optional>
#include <string>
#include <vector>

#include "length/target_bands.h"
#include "spec/window_spec.h"

// What the targets of a window design ask: a window design's ripple is set by
// the window and its transition by the length, so its requirements are a
// transition width and the largest deviations of the stop and pass bands.
struct WindowRequirements {
    double transitionWidth = 0.0;  // normalised frequency, > 0
    double stopDeviation = 0.0;    // linear, > 0
    double passDeviation = 0.0;    // linear, > 0
};

// The requirements of `targets` (spec/window_targets.h): the transition and stop
// targets are needed; without a pass target the pass bands are held to the stop
// bands' deviation, since a window design's ripple is nearly equal in both.
// Nothing, with the reason in `error`, when a target is missing or malformed.
std::optional<WindowRequirements> WindowRequirementsOf(const WindowTargets& targets,
                                                       std::string& error);

// The bands the requirements are checked on: the ideal bands of the filter type
// of `spec` (its cut-off, or its low and high frequencies), each narrowed by half
// the transition width at every edge it shares with another band, so that a
// transition of that width is centred on each ideal edge. Low to high, numbered
// from 1, pass bands (value 1) held to the pass deviation, stop bands (value 0)
// to the stop deviation. Empty when a band vanishes.
std::vector<TargetBand> WindowTargetBands(const WindowSpec& spec,
                                          const WindowRequirements& requirements);

// "pass band 0 to 0.225", "stop band 0.275 to 0.5": a checked band for messages.
std::string WindowBandName(const TargetBand& band);

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "spec/target_deviation.h"
#include "spec/window_spec.h"

// The requirements of a window design by name, as a .wfir file's
// "#Target NAME VALUE" lines and tapforge-cli's "--target NAME=VALUE" give them:
//   transition  the transition width, normalised frequency: a plain number above 0
//               ("0.05"), no dB figure
//   stop        the stop bands' largest deviation, read as for a band of value 0
//               ("0.001", or "60dB": an attenuation)
//   pass        the pass bands' largest deviation, read as for a band of value 1
//               ("0.005", or "0.1dB": a ripple)

// The names in the order a .wfir file writes them, each with the member it sets.
struct WindowTargetName {
    const char* name;
    std::string WindowTargets::*member;
};
inline constexpr WindowTargetName kWindowTargetNames[] = {
    {"transition", &WindowTargets::transition},
    {"stop", &WindowTargets::stop},
    {"pass", &WindowTargets::pass},
};

// Sets target `name` of `targets` to `value`, kept as typed. False, leaving
// `targets` as it was, with the reason in `error`, for any other name or for a
// value that is not a target of its kind.
bool SetWindowTarget(WindowTargets& targets, std::string_view name, std::string_view value,
                     std::string& error);

// "NAME=VALUE" as the command line gives it, set as SetWindowTarget sets it.
bool SetWindowTargetFromText(WindowTargets& targets, std::string_view text, std::string& error);

// The targets as numbers; a target that is not set stays empty.
struct WindowTargetValues {
    std::optional<double> transitionWidth;
    std::optional<TargetDeviation> stop;
    std::optional<TargetDeviation> pass;
};

// Reads every set target of `targets` as SetWindowTarget checks it: nothing, with
// the reason in `error`, when one is not a target of its kind.
std::optional<WindowTargetValues> ReadWindowTargets(const WindowTargets& targets,
                                                    std::string& error);

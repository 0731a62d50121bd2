/*
 * Checks window targets by name and converts them to numbers. Text from the command line is split
 * and passed to SetWindowTarget, which stores a value as typed once it has parsed.
 * ReadWindowTargets parses the stored texts again with the same band values, so both paths accept
 * the same forms.
 */
#include "spec/window_targets.h"

namespace {

std::optional<double> ReadTransitionWidth(std::string_view value, std::string& error) {
    // A width is read like a deviation (a plain number above 0, finite); the dB
    // forms mean nothing for it.
    std::string ignored;
    // The dB ending has to be caught here: with a band value of 1, "0.05dB" would otherwise pass
    // as a ripple.
    const std::optional<TargetDeviation> width =
        value.ends_with("dB") ? std::nullopt : ParseTargetDeviation(value, 1.0, ignored);
    if (!width) {
        error =
            "transition target \"" + std::string(value) + "\" must be a width above 0 (\"0.05\")";
        return std::nullopt;
    }
    return width->deviation;
}

// The band value a stop or pass target is read for (see ParseTargetDeviation).
constexpr double kStopBandValue = 0.0;
constexpr double kPassBandValue = 1.0;

// Expects a name from kWindowTargetNames: whatever is neither transition nor stop is judged as a
// pass target.
bool IsTargetOf(std::string_view name, std::string_view value, std::string& error) {
    if (name == "transition") {
        return ReadTransitionWidth(value, error).has_value();
    }
    const double bandValue = name == "stop" ? kStopBandValue : kPassBandValue;
    return ParseTargetDeviation(value, bandValue, error).has_value();
}

}  // namespace

bool SetWindowTarget(WindowTargets& targets, std::string_view name, std::string_view value,
                     std::string& error) {
    for (const WindowTargetName& known : kWindowTargetNames) {
        if (name == known.name) {
            // The check comes before the assignment, so a refused value leaves the old target in
            // place.
            if (!IsTargetOf(name, value, error)) {
                return false;
            }
            targets.*known.member = std::string(value);
            return true;
        }
    }
    error = "a window design's targets are transition, stop and pass, not \"" + std::string(name) +
            "\"";
    return false;
}

bool SetWindowTargetFromText(WindowTargets& targets, std::string_view text, std::string& error) {
    // The first equals sign splits the text: "stop=60dB" gives stop and 60dB. With "pass=" the
    // value is empty, and the number check refuses it.
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        error =
            "--target takes NAME=VALUE for a .wfir file (NAME transition, stop or pass), "
            "not \"" +
            std::string(text) + "\"";
        return false;
    }
    return SetWindowTarget(targets, text.substr(0, equals), text.substr(equals + 1), error);
}

std::optional<WindowTargetValues> ReadWindowTargets(const WindowTargets& targets,
                                                    std::string& error) {
    WindowTargetValues values;
    // An empty text means not set and skips the parser, which would refuse it. Otherwise the
    // condition assigns the result and tests whether it holds a value.
    if (!targets.transition.empty() &&
        !(values.transitionWidth = ReadTransitionWidth(targets.transition, error))) {
        return std::nullopt;
    }
    if (!targets.stop.empty() &&
        !(values.stop = ParseTargetDeviation(targets.stop, kStopBandValue, error))) {
        return std::nullopt;
    }
    if (!targets.pass.empty() &&
        !(values.pass = ParseTargetDeviation(targets.pass, kPassBandValue, error))) {
        return std::nullopt;
    }
    return values;
}

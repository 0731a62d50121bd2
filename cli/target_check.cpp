/*
 * Merges --target texts into a specification before a design and reports how the finished design
 * met its targets. Both PrepareTargets overloads run the same template, where the specification's
 * type selects the matching ApplyCommandLineTargets and RequirementsOf. ReportTargets needs
 * nothing from that step but the pipeline's outcome, which it turns into lines of text and an exit
 * status.
 */
#include "target_check.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <utility>

#include "minimum_length_report.h"
#include "spec/target_deviation.h"
#include "spec/window_targets.h"

namespace {

template <class Spec>
bool Prepare(const std::vector<std::string>& targets, Spec& spec, std::ostream& err) {
    std::string error;
    // RequirementsOf judges the merged targets, so it runs only once every text has been taken.
    // The result depends on error alone, so a step that fails has to leave its reason there.
    if (ApplyCommandLineTargets(targets, spec, error)) {
        error = RequirementsOf(spec).error;
    }
    if (!error.empty()) {
        err << "tapforge-cli: " << error << '\n';
        return false;
    }
    return true;
}

}  // namespace

bool ApplyCommandLineTargets(const std::vector<std::string>& targets, RemezSpec& spec,
                             std::string& error) {
    for (const std::string& text : targets) {
        const std::optional<BandTargetText> split = SplitBandTarget(text, error);
        if (!split) {
            return false;
        }
        // Bands count from 1 in the text and from 0 in the array, so band 2 sets targets[1]. A
        // later text for the same band replaces an earlier one, and texts taken before a failing
        // one stay in spec.
        spec.targets[static_cast<size_t>(split->band - 1)] = split->value;
    }
    return true;
}

bool ApplyCommandLineTargets(const std::vector<std::string>& targets, WindowSpec& spec,
                             std::string& error) {
    for (const std::string& text : targets) {
        if (!SetWindowTargetFromText(spec.targets, text, error)) {
            return false;
        }
    }
    return true;
}

bool PrepareTargets(const std::vector<std::string>& targets, RemezSpec& spec, std::ostream& err) {
    return Prepare(targets, spec, err);
}

bool PrepareTargets(const std::vector<std::string>& targets, WindowSpec& spec, std::ostream& err) {
    return Prepare(targets, spec, err);
}

ExitStatus ReportTargets(const DesignPipelineOutcome& outcome, std::ostream& err) {
    // Without results not even the verdict is printed, and the run counts as designed.
    if (!outcome.check || outcome.check->results.empty()) {
        return kExitDesigned;
    }
    const RequirementCheck& check = *outcome.check;
    const RequirementCheck* floatCheck = outcome.floatCheck ? &*outcome.floatCheck : nullptr;
    for (size_t i = 0; i < check.results.size(); ++i) {
        const RequirementResult& result = check.results[i];
        std::ostringstream line;
        ReportTarget(line, result.name, result.achieved, result.target.deviation,
                     result.target.text);
        std::string text = line.str();
        if (floatCheck != nullptr) {
            char figure[64];
            std::snprintf(figure, sizeof figure, "; float design: deviation %.4E\n",
                          floatCheck->results[i].achieved);
            // The line's last character is its line feed; the figure overwrites it and brings its
            // own, which keeps the addition on the same line.
            text.replace(text.size() - 1, 1, figure);
        }
        err << text;
    }
    err << outcome.checkVerdict << '\n';
    // The float twin's figures are only shown; the exit status follows the main check.
    return check.AllMet() ? kExitDesigned : kExitTargetMissed;
}

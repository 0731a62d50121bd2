#include "target_check.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <utility>

#include "length/requirement_mask.h"
#include "minimum_length_report.h"
#include "spec/target_deviation.h"
#include "spec/window_targets.h"

namespace {

bool ApplyTarget(const std::string& text, RemezSpec& spec, std::string& error) {
    const std::optional<BandTargetText> split = SplitBandTarget(text, error);
    if (split) {
        spec.targets[static_cast<size_t>(split->band - 1)] = split->value;
    }
    return split.has_value();
}

bool ApplyTarget(const std::string& text, WindowSpec& spec, std::string& error) {
    return SetWindowTargetFromText(spec.targets, text, error);
}

template <class Spec>
bool Prepare(const std::vector<std::string>& targets, Spec& spec, std::ostream& err) {
    std::string error;
    for (const std::string& text : targets) {
        if (!ApplyTarget(text, spec, error)) {
            break;
        }
    }
    if (error.empty()) {
        error = RequirementsOf(spec).error;
    }
    if (!error.empty()) {
        err << "tapforge-cli: " << error << '\n';
        return false;
    }
    return true;
}

}  // namespace

bool PrepareTargets(const std::vector<std::string>& targets, RemezSpec& spec, std::ostream& err) {
    return Prepare(targets, spec, err);
}

bool PrepareTargets(const std::vector<std::string>& targets, WindowSpec& spec, std::ostream& err) {
    return Prepare(targets, spec, err);
}

TargetOutcome ReportTargets(const RequirementCheck& check, std::ostream& err,
                            const RequirementCheck* floatDesign) {
    if (check.results.empty()) {
        return {};
    }
    const bool besideFloat =
        floatDesign != nullptr && floatDesign->results.size() == check.results.size();
    for (size_t i = 0; i < check.results.size(); ++i) {
        const RequirementResult& result = check.results[i];
        std::ostringstream line;
        ReportTarget(line, result.name, result.achieved, result.target.deviation,
                     result.target.text);
        std::string text = line.str();
        if (besideFloat) {
            char figure[64];
            std::snprintf(figure, sizeof figure, "; float design: deviation %.4E\n",
                          floatDesign->results[i].achieved);
            text.replace(text.size() - 1, 1, figure);
        }
        err << text;
    }
    PlotMask mask = RequirementMask(check);
    if (besideFloat) {
        mask.verdict = check.VerdictBesideFloat(*floatDesign);
    }
    err << mask.verdict << '\n';
    return {check.AllMet() ? kExitDesigned : kExitTargetMissed, std::move(mask)};
}

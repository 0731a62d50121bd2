/*
 * Runs one design request and gathers what follows from its values: export, plotted series,
 * requirement check and plot mask. A failed design ends the run with its message, and window
 * values return early with a sequence plot instead of a response. For taps, an optional second
 * design at bit width 0 is checked beside the first. The mask's verdict comes from the checks, but
 * a failure to converge replaces it at the end.
 */
#include "pipeline/design_pipeline.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <variant>

#include "analysis/float_trace.h"
#include "export/design_export.h"
#include "length/requirement_mask.h"
#include "remez/non_convergence_message.h"
#include "report/discarding_log.h"
#include "report/unusable_values.h"

namespace {

// True for an empty span as well.
bool AllFinite(std::span<const double> values) {
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

int FilterLengthOf(const DesignRequest& request) {
    return std::visit([](const auto& spec) { return spec.filterLength; }, request.spec);
}

ExportedDesign ExportOf(const DesignRequest& request, std::span<const double> taps) {
    if (const RemezSpec* spec = std::get_if<RemezSpec>(&request.spec)) {
        return EquirippleExport(*spec, taps, request.bitWidth);
    }
    // std::get throws if the request holds neither of the two specs, so a third kind of spec would
    // need its own branch here.
    return WindowMethodExport(std::get<WindowSpec>(request.spec), taps, request.bitWidth);
}

RequirementCheck CheckOf(const DesignRequest& request, std::span<const double> taps, int bitWidth) {
    return std::visit([&](const auto& spec) { return CheckRequirements(spec, taps, bitWidth); },
                      request.spec);
}

// The float twin: the request at bit width 0, without log or notices.
Result<DesignedValues> FloatTwinOf(const DesignRequest& request) {
    // A copy is changed, so the caller's request keeps its bit width, log and notifier.
    DesignRequest twin = request;
    twin.bitWidth = 0;
    twin.log = nullptr;
    twin.notifier = nullptr;
    return DesignValues(twin);
}

}  // namespace

Result<DesignPipelineOutcome> RunDesignPipeline(const DesignPipelineRequest& request) {
    const DesignRequest& design = request.design;
    Result<DesignedValues> designed = DesignValues(design);
    if (!designed) {
        return Failure{designed.Message()};
    }
    // Stands in for a missing notifier, so the calls below can take a reference without testing
    // for null.
    SilentNotifier silent;
    DesignNotifier& notifier = design.notifier != nullptr ? *design.notifier : silent;
    const bool windowValues = std::holds_alternative<WindowSpec>(design.spec) &&
                              design.output == WindowOutput::kWindowValues;

    DesignPipelineOutcome outcome;
    outcome.sampleRate = std::visit([](const auto& spec) { return spec.sampleRate; }, design.spec);
    outcome.values = std::move(designed->values);
    outcome.notices = std::move(designed->notices);
    outcome.nonConvergence = std::move(designed->nonConvergence);
    // A view into outcome.values, which must not be reassigned or resized while the steps below
    // still read it.
    const std::span<const double> values(outcome.values);
    outcome.finite = AllFinite(values);
    outcome.unusable = windowValues ? UnusableValueMessage(values, 0, "Window value")
                                    : UnusableValueMessage(values, design.bitWidth, "Tap");
    // Window values are not filter taps, so they get no export, response or requirement check.
    if (windowValues) {
        outcome.shown = SequenceSeries(values, FilterLengthOf(design));
        return outcome;
    }
    // Unusable taps are not exported and get no zeros, since GroupedZeros works from the exported
    // taps; the check and response below still run.
    if (outcome.unusable.empty()) {
        outcome.coefficients = ExportOf(design, values);
        if (request.zeros) {
            outcome.zeros = GroupedZeros(outcome.coefficients->taps);
        }
    }
    outcome.check = CheckOf(design, values, design.bitWidth);
    outcome.shown = ResponseSeries(values, notifier);
    // This must follow ResponseSeries, because the float trace takes its point count from the
    // shown series.
    if (request.floatTwin) {
        Result<DesignedValues> twin = FloatTwinOf(design);
        if (!twin) {
            return Failure{twin.Message()};
        }
        outcome.floatTwin = std::move(twin->values);
        outcome.floatMagnitude = FloatTraceMagnitude(outcome.floatTwin, design.bitWidth,
                                                     outcome.shown.pointCount, notifier);
        // Bit width 0 here matches the twin's own design, while the trace above takes the width of
        // the main design.
        outcome.floatCheck = CheckOf(design, outcome.floatTwin, 0);
    }
    // Without check results there is no mask and no verdict from the check.
    if (!outcome.check->results.empty()) {
        outcome.mask = RequirementMask(*outcome.check);
        outcome.checkVerdict = outcome.floatCheck
                                   ? outcome.check->VerdictBesideFloat(*outcome.floatCheck)
                                   : outcome.check->Verdict();
        outcome.mask->verdict = outcome.checkVerdict;
    }
    // An unconverged design is no optimum, whatever its check says: the plot
    // says so first.
    if (outcome.nonConvergence) {
        // A design without requirements has no mask yet, so an empty one is made to carry the
        // message. checkVerdict keeps the check's own wording; only the mask's verdict is
        // replaced.
        if (!outcome.mask) {
            outcome.mask.emplace();
        }
        outcome.mask->verdict = NonConvergenceMessage(*outcome.nonConvergence);
    }
    return outcome;
}

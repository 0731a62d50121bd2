/*
 * Runs the engine for Python and turns its failures into DesignFailure. Both entry points own
 * their copy of the request, replace its log and notifier, run the engine without the GIL, and
 * test the engine's own refusal first. RefusalOfValues then judges the values before they are
 * moved out to the caller.
 */
#include "run_design.h"

#include <pybind11/pybind11.h>

#include <optional>
#include <sstream>
#include <utility>

#include "arguments.h"
#include "design_error.h"
#include "pipeline/design_pipeline.h"
#include "remez/non_convergence_message.h"
#include "report/unusable_values.h"

namespace {

// Why values designed for `request` must not be returned, "" when they may.
std::string RefusalOfValues(const DesignRequest& request, const std::vector<double>& values,
                            const std::optional<NonConvergence>& nonConvergence,
                            bool allowUnconverged) {
    // Both conditions are needed, since the window output setting counts only when the request
    // holds a WindowSpec. Window values are checked with a bit width of 0 in place of the
    // request's.
    const bool window = request.output == WindowOutput::kWindowValues &&
                        std::holds_alternative<WindowSpec>(request.spec);
    std::string unusable = UnusableValueMessage(values, window ? 0 : request.bitWidth,
                                                window ? "Window value" : "Tap");
    // Tested before convergence, so `allowUnconverged` never lets unusable values through.
    if (!unusable.empty()) {
        return unusable;
    }
    if (nonConvergence && !allowUnconverged) {
        return NonConvergenceMessage(*nonConvergence);
    }
    return "";
}

}  // namespace

int PassLimitArgument(const pybind11::handle& maxiter) {
    return maxiter.is_none() ? 0 : WholeNumber(maxiter, "maxiter", 1);
}

std::vector<double> DesignedTaps(DesignRequest request, bool allowUnconverged) {
    request.log = nullptr;
    request.notifier = nullptr;
    std::optional<Result<DesignedValues>> designed;
    {
        // The GIL is taken back at the closing brace, before anything is thrown. No Python object
        // may be touched in this block. The optional lets the result outlive it.
        const pybind11::gil_scoped_release release;
        designed.emplace(DesignValues(request));
    }
    if (!*designed) {
        throw DesignFailure(designed->Message());
    }
    DesignedValues& values = designed->Value();
    if (std::string refusal =
            RefusalOfValues(request, values.values, values.nonConvergence, allowUnconverged);
        !refusal.empty()) {
        throw DesignFailure(refusal);
    }
    // `values` is a reference into `designed`, so without the move the vector would be copied.
    return std::move(values.values);
}

DesignResult LoggedDesign(DesignRequest request, bool allowUnconverged) {
    std::ostringstream log;
    request.log = &log;
    request.notifier = nullptr;
    DesignPipelineRequest pipeline;
    pipeline.design = std::move(request);
    std::optional<Result<DesignPipelineOutcome>> outcome;
    {
        const pybind11::gil_scoped_release release;
        outcome.emplace(RunDesignPipeline(pipeline));
    }
    if (!*outcome) {
        throw DesignFailure(outcome->Message());
    }
    DesignPipelineOutcome& designed = outcome->Value();
    // Reads pipeline.design, so it must run before the request is moved into the result.
    if (std::string refusal = RefusalOfValues(pipeline.design, designed.values,
                                              designed.nonConvergence, allowUnconverged);
        !refusal.empty()) {
        throw DesignFailure(refusal);
    }
    DesignResult result;
    result.request = std::move(pipeline.design);
    // The pointer refers to the local `log` stream and would dangle after the return.
    result.request.log = nullptr;
    result.taps = std::move(designed.values);
    result.log = std::move(log).str();
    // False is possible only with `allowUnconverged`; otherwise the refusal above has already
    // thrown.
    result.converged = !designed.nonConvergence.has_value();
    result.notices = std::move(designed.notices);
    result.coefficients = std::move(designed.coefficients);
    return result;
}

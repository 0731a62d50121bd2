/*
 * Turns a second spec file into a design that a plot can draw beside the current one. The file's
 * ending picks the reader and with it the spec type; both types then go through one helper that
 * runs the design pipeline. Reading and designing share one text for their refusals, which goes to
 * the error stream behind the option and the path when no design came out.
 */
#include "reference_design.h"

#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "design_run.h"
#include "pipeline/design_pipeline.h"
#include "spec/fir_file.h"
#include "spec/wfir_file.h"
#include "spec_input.h"
#include "stream_notifier.h"

namespace {

// `spec` designed through the pipeline as SPECFILE is, without a log: the taps
// as exported (and their zeros when the view shows them), or nothing with the
// reason on `reason`.
std::optional<ViewedDesign> Designed(std::variant<RemezSpec, WindowSpec> spec,
                                     const CliOptions& options, DesignNotifier& notifier,
                                     std::ostream& reason) {
    DesignPipelineRequest request = CliDesignRequest(std::move(spec), options, notifier);
    request.floatTwin = false;  // the reference is drawn without one
    Result<DesignPipelineOutcome> outcome = RunDesignPipeline(request);
    if (!outcome) {
        reason << outcome.Message() << '\n';
        return std::nullopt;
    }
    // A run can succeed and still yield taps that cannot be used, so this comes before the
    // coefficients are dereferenced.
    if (!outcome->unusable.empty()) {
        reason << outcome->unusable << '\n';
        return std::nullopt;
    }
    ExportedDesign& coefficients = *outcome->coefficients;
    return ViewedDesign(PlottedDesign{std::move(coefficients.taps), options.bitWidth,
                                      std::move(coefficients.summary)},
                        std::move(outcome->zeros));
}

}  // namespace

std::optional<ViewedDesign> DesignReference(const CliOptions& options, std::ostream& err) {
    // Needs options.referencePath to be set; WritePlot tests it before calling.
    const std::string& path = *options.referencePath;
    std::ostringstream reason;
    StreamNotifier notifier(err);
    std::optional<ViewedDesign> design;
    // The ending is compared exactly, case included; a path with another ending is read as a .fir.
    if (path.ends_with(".wfir")) {
        if (std::optional<WindowSpec> spec = ReadSpecFile(path, &ReadWfirFile, reason)) {
            design = Designed(std::move(*spec), options, notifier, reason);
        }
    } else if (std::optional<RemezSpec> spec = ReadSpecFile(path, &ReadFirFile, reason)) {
        design = Designed(std::move(*spec), options, notifier, reason);
    }
    if (!design) {
        err << "--reference " << path << ": " << reason.str();
    }
    return design;
}

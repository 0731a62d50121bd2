/*
 * Writes the report lines of a shortest-length search and carries out the design of the filter it
 * found. DesignShortestFilter runs the logged design first and stops there if that fails;
 * otherwise it judges the taps, saves the specification and exports, in that order. The verdicts
 * on the taps are held back until the files have been dealt with, because a file that cannot be
 * written decides the status before them.
 */
#include "minimum_length_report.h"

#include <utility>

#include "export_run.h"
#include "files/replacing_file.h"
#include "length/target_report.h"
#include "spec/fir_file.h"
#include "spec/wfir_file.h"
#include "stream_notifier.h"

namespace {

// Writes `spec` to `path` as a .fir or .wfir file, replacing the file once it
// is complete; false with the reason on `err`.
bool SaveSpecFile(const std::string& path, const std::variant<RemezSpec, WindowSpec>& spec,
                  std::ostream& err) {
    ReplacingFile file(path);
    // A failed Open and a failed Commit both fall through to the one message below; only a
    // successful Commit returns true.
    if (file.Open()) {
        if (const RemezSpec* remez = std::get_if<RemezSpec>(&spec)) {
            WriteFirFile(file.Stream(), *remez);
        } else {
            WriteWfirFile(file.Stream(), std::get<WindowSpec>(spec));
        }
        if (file.Commit()) {
            return true;
        }
    }
    err << "Could not write the specification to " << path << '\n';
    return false;
}

}  // namespace

void ReportTarget(std::ostream& err, const std::string& name, double deviation, double target,
                  const std::string& targetText) {
    err << TargetReportLine(name, deviation, target, targetText) << '\n';
}

void ReportDesigns(std::ostream& err, const LengthSearchOutcome& search) {
    err << "Designs: " << search.DesignCount();
    if (const int failures = search.NonConvergedCount(); failures > 0) {
        err << " (" << failures << " did not converge; their responses were checked all the same)";
    }
    err << '\n';
}

ExitStatus DesignShortestFilter(std::variant<RemezSpec, WindowSpec> spec, const CliOptions& options,
                                CliStreams io) {
    // Copied before `spec` is moved into the request, since SaveSpecFile needs it afterwards.
    const std::variant<RemezSpec, WindowSpec> found = spec;
    // The request is built around this notifier, so it has to outlive the run of the design.
    StreamNotifier notifier(io.err);
    DesignPipelineRequest request = CliDesignRequest(std::move(spec), options, notifier);
    request.zeros = false;  // the search draws no picture
    const LoggedDesign run = RunLoggedDesign(std::move(request), options.logPath, io);
    if (run.status != kExitDesigned) {
        return run.status;
    }
    const ExitStatus usable = ReportUnusable(*run.outcome, io.err);
    // Unusable taps say all there is to say of the design.
    const ExitStatus converged =
        usable == kExitDesigned ? ReportNonConvergence(*run.outcome, io.err) : kExitDesigned;
    // Saved even when the taps are unusable or the design did not converge: the file holds the
    // specification, not the taps.
    if (options.saveSpecPath && !SaveSpecFile(*options.saveSpecPath, found, io.err)) {
        return kExitUsageOrFile;
    }
    if (usable != kExitDesigned) {
        return usable;
    }
    if (options.exportPath) {
        const ExitStatus exported =
            ExportDesign(*options.exportPath, *run.outcome->coefficients, options, io.err);
        // A failed export is returned in place of a non-convergence, which is left for the last
        // line.
        if (exported != kExitDesigned) {
            return exported;
        }
    }
    return converged;
}

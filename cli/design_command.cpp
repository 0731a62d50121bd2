/*
 * Carries a plain design from SPECFILE to its outputs: read the specification with its targets,
 * check the phases, run the design with its log, then report and write. A refusal or a file
 * failure ends the run at once. Unusable values, missing convergence and missed targets are
 * instead held as statuses while the response files are written, and are weighed against each
 * other afterwards.
 */
#include "design_command.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <utility>
#include <variant>

#include "apply_run.h"
#include "export_run.h"
#include "report/number_format.h"
#include "response_output.h"
#include "spec/fir_file.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "spec_input.h"
#include "stream_notifier.h"
#include "target_check.h"

namespace {

// SPECFILE with the command line's targets in place, or nothing with the
// message on `err`. The window values are no filter: their targets are not
// checked.
template <class Spec>
std::optional<std::variant<RemezSpec, WindowSpec>> ReadWithTargets(
    const CliOptions& options, void (*read)(std::istream&, Spec&), std::ostream& err) {
    std::optional<Spec> spec = ReadCommandLineSpec(options, read, err);
    if (!spec || (!options.windowValues && !PrepareTargets(options.targets, *spec, err))) {
        return std::nullopt;
    }
    // Widens the result to the variant, so both instantiations return one type and can stand in
    // the same conditional expression in RunDesignCommand.
    return std::move(*spec);
}

// One "%.14E" line per value; false, with a message on `err`, when `out` failed.
// Formatted by the log's own routine, which writes "-NAN" on every system.
bool WriteWindowValues(std::span<const double> values, std::ostream& out, std::ostream& err) {
    for (const double value : values) {
        // The extra character holds the line feed put after the number. The line is written by its
        // length, so it needs no terminator.
        char line[kMaxFormattedNumber + 1];
        std::size_t length = FormatNumber(value, NumberLayout{'E', 14}, line);
        line[length++] = '\n';
        out.write(line, static_cast<std::streamsize>(length));
    }
    // Stream errors persist, so this one test also catches a write that failed earlier in the
    // loop.
    if (!out.flush()) {
        err << "Could not write the window values to standard output\n";
        return false;
    }
    return true;
}

}  // namespace

ExitStatus RunDesignCommand(const CliOptions& options, CliStreams io) {
    const std::optional<std::variant<RemezSpec, WindowSpec>> spec =
        options.specKind == SpecKind::kRemez ? ReadWithTargets(options, &ReadFirFile, io.err)
                                             : ReadWithTargets(options, &ReadWfirFile, io.err);
    if (!spec) {
        return kExitUsageOrFile;
    }
    // The length comes from the specification, not from the finished design, so too many phases
    // are refused before RunLoggedDesign touches the log.
    const std::size_t taps =
        std::holds_alternative<RemezSpec>(*spec)
            ? static_cast<std::size_t>(std::get<RemezSpec>(*spec).filterLength)
            : static_cast<std::size_t>(WindowTapCount(std::get<WindowSpec>(*spec)));
    if (const ExitStatus refused = RefusePhasesBeyondLength(options, taps, io.err);
        refused != kExitDesigned) {
        return refused;
    }
    StreamNotifier notifier(io.err);
    // The specification is copied into the request, because its sample rate is needed again for
    // --apply. The request keeps a pointer to the notifier, which therefore has to outlive the
    // run.
    const LoggedDesign run =
        RunLoggedDesign(CliDesignRequest(*spec, options, notifier), options.logPath, io);
    if (run.status != kExitDesigned) {
        return run.status;
    }
    const DesignPipelineOutcome& outcome = *run.outcome;
    const ExitStatus usable = ReportUnusable(outcome, io.err);
    if (options.windowValues && !WriteWindowValues(outcome.values, io.out, io.err)) {
        return kExitUsageOrFile;
    }
    // Unusable taps say all there is to say of the design.
    const ExitStatus converged =
        usable == kExitDesigned ? ReportNonConvergence(outcome, io.err) : kExitDesigned;
    // Reported before any file is written, so the verdict on the targets appears even when writing
    // then fails.
    const ExitStatus targets = ReportTargets(outcome, io.err);  // none for window values
    const ExitStatus files = WriteResponseFiles(options, outcome, io);
    if (files != kExitDesigned) {
        return files;
    }
    // Unusable taps still get their response files, but are neither exported nor applied to a
    // signal.
    if (usable != kExitDesigned) {
        return usable;
    }
    if (options.exportPath) {
        const ExitStatus exported =
            ExportDesign(*options.exportPath, *outcome.coefficients, options, io.err);
        if (exported != kExitDesigned) {
            return exported;
        }
    }
    if (options.applyInput) {
        const double rate = std::visit([](const auto& design) { return design.sampleRate; }, *spec);
        const ExitStatus applied =
            ApplyDesign(*outcome.coefficients, rate, options, io.err, io.errIsTerminal);
        if (applied != kExitDesigned) {
            return applied;
        }
    }
    // Missing convergence outranks a missed target: a design with both faults ends with 6, not 5,
    // though both messages were printed.
    return converged != kExitDesigned ? converged : targets;
}

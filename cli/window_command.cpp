/*
 * Carries a window design from its .wfir file to an exit status. The specification and its targets
 * are prepared first, the designer then computes and logs, and the result is checked, printed,
 * compared with the targets, written to files and exported. A stage that fails normally ends the
 * run with its own status. Two statuses are held back instead: that of the usability check until
 * the response files are written, and that of the targets until after the export.
 */
#include "window_command.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "export_run.h"
#include "report/number_format.h"
#include "response_output.h"
#include "spec/float_twin.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "spec_input.h"
#include "target_check.h"
#include "window/window_designer.h"

namespace {

// One "%.14E" line per value; false, with a message on `err`, when `out` failed.
// Formatted by the log's own routine, which writes "-NAN" on every system.
bool WriteWindowValues(const double* values, int count, std::ostream& out, std::ostream& err) {
    for (int i = 0; i < count; ++i) {
        char line[kMaxFormattedNumber + 1];
        // FormatNumber returns the length used, so the line is written by count and needs no
        // terminating null; the extra byte of the buffer holds the newline.
        std::size_t length = FormatNumber(values[i], NumberLayout{'E', 14}, line);
        line[length++] = '\n';
        out.write(line, static_cast<std::streamsize>(length));
    }
    // A write that failed earlier leaves the stream in a failed state, so this single test covers
    // the whole loop as well as the flush.
    if (!out.flush()) {
        err << "Could not write the window values to standard output\n";
        return false;
    }
    return true;
}

}  // namespace

ExitStatus RunWindowCommand(const CliOptions& options, CliStreams io) {
    std::optional<WindowSpec> spec = ReadSpecFile(options.specPath, &ReadWfirFile, io.err);
    // The window values are no filter: the targets are not checked with them.
    if (!spec || (!options.windowValues && !PrepareTargets(options.targets, *spec, io.err))) {
        return kExitUsageOrFile;
    }
    CWindowDesigner designer;
    PassSpecToDesigner(*spec, designer);
    designer.SetReturnWindow(options.windowValues);
    const DesignRun run = RunDesign(designer, options.logPath, options.bitWidth, io);
    if (run.status != kExitDesigned) {
        return run.status;
    }
    // Kept rather than returned at once, so that an unusable result can still be printed and
    // plotted; a failure to write those files takes precedence over it.
    const int count = WindowTapCount(*spec);
    // Window values are returned unquantized whatever the bit width.
    const ExitStatus status = options.windowValues
                                  ? CheckUsable(run.result, count, 0, "Window value", io.err)
                                  : CheckUsable(run.result, count, options.bitWidth, "Tap", io.err);
    if (options.windowValues && !WriteWindowValues(run.result, count, io.out, io.err)) {
        return kExitUsageOrFile;
    }
    const std::vector<double> floatTaps =
        options.floatDesign ? DesignFloatTwin(*spec) : std::vector<double>{};
    // An empty vector means that no float twin was asked for, and the check is then absent too.
    const std::optional<RequirementCheck> floatCheck =
        floatTaps.empty() ? std::nullopt : std::optional(CheckRequirements(*spec, floatTaps, 0));
    // With window values the default outcome stands in, so the later steps need no case of their
    // own. Otherwise the float check is passed by address and must outlive this call.
    const TargetOutcome targets =
        options.windowValues
            ? TargetOutcome{}
            : ReportTargets(
                  CheckRequirements(*spec, std::span(run.result, static_cast<size_t>(count)),
                                    options.bitWidth),
                  io.err, floatCheck ? &*floatCheck : nullptr);
    const ExitStatus files = WriteResponseFiles(options, run.result, spec->filterLength, count,
                                                targets.mask, io, floatTaps);
    if (files != kExitDesigned) {
        return files;
    }
    if (status != kExitDesigned) {
        return status;
    }
    // Reached only with usable values. Missed targets do not prevent the export, since their
    // status is returned after it.
    if (options.exportPath) {
        const ExitStatus exported = ExportWindowDesign(
            *options.exportPath, *spec, run.result, options.bitWidth, options.hdlInputBits, io.err);
        if (exported != kExitDesigned) {
            return exported;
        }
    }
    return targets.status;
}

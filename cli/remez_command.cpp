/*
 * Runs the equiripple design of one .fir file from reading to export. The spec is read and its
 * targets prepared before the designer gets it; the resulting taps are then checked, written as
 * response files and exported. A failed step ends the run with its own status, but two verdicts
 * are held back: that on the taps' use until the response files are written, and that on the
 * targets until the end.
 */
#include "remez_command.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "export_run.h"
#include "remez/equiripple_designer.h"
#include "response_output.h"
#include "spec/fir_file.h"
#include "spec/float_twin.h"
#include "spec/remez_spec_to_designer.h"
#include "spec_input.h"
#include "stream_notifier.h"
#include "target_check.h"

ExitStatus RunRemezCommand(const CliOptions& options, CliStreams io) {
    std::optional<RemezSpec> spec = ReadSpecFile(options.specPath, &ReadFirFile, io.err);
    if (!spec || !PrepareTargets(options.targets, *spec, io.err)) {
        return kExitUsageOrFile;
    }
    StreamNotifier notifier(io.err);
    const std::unique_ptr<CFirDesigner> designer =
        MakeEquirippleDesigner(options.alternate, notifier);
    PassSpecToDesigner(*spec, *designer);
    const DesignRun run = RunDesign(*designer, options.logPath, options.bitWidth, io);
    if (run.status != kExitDesigned) {
        return run.status;
    }
    const size_t taps = static_cast<size_t>(spec->filterLength);
    const ExitStatus usable =
        CheckUsable(run.result, spec->filterLength, options.bitWidth, "Tap", io.err);
    // Stays empty without options.floatDesign; an empty list then means no float check below.
    const std::vector<double> floatTaps =
        options.floatDesign ? DesignFloatTwin(*spec, options.alternate) : std::vector<double>{};
    // The float taps are checked at bit width 0, the designed ones at options.bitWidth.
    const std::optional<RequirementCheck> floatCheck =
        floatTaps.empty() ? std::nullopt : std::optional(CheckRequirements(*spec, floatTaps, 0));
    const TargetOutcome targets =
        ReportTargets(CheckRequirements(*spec, std::span(run.result, taps), options.bitWidth),
                      io.err, floatCheck ? &*floatCheck : nullptr);
    const ExitStatus files = WriteResponseFiles(options, run.result, spec->filterLength,
                                                spec->filterLength, targets.mask, io, floatTaps);
    if (files != kExitDesigned) {
        return files;
    }
    // Returned after the response files, so that unusable taps can still be examined there, but
    // before the export, which they must not reach.
    if (usable != kExitDesigned) {
        return usable;
    }
    if (options.exportPath) {
        const ExitStatus exported = ExportRemezDesign(
            *options.exportPath, *spec, run.result, options.bitWidth, options.hdlInputBits, io.err);
        if (exported != kExitDesigned) {
            return exported;
        }
    }
    // The targets' verdict holds back no file and decides the status once all before it has
    // succeeded.
    return targets.status;
}

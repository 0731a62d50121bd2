#include "cli/remez_command.h"

#include <memory>
#include <optional>

#include "cli/response_output.h"
#include "cli/export_run.h"
#include "cli/spec_input.h"
#include "cli/stream_notifier.h"
#include "dialogs/fir_file.h"
#include "dialogs/remez_request.h"
#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"

ExitStatus RunRemezCommand(const CliOptions& options, CliStreams io) {
    const std::optional<RemezSpec> spec = ReadSpecFile(options.specPath, &ReadFirFile, io.err);
    if (!spec) {
        return kExitUsageOrFile;
    }
    StreamNotifier notifier(io.err);
    std::unique_ptr<CFirDesigner> designer;
    if (options.alternate) {
        designer = std::make_unique<CRemezAltDesigner>(notifier);
    } else {
        designer = std::make_unique<CRemezDesigner>();
    }
    PassSpecToDesigner(*spec, *designer);
    const DesignRun run = RunDesign(*designer, options.logPath, options.bitWidth, io);
    if (run.status != kExitDesigned) {
        return run.status;
    }
    const ExitStatus finite = CheckFinite(run.result, spec->filterLength, "Tap", io.err);
    const ExitStatus files = WriteResponseFiles(options, run.result, spec->filterLength, io);
    if (files != kExitDesigned) {
        return files;
    }
    if (finite != kExitDesigned || !options.exportPath) {
        return finite;
    }
    return ExportRemezDesign(*options.exportPath, *spec, run.result, options.bitWidth, io.err);
}

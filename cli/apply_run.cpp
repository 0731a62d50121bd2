/*
 * Takes a finished design and filters a signal file with its taps: source, sink, filter, then
 * notes. A stage that fails prints its message and ends the run with the same status, while
 * clipped samples and a differing rate are only reported and leave the run successful.
 */
#include "apply_run.h"

#include <memory>
#include <ostream>

#include "audio/signal_files.h"
#include "signal/apply_filter.h"
#include "terminal_progress.h"

ExitStatus ApplyDesign(const ExportedDesign& design, double specSampleRate,
                       const CliOptions& options, std::ostream& err, bool errIsTerminal) {
    Result<std::unique_ptr<SignalSource>> source = OpenSignalFile(*options.applyInput);
    if (!source) {
        err << source.Message() << '\n';
        return kExitUsageOrFile;
    }
    SignalFormat format = (*source)->Format();
    // A rate of 0.0 means the source has none. It is replaced before CreateSignalFile, which
    // receives the format and so the rate; when the specification's rate is 0 as well, 0 is passed
    // on.
    if (format.sampleRate == 0.0) {
        format.sampleRate = specSampleRate;
    }
    Result<std::unique_ptr<SignalSink>> sink =
        CreateSignalFile(*options.applyOutput, format, options.outputFormat);
    if (!sink) {
        err << sink.Message() << '\n';
        return kExitUsageOrFile;
    }
    ApplyFilterRequest request;
    request.taps = design.taps;
    request.bitWidth = design.bitWidth;
    TerminalProgress progress(err, errIsTerminal);
    request.control = DesignControl(std::stop_token(), progress.Callback());
    const Result<ApplyFilterOutcome> applied = ApplyFilter(**source, **sink, request);
    // Comes before the result is tested, so the progress is ended on failure too, ahead of the
    // messages that go to the same stream.
    progress.Finish();
    if (!applied) {
        err << applied.Message() << '\n';
        return kExitUsageOrFile;
    }
    if (applied->saturated > 0) {
        err << applied->saturated << " samples saturated\n";
    }
    if (const std::string note = RateMismatchNote(applied->sampleRate, specSampleRate);
        !note.empty()) {
        err << *options.applyInput << ": " << note << '\n';
    }
    return kExitDesigned;
}

#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli_options.h"
#include "files/replacing_file.h"
#include "pipeline/design_pipeline.h"

// Exit statuses of tapforge-cli.
enum ExitStatus {
    kExitDesigned = 0,
    kExitRefused = 1,       // the designer refused the specification
    kExitUsageOrFile = 2,   // usage error, a file not read or written, an internal error
    kExitNotFinite = 3,     // designed, but some returned value is unusable (UnusableValueMessage)
    kExitNoLength = 4,      // no length up to 65536 (512 with --engine classic;
                            // --minimum-length) or bit width up to 32 (--minimum-bitwidth)
                            // meets the targets
    kExitTargetMissed = 5,  // designed, but the design misses a target of its specification
    kExitNotConverged = 6,  // designed, but the equiripple exchange did not converge
};

struct CliStreams {
    std::ostream& out;  // standard output: the log without --log, window values
    std::ostream& err;  // standard error: every message
    // Whether `err` is a terminal: the long designer's progress is shown there.
    bool errIsTerminal = false;
};

// Where the design log goes: the --log file or standard output. The file is
// replaced only once the whole log is written (see ReplacingFile), so another
// program reading it never sees half a log, and a run stopped or refused leaves
// the previous log as it was.
class LogDestination {
public:
    // logPath: the --log file, none for standard output (`standardOutput`).
    LogDestination(const std::optional<std::string>& logPath, std::ostream& standardOutput);

    // False, with the message on `err`, when the file cannot be opened.
    bool Open(std::ostream& err);
    std::ostream& Stream() { return file_ ? file_->Stream() : standardOutput_; }
    // Puts the complete log in place (or flushes standard output); false, with a
    // message on `err`, when a write failed.
    bool Close(std::ostream& err);

private:
    const std::optional<std::string>& logPath_;
    std::ostream& standardOutput_;
    std::optional<ReplacingFile> file_;
};

// The pipeline's request for the design of `spec` as the options ask it: the
// designer of a .fir (--engine, --alternate; without them
// AutomaticEquirippleMethod of its length), taps or window values
// (--window-values), the bit width, the float twin (--float) and the zeros
// when --plot draws them. The designer's notices go to `notifier` as they
// come; no log yet.
DesignPipelineRequest CliDesignRequest(std::variant<RemezSpec, WindowSpec> spec,
                                       const CliOptions& options, DesignNotifier& notifier);

// A design run with its log: the exit status so far and, once designed, what
// the pipeline made of it.
struct LoggedDesign {
    ExitStatus status = kExitDesigned;
    std::optional<DesignPipelineOutcome> outcome;  // when designed
};

// Validates request.design first (the designer's message alone on io.err and
// kExitRefused when refused, the log untouched), then opens the log of
// `logPath` (standard output without one), runs the pipeline with its log there
// and puts the log in place. The long designer's passes are shown on io.err
// while it runs when that is a terminal (TerminalProgress); nothing is shown
// for a least-squares design. kExitUsageOrFile,
// with the message on io.err, when the log cannot be opened or written.
LoggedDesign RunLoggedDesign(DesignPipelineRequest request,
                             const std::optional<std::string>& logPath, CliStreams io);

// kExitDesigned when the outcome's values are all usable; otherwise
// kExitNotFinite with its message ("Tap 12 of 35 ...") on `err`.
ExitStatus ReportUnusable(const DesignPipelineOutcome& outcome, std::ostream& err);

// kExitDesigned when the design converged (window designs always do);
// otherwise kExitNotConverged with its NonConvergenceMessage ("Design did not
// converge: DESIGNER, P passes, deviation D", and ", q Q" for the long
// designer) on `err`. The commands report it only for usable taps
// (kExitNotFinite wins and says enough).
ExitStatus ReportNonConvergence(const DesignPipelineOutcome& outcome, std::ostream& err);

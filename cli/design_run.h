#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "files/replacing_file.h"
#include "report/design_log.h"

// Exit statuses of tapforge-cli.
enum ExitStatus {
    kExitDesigned = 0,
    kExitRefused = 1,       // Validate refused the specification
    kExitUsageOrFile = 2,   // usage error, unreadable SPECFILE, unwritable log, non-finite number
    kExitNotFinite = 3,     // designed, but some returned value is unusable (UnusableValueMessage)
    kExitNoLength = 4,      // no length up to 512 (--minimum-length) or bit width up to 32
                            // (--minimum-bitwidth) meets the targets
    kExitTargetMissed = 5,  // designed, but the design misses a target of its specification
};

struct CliStreams {
    std::ostream& out;  // standard output: the log without --log, window values
    std::ostream& err;  // standard error: every message
};

// Where the design log goes: the --log file or standard output. The file is
// replaced only once the whole log is written (see ReplacingFile), so another
// program reading it never sees half a log, and a run stopped or refused leaves
// the previous log as it was. Opened only once the specification has passed
// Validate.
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

// The outcome of RunDesign: the exit status so far and, once designed, the
// designer's result array (owned by the designer).
struct DesignRun {
    ExitStatus status;
    const double* result = nullptr;
};

// Validates a designer filled with its specification (message alone on `err` and
// kExitRefused when refused), opens the log, runs Design with `bitWidth` (0..32)
// and closes the log. Works for CFirDesigner and CWindowDesigner alike.
template <class Designer>
DesignRun RunDesign(Designer& designer, const std::optional<std::string>& logPath, int bitWidth,
                    CliStreams io) {
    if (!designer.Validate(true)) {
        io.err << designer.GetErrorText() << '\n';
        return {kExitRefused};
    }
    LogDestination destination(logPath, io.out);
    if (!destination.Open(io.err)) {
        return {kExitUsageOrFile};
    }
    DesignLog log(destination.Stream());
    const double* result = designer.Design(log, bitWidth);
    if (!destination.Close(io.err)) {
        return {kExitUsageOrFile, result};
    }
    return {kExitDesigned, result};
}

// kExitDesigned when values[0..count-1] are all usable (UnusableValueMessage, with
// the bit width they were designed at, 0 for unquantized values); otherwise
// kExitNotFinite with a message on `err` naming the first other value
// ("Tap 12 of 35 ...", with `what` = "Tap").
ExitStatus CheckUsable(const double* values, int count, int bitWidth, const char* what,
                       std::ostream& err);

#include "design_run.h"

#include <ostream>
#include <span>

#include "report/unusable_values.h"

LogDestination::LogDestination(const std::optional<std::string>& logPath,
                               std::ostream& standardOutput)
    : logPath_(logPath), standardOutput_(standardOutput) {}

bool LogDestination::Open(std::ostream& err) {
    if (!logPath_) {
        return true;
    }
    file_.emplace(*logPath_);
    if (!file_->Open()) {
        file_.reset();
        err << "Cannot open Logfile - Change Settings: " << *logPath_ << '\n';
        return false;
    }
    return true;
}

bool LogDestination::Close(std::ostream& err) {
    bool written = false;
    if (file_) {
        written = file_->Commit();
    } else {
        standardOutput_.flush();
        written = static_cast<bool>(standardOutput_);
    }
    if (!written) {
        err << "Could not write the design log to "
            << (logPath_ ? *logPath_ : std::string("standard output")) << '\n';
    }
    return written;
}

ExitStatus CheckUsable(const double* values, int count, int bitWidth, const char* what,
                       std::ostream& err) {
    const std::string message =
        UnusableValueMessage(std::span(values, static_cast<size_t>(count)), bitWidth, what);
    if (message.empty()) {
        return kExitDesigned;
    }
    err << message << '\n';
    return kExitNotFinite;
}

#include "cli/design_run.h"

#include <cmath>
#include <ostream>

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

ExitStatus CheckFinite(const double* values, int count, const char* what, std::ostream& err) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            err << what << ' ' << i + 1 << " of " << count << " is not a finite number ("
                << values[i] << ")\n";
            return kExitNotFinite;
        }
    }
    return kExitDesigned;
}

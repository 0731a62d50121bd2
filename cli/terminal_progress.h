#pragma once

#include <cstddef>
#include <ostream>

#include "base/design_control.h"

// The long designer's progress on one line of standard error while it runs,
// for a user watching a terminal: "Long design: pass P, q Q", Q the relative
// spread of the extremal errors as "%.4E"; a signal's filtering as
// "Filtering: P %" (or "Filtering: K thousand frames" when its length is not
// known). Each step overwrites the line
// (carriage return) and the line ended by a line feed when the design is done.
// Nothing is written where standard error is no terminal (a file, a pipe), so
// that what scripts read stays as it is.
class TerminalProgress {
public:
    // terminal: whether `err` is a terminal; nothing is written otherwise.
    TerminalProgress(std::ostream& err, bool terminal) : err_(err), terminal_(terminal) {}
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // The callback for the long designer's control; it refers to this object,
    // which must outlive the design. Only exchange passes and a signal's
    // filtering are shown.
    ProgressCallback Callback();
    // Ends the line with a line feed when one was written.
    void Finish();

private:
    void Show(const DesignProgress& progress);

    std::ostream& err_;
    bool terminal_;
    std::size_t shownWidth_ = 0;  // columns of the line shown, 0 when none is
};

/*
 * Shows progress as a single terminal line that is rewritten in place. Callback passes each step
 * to Show, which formats it, pads it over the previous text and records its width; Finish reads
 * that width to tell whether a line is still open.
 */
#include "terminal_progress.h"

#include <cmath>
#include <cstdio>
#include <string>

ProgressCallback TerminalProgress::Callback() {
    return [this](const DesignProgress& progress) { Show(progress); };
}

void TerminalProgress::Show(const DesignProgress& progress) {
    if (!terminal_ || (progress.stage != DesignStage::kExchange &&
                       progress.stage != DesignStage::kSignalFilter)) {
        return;
    }
    char text[64];
    if (progress.stage == DesignStage::kSignalFilter) {
        if (progress.total > 0) {
            std::snprintf(text, sizeof text, "Filtering: %d %%",
                          100 * progress.done / progress.total);
        } else {
            std::snprintf(text, sizeof text, "Filtering: %d thousand frames", progress.done);
        }
    } else if (std::isnan(progress.spread)) {
        std::snprintf(text, sizeof text, "Long design: pass %d", progress.done);
    } else {
        std::snprintf(text, sizeof text, "Long design: pass %d, q %.4E", progress.done,
                      progress.spread);
    }
    std::string line = text;
    const std::size_t width = line.size();
    // A 34-column "Long design: pass 12, q 1.2345E-03" followed by the 14-column "Filtering: 5 %"
    // needs 20 spaces, or its tail would stay visible.
    if (width < shownWidth_) {
        line.append(shownWidth_ - width, ' ');  // clears the end of a longer line
    }
    err_ << '\r' << line << std::flush;
    // The width is taken without the padding, since blanks need no clearing later.
    shownWidth_ = width;
}

void TerminalProgress::Finish() {
    if (shownWidth_ > 0) {
        err_ << '\n' << std::flush;
        // With the width back at 0, a second Finish writes nothing.
        shownWidth_ = 0;
    }
}

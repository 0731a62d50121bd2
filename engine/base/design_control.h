#pragma once

#include <functional>
#include <limits>
#include <stop_token>
#include <utility>

// How the caller of a design or a search steers it while it runs: a stop token
// it may request a stop on from any thread, and a callback that hears how far
// the work has come. A stop is looked at between steps (an exchange pass, a
// candidate length or bit width, a block of a signal), so a stopped routine returns within one
// step; it then fails with kStoppedMessage and has written nothing of its report.

// The message of a design or search that stopped on request.
inline constexpr const char* kStoppedMessage = "stopped";

// The work a progress report is about.
enum class DesignStage {
    kExchange,        // an equiripple designer's exchange passes
    kWindowDesign,    // the window designer's steps (window, response measurement)
    kLengthSearch,    // the designs of a search for the shortest length
    kBitWidthSearch,  // the bit widths a search for the fewest bits checks
    kSignalFilter,    // the frames of a signal run through a filter
};

// How far a stage has come: `done` steps of at most `total` (a pass limit, the
// lengths or bit widths of a range), 0 <= done <= total, total >= 1; a signal
// whose length is not known has total 0 (done then only grows). The long
// designer's exchange also says the relative spread of its extremal errors,
// (max - min) / max, after pass `done`; NaN for every other stage and designer.
struct DesignProgress {
    DesignStage stage;
    int done;
    int total;
    double spread = std::numeric_limits<double>::quiet_NaN();
};

// Called on the thread that designs, between steps; it must return quickly
// and must not call back into the design.
using ProgressCallback = std::function<void(const DesignProgress&)>;

class DesignControl {
public:
    // No stop possible and nobody told of progress.
    DesignControl() = default;
    // Implicit, so that a stop token alone steers a routine.
    DesignControl(std::stop_token stop, ProgressCallback progress = {})
        : stop_(std::move(stop)), progress_(std::move(progress)) {}

    bool StopRequested() const { return stop_.stop_requested(); }
    const std::stop_token& StopToken() const { return stop_; }

    // Tells the callback, when there is one, that `stage` has done `done` of
    // `total` (and, for the long designer, its spread).
    void Report(DesignStage stage, int done, int total,
                double spread = std::numeric_limits<double>::quiet_NaN()) const {
        if (progress_) {
            progress_(DesignProgress{stage, done, total, spread});
        }
    }

private:
    std::stop_token stop_;
    ProgressCallback progress_;
};

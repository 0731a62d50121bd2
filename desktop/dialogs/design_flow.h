#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stop_token>

#include "base/design_control.h"
#include "dialogs/design_dialog_host.h"
#include "length/requirement_check.h"
#include "pipeline/design_pipeline.h"

class CTemplateDlg;
class DesignNotifier;

// One design request of a dialog, owned by value, so that it can run on the
// worker while the dialog goes on, and go on after its request has been
// stopped and forgotten.
struct DesignJob {
    // The engine's request; the flow that runs it sets its log and its stop.
    DesignPipelineRequest request;
    // Hears the designer's and the transform's notices, on the worker.
    std::shared_ptr<DesignNotifier> notifier;
    // Hears how far the design has come, on the worker; may be empty.
    ProgressCallback progress;
};

// Runs `job` on the calling thread with `log` as its report's stream (nullptr:
// formatted and dropped) and a stop requested on `stop` (RunDesignPipeline):
// the outcome, or the designer's message, or kStoppedMessage.
Result<DesignPipelineOutcome> RunDesignJob(const DesignJob& job, std::ostream* log,
                                           std::stop_token stop);

// What the display is shown of `computed`: kDisplayBins bins of the response
// (magnitude in dB and phase, frequency mode), or the values of a sequence
// (magnitude, linear, mode "Undefined"). The pointers point into `computed`.
DesignResult DesignResultOf(const DesignPipelineOutcome& computed);

// Where a request's result goes once computed: the host's display, or the
// plot beside a live dialog.
using ShowDesign = std::function<void(DesignPipelineOutcome)>;

// What a request found out: the design's check and the float twin's (with
// targets); nothing when it stopped.
struct DesignFlowOutcome {
    // The dialog was closed, or the progress window's Cancel pressed, first:
    // nothing written or shown.
    bool stopped = false;
    std::optional<RequirementCheck> check;
    std::optional<RequirementCheck> floatCheck;
    bool converged = true;  // false: the equiripple design did not converge
};

// The steps of a design request after the designer has accepted the
// specification, the same for every request of both design dialogs:
//   - the design log is opened at the host's log file path; when it cannot be,
//     "Cannot open Logfile - Change Settings" and the report goes to standard
//     output (where nobody sees it) while the request goes on;
//   - with the progress window up and `dialog` taking no input but its close,
//     the job runs on the worker (RunDesignJob); the long designer's progress
//     window shows its passes, and its Cancel requests the stop on `stop`: the
//     flow then returns stopped, with the log file as it was and nothing shown;
//   - when `dialog` is closed meanwhile, the stop is requested on `stop` and
//     the flow returns at once, stopped: the job's result is dropped when it
//     comes, the log file stays as it was, and nothing is shown or said;
//   - the log replaces the old one only once it is complete; a failed write
//     leaves the old one and says "Could not write Logfile - Change Settings";
//   - values that are not all finite numbers are reported before the display,
//     and so are integer taps that do not fit the log's 64-bit integers;
//   - `show` gets the outcome (DesignResultOf says what the display shows of
//     it), and the check of the design and of its float twin are returned.
DesignFlowOutcome RunDesignFlow(CTemplateDlg& dialog, DesignDialogHost& host, std::stop_source stop,
                                const DesignJob& job, const ShowDesign& show);

// Messages of a request.
inline constexpr const char* kCannotOpenLogMessage = "Cannot open Logfile - Change Settings";
inline constexpr const char* kCannotWriteLogMessage = "Could not write Logfile - Change Settings";
inline constexpr const char* kNotFiniteMessage =
    "The design produced taps that are not finite numbers; see the design log.";
// %1: UnusableValueMessage's line, e.g. "Tap 3 of 35 does not fit a 64-bit integer (1e+100)".
inline constexpr const char* kUnusableTapsMessage =
    "The design produced integer taps that cannot be used: %1. See the design log.";

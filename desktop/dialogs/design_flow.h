#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "dialogs/design_dialog_host.h"
#include "export/coefficient_export.h"
#include "length/requirement_check.h"
#include "plot/plot_mask.h"
#include "plot/viewed_design.h"

class CTemplateDlg;
class DesignLog;
class DesignNotifier;

// What a request shows: the filter's frequency response (the taps transformed),
// or the values themselves as a sequence (the Window dialog's window request).
enum class DesignResultKind { kResponse, kSequence };

// What a request exports from the designer's array (its taps, as Design returned
// them); empty for a request that shows no filter.
using ExportOf = std::function<ExportedDesign(const double* values)>;

// What a request checks of the designer's array against the specification's
// targets; empty for a request that checks nothing.
using CheckOf = std::function<RequirementCheck(const double* values)>;

// What a request with integer taps designs beside them: the float twin of the
// design (spec/float_twin.h; empty when refused) and, with targets, its check
// against them at bit width 0. Empty `design`: the taps are no integers.
struct FloatTwinOf {
    int bitWidth = 0;  // the integer taps', 1 to 32
    std::function<std::vector<double>()> design;
    CheckOf check;
};

// One design request's computation, with everything it needs owned or captured
// by value, so that it can run on a worker thread while the dialog goes on, and
// go on after its request has been stopped and forgotten.
struct DesignJob {
    // Runs the designer (which the function owns) with the log and returns its
    // array: at least length + 1 values, living as long as the function. The
    // stop token is the request's: once a stop is requested nobody reads the
    // array, so the design may end early.
    std::function<const double*(DesignLog&, std::stop_token)> design;
    // Hears what the designer and the transform have to say (the designer was
    // made with it); shared with the function, which may outlive the request.
    std::shared_ptr<DesignNotifier> notifier;
    int length = 0;  // the dialog's filter length L, 3 to 512
    DesignResultKind kind = DesignResultKind::kResponse;
    ExportOf exportOf;  // empty: values that are no filter
    CheckOf checkOf;    // empty: nothing to check
    FloatTwinOf floatTwinOf;
    // Whether the exported taps' zeros are computed too: for a plot that shows
    // them, since for hundreds of taps they take longer than a paint should.
    bool withZeros = false;
};

// What a job computed, owned (DesignResultOf points into it).
struct ComputedDesign {
    DesignResultKind kind = DesignResultKind::kResponse;
    int length = 0;
    // A response: the 2048-point transform of the first length + 1 values; a
    // sequence: those values themselves (im all 0).
    std::vector<double> re, im;
    bool finite = true;    // false: some value is no finite number
    std::string unusable;  // why finite taps are still no filter (integers that do not fit)
    std::optional<ExportedDesign> coefficients;  // with exportOf, when the taps are usable
    std::optional<RequirementCheck> check;       // with checkOf
    std::optional<RequirementCheck> floatCheck;  // with the float twin and checkOf
    std::optional<PlotMask> mask;                // when the check has results
    std::vector<double> floatMagnitude;          // the float twin's, empty for none
    // GroupedZeros of the coefficients' taps, with withZeros and coefficients.
    std::optional<std::vector<ZeroGroup>> zeros;
};

// Computes a job, on any thread (it touches no widget): the design with `log`,
// the copy of its first length + 1 values and their transform, the export, the
// check with its mask, the float twin and the zeros the job asks for (see
// RunDesignFlow). The job's notifier hears what the transform has to say;
// `stop` goes to the design.
ComputedDesign ComputeDesign(const DesignJob& job, DesignLog& log, std::stop_token stop);

// What the display is shown of `computed`: 1024 bins of the response
// (magnitude in dB and phase, frequency mode), or the first `length` values
// (magnitude, linear, mode "Undefined"). The pointers point into `computed`.
DesignResult DesignResultOf(const ComputedDesign& computed);

// Where a request's result goes once computed: the host's display, or the
// plot beside a live dialog.
using ShowDesign = std::function<void(ComputedDesign)>;

// What a request found out: the design's check (with `checkOf`, see below) and
// the float twin's (with a FloatTwinOf and targets); nothing when it stopped.
struct DesignFlowOutcome {
    bool stopped = false;  // the dialog was closed first: nothing written or shown
    std::optional<RequirementCheck> check;
    std::optional<RequirementCheck> floatCheck;
};

// The steps of a design request after the designer has accepted the
// specification, the same for every request of both design dialogs:
//   - the design log is opened at the host's log file path; when it cannot be,
//     "Cannot open Logfile - Change Settings" and the report goes to standard
//     output (where nobody sees it) while the request goes on;
//   - with the progress window up and `dialog` taking no input but its close,
//     the job runs on the worker (ComputeDesign): its design's first length + 1
//     values are copied, and for a response transformed by a 2048-point FFT;
//   - when `dialog` is closed meanwhile, the stop is requested on `stop` and
//     the flow returns at once, stopped: the job's result is dropped when it
//     comes, the log file stays as it was, and nothing is shown or said;
//   - the log replaces the old one only once it is complete; a failed write
//     leaves the old one and says "Could not write Logfile - Change Settings";
//   - values that are not all finite numbers are reported before the display,
//     and so are integer taps that do not fit the log's 64-bit integers (with
//     `exportOf`, which knows the bit width);
//   - `show` gets the result (DesignResultOf says what the display shows of it);
//   - with the result go the design's coefficients for export, when
//     `exportOf` is given: it turns the designer's array into the exported
//     design (on the worker thread, while the array lives). A design whose taps
//     are not all usable (UnusableValueMessage at the exported bit width) has
//     none;
//   - with `withZeros` and coefficients, their taps' zeros go with them (on
//     the worker thread), for the plot window's Zeros view;
//   - with `checkOf`, the design is measured against its targets (on the worker
//     thread, while the array lives); when the check has results the display
//     gets their mask and verdict, and the check is returned;
//   - with `floatTwinOf` and a response, the float twin is designed too (on the
//     worker thread, without log or notices): the display gets its magnitude
//     (FloatTraceMagnitude at the bit width) to offer beside the integer taps',
//     and with targets its check is returned and the verdict gives its figure
//     (RequirementCheck::VerdictBesideFloat).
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

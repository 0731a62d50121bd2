/*
 * Runs one design together with its log. CliDesignRequest turns the options into a request without
 * a log; RunLoggedDesign validates it, opens the destination, lends its stream to the pipeline and
 * closes it only after success. The two report functions turn defects of the outcome into a
 * message and a status, and leave it to the caller to rank them.
 */
#include "design_run.h"

#include <ostream>
#include <utility>

#include "remez/non_convergence_message.h"
#include "terminal_progress.h"

// Keeps references only, so both arguments must outlive the object. A plain string passed as the
// path would become a temporary optional that is gone after the declaration.
LogDestination::LogDestination(const std::optional<std::string>& logPath,
                               std::ostream& standardOutput)
    : logPath_(logPath), standardOutput_(standardOutput) {}

bool LogDestination::Open(std::ostream& err) {
    if (!logPath_) {
        return true;
    }
    file_.emplace(*logPath_);
    if (!file_->Open()) {
        // An empty file_ is what Stream() and Close() take as standard output, so without the
        // reset they would go on using a file that never opened.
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
        // Buffered text may fail only when it is flushed, so the state is read afterwards; it also
        // remembers failures of earlier writes.
        standardOutput_.flush();
        written = static_cast<bool>(standardOutput_);
    }
    if (!written) {
        err << "Could not write the design log to "
            << (logPath_ ? *logPath_ : std::string("standard output")) << '\n';
    }
    return written;
}

DesignPipelineRequest CliDesignRequest(std::variant<RemezSpec, WindowSpec> spec,
                                       const CliOptions& options, DesignNotifier& notifier) {
    DesignPipelineRequest request;
    // remez points into spec, so the length has to be read before spec is moved into the request
    // below. For a window specification the method keeps its default.
    if (const RemezSpec* remez = std::get_if<RemezSpec>(&spec)) {
        request.design.method =
            options.engine.value_or(AutomaticEquirippleMethod(DesignedTapCount(*remez)));
    }
    request.design.spec = std::move(spec);
    request.design.output =
        options.windowValues ? WindowOutput::kWindowValues : WindowOutput::kTaps;
    request.design.bitWidth = options.bitWidth;
    request.design.notifier = &notifier;
    request.floatTwin = options.floatDesign;
    request.zeros = options.plotPath && options.view == PlotView::kZeros;
    return request;
}

LoggedDesign RunLoggedDesign(DesignPipelineRequest request,
                             const std::optional<std::string>& logPath, CliStreams io) {
    if (const Result<void> valid = ValidateDesign(request.design); !valid) {
        io.err << valid.Message() << '\n';
        return {kExitRefused, std::nullopt};
    }
    LogDestination destination(logPath, io.out);
    if (!destination.Open(io.err)) {
        return {kExitUsageOrFile, std::nullopt};
    }
    // The stream belongs to the local destination, so this pointer is good only during this call.
    // The request is a copy, and the caller's own is not changed.
    request.design.log = &destination.Stream();
    TerminalProgress progress(io.err, io.errIsTerminal);
    // The long exchange's passes; a least-squares solve's iterations are no passes.
    const RemezSpec* remez = std::get_if<RemezSpec>(&request.design.spec);
    // The specification's method is tested as well, because CliDesignRequest sets an equiripple
    // engine for every .fir, even a least-squares one.
    if (remez != nullptr && remez->method == DesignMethod::kEquiripple &&
        request.design.method == EquirippleMethod::kLong) {
        request.design.control = DesignControl(std::stop_token(), progress.Callback());
    }
    Result<DesignPipelineOutcome> outcome = RunDesignPipeline(request);
    progress.Finish();
    if (!outcome) {  // not after a validation that passed, unless the engine changes
        io.err << outcome.Message() << '\n';
        // Returns without Close, so the log file is not committed and the previous one stays in
        // place.
        return {kExitRefused, std::nullopt};
    }
    if (!destination.Close(io.err)) {
        return {kExitUsageOrFile, std::nullopt};
    }
    return {kExitDesigned, std::move(outcome).Value()};
}

ExitStatus ReportUnusable(const DesignPipelineOutcome& outcome, std::ostream& err) {
    // The text doubles as the flag: empty means that no value was found unusable.
    if (outcome.unusable.empty()) {
        return kExitDesigned;
    }
    err << outcome.unusable << '\n';
    return kExitNotFinite;
}

ExitStatus ReportNonConvergence(const DesignPipelineOutcome& outcome, std::ostream& err) {
    if (!outcome.nonConvergence) {
        return kExitDesigned;
    }
    err << NonConvergenceMessage(*outcome.nonConvergence) << '\n';
    return kExitNotConverged;
}

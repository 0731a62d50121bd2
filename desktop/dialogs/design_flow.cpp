#include "dialogs/design_flow.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPointer>

#include <iostream>
#include <memory>
#include <utility>
#include <variant>

#include "dialogs/calc_progress_dlg.h"
#include "dialogs/design_dialog_host.h"
#include "files/replacing_file.h"
#include "ui/design_worker.h"
#include "ui/message_box.h"

namespace {

// A response: its magnitude in decibels and its phase over the frequency.
constexpr DisplayLook kResponseLook{DisplayKind::kAbsolute, AxisScale::kLogarithmic,
                                    DisplayKind::kPhase, AxisScale::kLinear,
                                    GlobalMode::kFrequencyDomain};
// A plain sequence (the window's values): one linear channel over the index.
constexpr DisplayLook kSequenceLook{DisplayKind::kAbsolute, AxisScale::kLinear, DisplayKind::kNone,
                                    AxisScale::kLinear, GlobalMode::kUndefined};

// Whether `job` runs the long designer, whose window shows its passes and can stop it.
bool DesignsLong(const DesignJob& job) {
    return std::holds_alternative<RemezSpec>(job.request.design.spec) &&
           job.request.design.method == EquirippleMethod::kLong;
}

// `job` with its progress also shown in `window`: each report (on the worker)
// reaches the window on the user interface thread, unless it has gone by then,
// and then what heard the job's progress before.
DesignJob ShowingProgressIn(CCalcProgressDlg& window, DesignJob job) {
    job.progress = [window = QPointer<CCalcProgressDlg>(&window),
                    heard = std::move(job.progress)](const DesignProgress& progress) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [window, progress] {
                if (window != nullptr) {
                    window->ShowProgress(progress);
                }
            },
            Qt::QueuedConnection);
        if (heard) {
            heard(progress);
        }
    };
    return job;
}

}  // namespace

Result<DesignPipelineOutcome> RunDesignJob(const DesignJob& job, std::ostream* log,
                                           std::stop_token stop) {
    DesignPipelineRequest request = job.request;
    request.design.log = log;
    request.design.notifier = job.notifier.get();
    request.design.control = DesignControl(std::move(stop), job.progress);
    return RunDesignPipeline(request);
}

DesignResult DesignResultOf(const DesignPipelineOutcome& computed) {
    const ExportedDesign* exported = computed.coefficients ? &*computed.coefficients : nullptr;
    const PlotMask* mask = computed.mask ? &*computed.mask : nullptr;
    const std::vector<double>* floatMagnitude =
        computed.floatMagnitude.empty() ? nullptr : &computed.floatMagnitude;
    const std::vector<ZeroGroup>* zeros = computed.zeros ? &*computed.zeros : nullptr;
    const ShownSeries& shown = computed.shown;
    if (shown.kind == SeriesKind::kResponse) {
        return {shown.re.data(), shown.im.data(), shown.pointCount,   kResponseLook, exported, mask,
                floatMagnitude,  zeros,           computed.sampleRate};
    }
    return {shown.re.data(),  shown.im.data(),
            shown.pointCount, kSequenceLook,
            exported,         mask,
            nullptr,          zeros};
}

DesignFlowOutcome RunDesignFlow(CTemplateDlg& dialog, DesignDialogHost& host, std::stop_source stop,
                                const DesignJob& job, const ShowDesign& show) {
    // The file goes with the job: a stopped job may still run after the flow
    // has returned, and its file is then never committed.
    auto logFile =
        std::make_shared<ReplacingFile>(QFile::encodeName(host.LogFilePath()).toStdString());
    const bool logOpened = logFile->Open();
    if (!logOpened) {
        ShowMessage(QString::fromLatin1(kCannotOpenLogMessage), &dialog);
    }
    std::ostream* log = logOpened ? &logFile->Stream() : &std::cout;

    // Cancel asks the long designer to stop, between its passes.
    const bool designsLong = DesignsLong(job);
    const std::unique_ptr<CCalcProgressDlg> progress =
        designsLong ? std::make_unique<CCalcProgressDlg>(
                          stop, CCalcProgressDlg::Cancellable::kLongDesign, &dialog)
                    : std::make_unique<CCalcProgressDlg>();
    progress->ShowModeless();
    progress->StartAnimation();
    std::optional<Result<DesignPipelineOutcome>> computed = RunWhileCallerWaits(
        dialog, stop,
        [job = designsLong ? ShowingProgressIn(*progress, job) : job, logFile,
         log](std::stop_token token) { return RunDesignJob(job, log, std::move(token)); });
    if (!computed) {
        return {true, std::nullopt, std::nullopt};
    }
    progress->Finish(kIdOk);
    if (!*computed) {
        if (stop.stop_requested()) {
            // Cancelled: the log was never committed, so it stays as it was.
            return {true, std::nullopt, std::nullopt};
        }
        // Refused after all (the dialog validated it first): the log stays.
        ShowMessage(QString::fromStdString(computed->Message()), &dialog);
        return {false, std::nullopt, std::nullopt};
    }
    DesignPipelineOutcome& outcome = computed->Value();
    if (logOpened && !logFile->Commit()) {
        ShowMessage(QString::fromLatin1(kCannotWriteLogMessage), &dialog);
    }
    if (!outcome.finite) {
        ShowMessage(QString::fromLatin1(kNotFiniteMessage), &dialog);
    } else if (!outcome.unusable.empty()) {
        ShowMessage(
            QString::fromLatin1(kUnusableTapsMessage).arg(QString::fromStdString(outcome.unusable)),
            &dialog);
    }
    DesignFlowOutcome found{false, outcome.check, outcome.floatCheck,
                            !outcome.nonConvergence.has_value()};
    show(std::move(outcome));
    return found;
}

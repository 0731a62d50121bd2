#include "dialogs/design_flow.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

#include "analysis/display_transform.h"
#include "analysis/fft.h"
#include "analysis/float_trace.h"
#include "dialogs/calc_progress_dlg.h"
#include "dialogs/design_dialog_host.h"
#include "dialogs/design_worker.h"
#include "files/replacing_file.h"
#include "length/requirement_mask.h"
#include "report/design_log.h"
#include "report/unusable_values.h"
#include "ui/message_box.h"

namespace {

// The display dialog's codes: DisplayKind, y scale, GlobalMode.
constexpr int kAbsolute = 0;
constexpr int kPhase = 3;
constexpr int kNone = 5;
constexpr int kLinear = 0;
constexpr int kDecibels = 1;
constexpr int kFrequencyDomain = 0;
constexpr int kUndefined = 2;

}  // namespace

ComputedDesign ComputeDesign(const DesignJob& job, DesignLog& log, DesignNotifier& notifier) {
    ComputedDesign computed;
    computed.kind = job.kind;
    computed.length = job.length;
    const bool response = job.kind == DesignResultKind::kResponse;
    const int copied = job.length + 1;
    computed.re.assign(response ? kDisplayTransformPoints : copied, 0.0);
    computed.im.assign(computed.re.size(), 0.0);
    const double* values = job.design(log);
    std::copy_n(values, copied, computed.re.begin());
    computed.finite = std::all_of(computed.re.begin(), computed.re.begin() + copied,
                                  [](double v) { return std::isfinite(v); });
    if (job.exportOf) {
        computed.coefficients = job.exportOf(values);
        const std::vector<double>& taps = computed.coefficients->taps;
        computed.unusable = UnusableValueMessage(taps, computed.coefficients->bitWidth, "Tap");
        if (!computed.unusable.empty()) {
            computed.coefficients.reset();
        } else if (job.withZeros) {
            computed.zeros = GroupedZeros(taps);
        }
    }
    if (job.checkOf) {
        computed.check = job.checkOf(values);
    }
    if (response) {
        CFft fft(notifier);
        fft.Transform(computed.re.data(), computed.im.data(), kDisplayTransformPoints,
                      kDisplayTransformOrder, 0);
    }
    if (response && job.floatTwinOf.design) {
        const std::vector<double> twin = job.floatTwinOf.design();
        if (!twin.empty()) {
            computed.floatMagnitude =
                FloatTraceMagnitude(twin, job.floatTwinOf.bitWidth, kDisplayBins, notifier);
            if (job.floatTwinOf.check) {
                computed.floatCheck = job.floatTwinOf.check(twin.data());
            }
        }
    }
    if (computed.check && !computed.check->results.empty()) {
        computed.mask = RequirementMask(*computed.check);
        if (computed.floatCheck) {
            computed.mask->verdict = computed.check->VerdictBesideFloat(*computed.floatCheck);
        }
    }
    return computed;
}

DesignResult DesignResultOf(const ComputedDesign& computed) {
    const ExportedDesign* exported = computed.coefficients ? &*computed.coefficients : nullptr;
    const PlotMask* mask = computed.mask ? &*computed.mask : nullptr;
    const std::vector<double>* floatMagnitude =
        computed.floatMagnitude.empty() ? nullptr : &computed.floatMagnitude;
    const std::vector<ZeroGroup>* zeros = computed.zeros ? &*computed.zeros : nullptr;
    if (computed.kind == DesignResultKind::kResponse) {
        return {computed.re.data(),
                computed.im.data(),
                kDisplayBins,
                kAbsolute,
                kDecibels,
                kPhase,
                kLinear,
                kFrequencyDomain,
                exported,
                mask,
                floatMagnitude,
                zeros};
    }
    return {computed.re.data(),
            computed.im.data(),
            computed.length,
            kAbsolute,
            kLinear,
            kNone,
            kLinear,
            kUndefined,
            exported,
            mask,
            nullptr,
            zeros};
}

DesignFlowOutcome RunDesignFlow(CTemplateDlg& dialog, DesignDialogHost& host, DesignWorker& runner,
                                const DesignJob& job, const ShowDesign& show) {
    ReplacingFile logFile(QFile::encodeName(host.LogFilePath()).toStdString());
    const bool logOpened = logFile.Open();
    if (!logOpened) {
        ShowMessage(QString::fromLatin1(kCannotOpenLogMessage), &dialog);
    }
    DesignLog log(logOpened ? logFile.Stream() : std::cout);

    CCalcProgressDlg progress;
    progress.ShowModeless();
    progress.StartAnimation();
    ComputedDesign computed = runner.Run([&] { return ComputeDesign(job, log, runner); });
    const bool logWritten = !logOpened || logFile.Commit();
    progress.Finish(kIdOk);

    if (!logWritten) {
        ShowMessage(QString::fromLatin1(kCannotWriteLogMessage), &dialog);
    }
    if (!computed.finite) {
        ShowMessage(QString::fromLatin1(kNotFiniteMessage), &dialog);
    } else if (!computed.unusable.empty()) {
        ShowMessage(QString::fromLatin1(kUnusableTapsMessage)
                        .arg(QString::fromStdString(computed.unusable)),
                    &dialog);
    }
    DesignFlowOutcome outcome{computed.check, computed.floatCheck};
    show(std::move(computed));
    return outcome;
}

#include "dialogs/design_flow.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <vector>

#include "dialogs/calc_progress_dlg.h"
#include "dialogs/design_dialog_host.h"
#include "dialogs/design_worker.h"
#include "response/fft.h"
#include "response/float_trace.h"
#include "length/requirement_mask.h"
#include "report/design_log.h"
#include "report/replacing_file.h"
#include "report/unusable_values.h"
#include "ui/message_box.h"

namespace {

// The response is sampled at k / 2048 of the sampling rate; bins 0 to 1023
// cover 0 up to just below half of it.
constexpr int kTransformPoints = 2048;
constexpr int kTransformOrder = 11;
constexpr int kShownBins = kTransformPoints / 2;

// The display dialog's codes: DisplayKind, y scale, GlobalMode.
constexpr int kAbsolute = 0;
constexpr int kPhase = 3;
constexpr int kNone = 5;
constexpr int kLinear = 0;
constexpr int kDecibels = 1;
constexpr int kFrequencyDomain = 0;
constexpr int kUndefined = 2;

}  // namespace

DesignFlowOutcome RunDesignFlow(CTemplateDlg& dialog, DesignDialogHost& host,
                                DesignWorker& runner,
                                const std::function<const double*(DesignLog&)>& design,
                                int length, DesignResultKind kind, const ExportOf& exportOf,
                                const CheckOf& checkOf, const FloatTwinOf& floatTwinOf) {
    ReplacingFile logFile(QFile::encodeName(host.LogFilePath()).toStdString());
    const bool logOpened = logFile.Open();
    if (!logOpened) {
        ShowMessage(QString::fromLatin1(kCannotOpenLogMessage), &dialog);
    }
    DesignLog log(logOpened ? logFile.Stream() : std::cout);

    CCalcProgressDlg progress;
    progress.ShowModeless();
    progress.StartAnimation();

    const bool response = kind == DesignResultKind::kResponse;
    const int copied = length + 1;
    std::vector<double> re(response ? kTransformPoints : copied, 0.0);
    std::vector<double> im(re.size(), 0.0);
    bool finite = true;
    std::string unusable;  // why finite taps are still no filter (integers that do not fit)
    std::optional<ExportedDesign> coefficients;
    std::optional<RequirementCheck> check;
    std::optional<RequirementCheck> floatCheck;
    std::vector<double> floatMagnitude;
    CFft fft(runner);
    runner.Run([&] {
        const double* values = design(log);
        std::copy_n(values, copied, re.begin());
        finite = std::all_of(re.begin(), re.begin() + copied, [](double v) { return std::isfinite(v); });
        if (exportOf) {
            coefficients = exportOf(values);
            const std::vector<double>& taps = coefficients->taps;
            unusable = UnusableValueMessage(taps.data(), static_cast<int>(taps.size()),
                                            coefficients->bitWidth, "Tap");
            if (!unusable.empty()) {
                coefficients.reset();
            }
        }
        if (checkOf) {
            check = checkOf(values);
        }
        if (response) {
            fft.Transform(re.data(), im.data(), kTransformPoints, kTransformOrder, 0);
        }
        if (response && floatTwinOf.design) {
            const std::vector<double> twin = floatTwinOf.design();
            if (!twin.empty()) {
                floatMagnitude =
                    FloatTraceMagnitude(twin, floatTwinOf.bitWidth, kShownBins, runner);
                if (floatTwinOf.check) {
                    floatCheck = floatTwinOf.check(twin.data());
                }
            }
        }
    });
    const bool logWritten = !logOpened || logFile.Commit();
    progress.Finish(kIdOk);

    if (!logWritten) {
        ShowMessage(QString::fromLatin1(kCannotWriteLogMessage), &dialog);
    }
    if (!finite) {
        ShowMessage(QString::fromLatin1(kNotFiniteMessage), &dialog);
    } else if (!unusable.empty()) {
        ShowMessage(QString::fromLatin1(kUnusableTapsMessage).arg(QString::fromStdString(unusable)),
                    &dialog);
    }
    const ExportedDesign* exported = coefficients ? &*coefficients : nullptr;
    std::optional<PlotMask> mask;
    if (check && !check->results.empty()) {
        mask = RequirementMask(*check);
        if (floatCheck) {
            mask->verdict = check->VerdictBesideFloat(*floatCheck);
        }
    }
    const PlotMask* shownMask = mask ? &*mask : nullptr;
    const std::vector<double>* shownFloat = floatMagnitude.empty() ? nullptr : &floatMagnitude;
    const DesignResult result =
        response ? DesignResult{re.data(), im.data(), kShownBins, kAbsolute, kDecibels, kPhase,
                                kLinear, kFrequencyDomain, exported, shownMask, shownFloat}
                 : DesignResult{re.data(), im.data(), length, kAbsolute, kLinear, kNone, kLinear,
                                kUndefined, exported, shownMask};
    host.ShowResult(dialog, result);
    return {check, floatCheck};
}

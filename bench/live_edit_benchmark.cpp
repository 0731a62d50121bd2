// Time from an edit in the Remez dialog with "Live" checked to the plot beside
// it painted with the new design, offscreen, and where that time goes. Each
// edit toggles one band edge between two values, so every edit is a new valid
// specification and a new design.
//
//   total  - the field's text set (as a keystroke sets it) to the plot window
//            painted, the event loop running in between as in the program;
//   read   - the field's change handled on the UI thread: every field read
//            into a copy of the specification, the designer made and
//            validated, the job handed to the worker;
//   design - the designer alone, its report formatted and discarded;
//   fft    - the 2048-point transform of the taps;
//   job    - the whole job as the worker runs it (RunDesignJob: designer,
//            design, export, check, transform), so job - design - fft is the
//            rest of it;
//   paint  - the plot window given the new data and settings, recomputed and
//            painted (800 x 600);
//   rest   - total - read - job - paint: the hand-over between the threads;
//   began  - when the plot's paint began, after total - began of painting.
// The parts are timed on the main thread, after the QApplication is made, with
// the vector registers' upper halves cleared as the worker clears them.
// Prints the medians of repeated edits in one process:
//   live_edit_benchmark [EDITS]   (QT_QPA_PLATFORM=offscreen by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "analysis/display_transform.h"
#include "analysis/fft.h"
#include "benchmark_specs.h"
#include "dialogs/design_dialog_host.h"
#include "dialogs/design_flow.h"
#include "dialogs/live_design.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/remez_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dlg.h"
#include "report/discarding_log.h"
#include "spec/design_values.h"
#include "spec/fir_file.h"
#include "ui/design_worker.h"
#include "ui/font_aliases.h"
#include "worker_timing.h"

namespace {

// `edits` edits of `fieldId` in a Remez dialog on `spec` with Live checked,
// typing `values` in turn (`values[1]` is the field's value in `spec`).
void Report(const char* name, const RemezSpec& spec, int fieldId, const QString (&values)[2],
            int edits);

// A host whose dialogs open with Live checked; Design is never pressed.
class LiveHost : public DesignDialogHost {
public:
    LiveHost() { session_.logFilePath = QStringLiteral("FIRDesignLog.txt"); }
    DesignSession& Session() override { return session_; }
    QString LoadDefaultFileName() const override { return {}; }
    bool StoreDefaultFileName(const QString&) override { return true; }
    bool LiveChosen() const override { return true; }
    void StoreLiveChosen(bool) override {}
    void ShowResult(CTemplateDlg&, const DesignResult&) override {}

private:
    DesignSession session_;
};

// Notices the plot window's first paint after `clock` was started.
struct PaintWatcher : QObject {
    const QElapsedTimer* clock;
    bool painted = false;
    qint64 paintedAt = 0;  // ns on the clock
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            paintedAt = clock->nsecsElapsed();
        }
        return false;
    }
};

// The job the dialog hands the worker for `spec`.
DesignJob JobOf(const RemezSpec& spec) {
    DesignJob job;
    job.request.design.spec = spec;
    job.request.design.bitWidth = spec.bitWidth;
    job.notifier = std::make_shared<SilentNotifier>();
    return job;
}

void Report(const char* name, const RemezSpec& spec, int fieldId, const QString (&values)[2],
            int edits) {
    LiveHost host;
    host.Session().RememberedSpec<RemezSpec>() = spec;
    CRemezDlg dialog(host);
    dialog.ShowModeless();
    CLumenDataWindow* plot = nullptr;
    while ((plot = dialog.findChild<CLumenDataWindow*>()) == nullptr) {
        QApplication::processEvents();
    }
    QElapsedTimer clock;
    PaintWatcher watcher;
    watcher.clock = &clock;
    plot->installEventFilter(&watcher);
    QLineEdit& field = *dialog.Edit(fieldId);

    std::vector<double> total, read, toPaint, design, fft, job, paint;
    for (int edit = 0; edit < edits; ++edit) {
        // Let the plot settle, then edit and wait for its paint.
        QApplication::processEvents();
        watcher.painted = false;
        clock.start();
        field.setText(values[edit % 2]);
        const double handled = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // As the program's event loop waits: asleep until an event comes, so
        // the worker has the processor it needs.
        while (!watcher.painted) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        total.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        read.push_back(handled);
        toPaint.push_back(static_cast<double>(watcher.paintedAt) / 1e6);

        // The parts alone, on the case's specification (the edit's other
        // value designs in as many passes).
        const DesignRequest request = JobOf(spec).request.design;
        design.push_back(Milliseconds([&] { static_cast<void>(DesignValues(request)); }));
        std::vector<double> re(kDisplayTransformPoints, 0.0), im(kDisplayTransformPoints, 0.0);
        SilentNotifier notifier;
        fft.push_back(Milliseconds([&] {
            CFft transform(notifier);
            transform.Transform(re.data(), im.data(), kDisplayTransformPoints,
                                kDisplayTransformOrder, 0);
        }));
        DesignPipelineOutcome computed;
        const DesignJob prepared = JobOf(spec);
        job.push_back(Milliseconds(
            [&] { computed = std::move(RunDesignJob(prepared, nullptr, {})).Value(); }));
        const DesignResult result = DesignResultOf(computed);
        const DisplaySettings settings = host.Session().displaySettings;
        paint.push_back(Milliseconds([&] {
            plot->SetData(result.re, result.im, result.count);
            plot->SetDisplaySettings(WholeSeriesSettings(settings, result.count));
            plot->Refresh();
        }));
    }
    const double t = Median(total), r = Median(read), j = Median(job), p = Median(paint);
    std::printf(
        "%-32s taps %3d  edits %3d  total %6.2f ms  read %5.2f  design %6.2f  fft %5.2f  "
        "job %6.2f  paint %5.2f  rest %5.2f  began %5.2f\n",
        name, spec.filterLength, edits, t, r, Median(design), Median(fft), j, p, t - r - j - p,
        Median(toPaint));
    dialog.Finish(kIdCancel);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    UseFontAliases();
    QApplication application(argc, argv);
    const int edits = argc > 1 ? std::max(2, std::atoi(argv[1])) : 41;
    // Band 2's lower edge: the transition of the lowpass, 0.3 or 0.31.
    const QString lowpassEdges[2] = {QStringLiteral("0.31"), QStringLiteral("0.3")};
    Report("L1 lowpass example", Lowpass(), RemezBandFieldId(1, 0), lowpassEdges, edits);
    // Band 1's upper edge, 0.041 or 0.04.
    const QString tenBandEdges[2] = {QStringLiteral("0.04"), QStringLiteral("0.041")};
    Report("L2 ten bands, 255 taps, grid 16", TenBands(255, 16), RemezBandFieldId(0, 1),
           tenBandEdges, std::max(2, edits / 4));
    return 0;
}

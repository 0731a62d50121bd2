#include "dialogs/live_design.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <complex>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "dialogs/remez_dialog_template.h"
#include "dialogs/remez_dlg.h"
#include "dialogs/tests/recording_host.h"
#include "dialogs/window_dialog_template.h"
#include "dialogs/window_dlg.h"
#include "display/lumen_data_window.h"
#include "plot/plot_data.h"
#include "plot/viewed_design.h"
#include "test_support/design_log_text.h"
#include "testing/widget_test_support.h"
#include "ui/message_box.h"

namespace {

// Generous: a design of a few dozen taps takes well under a millisecond, but a
// sanitizer build on a busy machine may be slow. The waits end as soon as the
// condition holds.
constexpr int kWaitMs = 30000;

// The title is how the tests tell whether the plot matches the fields, so these strings must equal
// the window's own exactly.
const QString kFresh = QStringLiteral("Lumen Data");
const QString kStale = QStringLiteral("Lumen Data (stale)");

// Bands count from 1 here and from 0 in RemezBandFieldId; columns count from 0 in both. FieldId(2,
// 0) is thus the first field of the second row, where TypeLowpass puts stopEdge.
int FieldId(int band, int column) {
    return RemezBandFieldId(band - 1, column);
}

// A two-band lowpass typed field by field, as a user would: most of the
// intermediate states are valid specifications too, and each is a live edit.
void TypeLowpass(CRemezDlg& dialog, const char* stopEdge = "0.3") {
    // The count goes first, so that row 2 is enabled before its fields are filled.
    dialog.Slider(kRemezBandCountSliderId)->setValue(2);
    const char* rows[2][4] = {{"0", "0.2", "1", "1"}, {stopEdge, "0.5", "0", "1"}};
    for (int band = 1; band <= 2; ++band) {
        for (int column = 0; column < 4; ++column) {
            dialog.Edit(FieldId(band, column))
                ->setText(QString::fromLatin1(rows[band - 1][column]));
        }
    }
}

// The magnitude in dB that a plot of `count` bins of re + j im shows.
std::vector<double> ShownMagnitude(const double* re, const double* im, int count) {
    PlotData data;
    data.SetData(re, im, count);
    data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                             .y1Scale = AxisScale::kLogarithmic,
                             .xMax = count - 1});
    data.ComputeDisplay();
    return data.Channel(1).buffer;
}

// Searches the dialog's children afresh at each call, so a plot that was taken away gives nullptr
// rather than a dangling pointer.
CLumenDataWindow* LivePlot(const QWidget& dialog) {
    return dialog.findChild<CLumenDataWindow*>();
}

// Chooses `view` for every plot window from now on, as the user does in one.
void ChooseView(PlotChoices& choices, PlotView view) {
    CLumenDataWindow window(choices);
    ExportedDesign design;
    design.taps = {1.0, 1.0};
    window.OfferCoefficientExport(design);
    for (QAction* entry : window.actions()) {
        if (entry->text() == QStringLiteral("View")) {
            entry->menu()->actions()[static_cast<int>(view)]->trigger();
        }
    }
}

// The exchange passes each held job's design reported (by filter length),
// written on the worker.
struct HeldJobs {
    std::mutex mutex;
    std::map<int, int> passes;

    int Passes(int length) {
        const std::scoped_lock lock(mutex);
        return passes[length];
    }
};

// Blocks until a stop is requested on `token`.
void WaitForStop(std::stop_token token) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    woken.wait(lock, token, [] { return false; });
}

// The live job of the two-band lowpass at `length` taps, whose design stops
// after each exchange pass until `release` is requested, counting its passes
// in `jobs`. Its design takes several passes, and a stop ends it before the next.
DesignJob HeldJob(int length, std::stop_token release, HeldJobs& jobs) {
    RemezSpec spec;
    spec.filterLength = length;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    DesignJob job;
    job.request.design.spec = spec;
    job.notifier = CLiveDesign::Notifier();
    job.progress = [release, &jobs, length](const DesignProgress&) {
        {
            const std::scoped_lock lock(jobs.mutex);
            ++jobs.passes[length];
        }
        WaitForStop(release);
    };
    return job;
}

// A stop source whose stop is requested already.
std::stop_source Released() {
    std::stop_source released;
    released.request_stop();
    return released;
}

// Waits until every job handed to the worker has ended, then lets the results
// they posted arrive.
void WaitForTheWorker() {
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
    QTest::qWait(0);
}

}  // namespace

class LiveDesignTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settingsFolder_); }
    void init() {
        host_ = RecordingHost{};
        host_.session.logFilePath = folder_.filePath(QStringLiteral("design.log"));
        QFile::remove(host_.session.logFilePath);
    }

    void liveOffDesignsOnlyWhenDesignIsPressed();
    void liveChoiceIsRemembered();
    void livePlotShowsWhatDesignWouldShow();
    void designsComputeTheirZerosWhileTheZerosViewIsChosen_data();
    void designsComputeTheirZerosWhileTheZerosViewIsChosen();
    void invalidEntryKeepsThePlotAndMarksItStale_data();
    void invalidEntryKeepsThePlotAndMarksItStale();
    void onlyDesignWritesTheLog();
    void cancelTakesThePlotAway();
    void windowValuesStillOpenTheDisplayDialog();
    void aNewerDesignStopsTheRunningOne_data();
    void aNewerDesignStopsTheRunningOne();
    void invalidEditDuringADesignLeavesItStale();
    void slowDesignKeepsTheLastPlotStaleUntilItIsThere();
    void destroyingStopsTheRunningDesignWithoutWaiting();
    void placeBeside_data();
    void placeBeside();

private:
    QTemporaryDir settingsFolder_;
    QTemporaryDir folder_;
    RecordingHost host_;
};

void LiveDesignTest::liveOffDesignsOnlyWhenDesignIsPressed() {
    CRemezDlg dialog(host_);
    dialog.ShowModeless();
    QVERIFY(!dialog.CheckBox(kRemezLiveCheckId)->isChecked());
    TypeLowpass(dialog);
    QCoreApplication::processEvents();
    QVERIFY(LivePlot(dialog) == nullptr);
    QVERIFY(host_.shown.empty());
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    dialog.Button(kIdOk)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(LivePlot(dialog) == nullptr);
    dialog.Finish(kIdCancel);
}

void LiveDesignTest::liveChoiceIsRemembered() {
    {
        // The inner scope destroys the first dialog before the second opens, so the checked box
        // there can only come from the host.
        CRemezDlg remez(host_);
        remez.ShowModeless();
        remez.CheckBox(kRemezLiveCheckId)->click();
        QVERIFY(host_.live);
        remez.Finish(kIdCancel);
    }
    CWindowDlg window(host_);
    window.ShowModeless();
    QVERIFY(window.CheckBox(kWindowLiveCheckId)->isChecked());
    // The first-opening lowpass is valid: the plot comes up without Design.
    QTRY_VERIFY_WITH_TIMEOUT(LivePlot(window) != nullptr && LivePlot(window)->isVisible(), kWaitMs);
    window.CheckBox(kWindowLiveCheckId)->click();
    QVERIFY(!host_.live);
    // Checked without waiting: the plot must be gone by the time click() returns.
    QVERIFY(LivePlot(window) == nullptr);
    window.Finish(kIdCancel);
}

void LiveDesignTest::livePlotShowsWhatDesignWouldShow() {
    std::vector<double> designed;
    {
        CRemezDlg dialog(host_);
        dialog.ShowModeless();
        TypeLowpass(dialog, "0.27");
        dialog.Button(kIdOk)->click();
        QCOMPARE(host_.shown.size(), std::size_t{1});
        const RecordingHost::Shown& shown = host_.shown.front();
        designed = ShownMagnitude(shown.re.data(), shown.im.data(), shown.codes.count);
        dialog.Finish(kIdCancel);
    }
    host_.session.RememberedSpec<RemezSpec>() = RemezSpec{};
    host_.live = true;
    CRemezDlg dialog(host_);
    dialog.ShowModeless();
    TypeLowpass(dialog, "0.27");
    // Every keystroke was a request; the plot ends on the last one's design.
    QTRY_VERIFY_WITH_TIMEOUT(
        LivePlot(dialog) != nullptr && LivePlot(dialog)->Display().Channel(1).buffer == designed,
        kWaitMs);
    QCOMPARE(LivePlot(dialog)->windowTitle(), kFresh);
    QVERIFY(LivePlot(dialog)->isVisible());
    QCOMPARE(host_.shown.size(), std::size_t{1});  // no display dialog meanwhile
    // The edits were read into a copy: Cancel would forget them as without Live.
    QCOMPARE(host_.session.RememberedSpec<RemezSpec>().bandCount, RemezSpec{}.bandCount);
    dialog.Finish(kIdCancel);
}

void LiveDesignTest::designsComputeTheirZerosWhileTheZerosViewIsChosen_data() {
    QTest::addColumn<PlotView>("view");
    QTest::newRow("zeros") << PlotView::kZeros;
    QTest::newRow("response") << PlotView::kResponse;
    QTest::newRow("group delay") << PlotView::kGroupDelay;
}

// The zeros take long for hundreds of taps: the worker computes them with the
// design while the plots show them, and not otherwise.
void LiveDesignTest::designsComputeTheirZerosWhileTheZerosViewIsChosen() {
    QFETCH(PlotView, view);
    ChooseView(host_.session.plotChoices, view);
    CRemezDlg dialog(host_);
    dialog.ShowModeless();
    TypeLowpass(dialog);
    dialog.Button(kIdOk)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    const std::optional<std::vector<ZeroGroup>>& zeros = host_.shown.front().zeros;
    QCOMPARE(zeros.has_value(), view == PlotView::kZeros);
    if (zeros) {
        const std::vector<ZeroGroup> expected =
            GroupedZeros(LoggedTaps(ReadFileBytes(host_.session.logFilePath.toStdString())));
        QCOMPARE(zeros->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QVERIFY(std::abs((*zeros)[i].position - expected[i].position) < 1e-6);
            QCOMPARE((*zeros)[i].multiplicity, expected[i].multiplicity);
        }
    }
    dialog.Finish(kIdCancel);
}

void LiveDesignTest::invalidEntryKeepsThePlotAndMarksItStale_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("designMessage");
    QTest::newRow("a field that is no number")
        << FieldId(2, 0) << QStringLiteral("0.3x") << QStringLiteral("Please enter a number.");
    QTest::newRow("a number begun, sign only")
        << FieldId(2, 2) << QStringLiteral("-") << QStringLiteral("Please enter a number.");
    // An empty designMessage means that the wording is not compared; the test still demands
    // exactly one message.
    QTest::newRow("a target the rules refuse")
        << RemezTargetFieldId(1) << QStringLiteral("60 dBm") << QString();
    // 0.7 reads as a number, so the field itself accepts it and the refusal has to come from the
    // designer.
    QTest::newRow("bands the designer refuses")
        << FieldId(2, 1) << QStringLiteral("0.7") << QString();
}

void LiveDesignTest::invalidEntryKeepsThePlotAndMarksItStale() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, designMessage);
    MessageBoxInterceptor messages;
    host_.live = true;
    CRemezDlg dialog(host_);
    dialog.ShowModeless();
    TypeLowpass(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(LivePlot(dialog) != nullptr, kWaitMs);
    CLumenDataWindow& plot = *LivePlot(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(plot.windowTitle(), kFresh, kWaitMs);
    const QString valid = dialog.Edit(field)->text();
    dialog.Edit(FieldId(1, 1))->setFocus();
    dialog.Edit(field)->setText(text);
    // Silent while typing: no message, the focus stays, the plot keeps its design.
    QCOMPARE(plot.windowTitle(), kStale);
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(dialog.focusWidget(), dialog.Edit(FieldId(1, 1)));
    QCOMPARE(plot.Display().PointCount(), 1024);
    // Design says what is wrong, with the designer's or the field's message.
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts().size(), 1);
    if (!designMessage.isEmpty()) {
        QCOMPARE(messages.Texts().front(), designMessage);
    }
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    QCOMPARE(plot.windowTitle(), kStale);
    // A valid entry brings a fresh design.
    dialog.Edit(field)->setText(valid);
    QTRY_COMPARE_WITH_TIMEOUT(plot.windowTitle(), kFresh, kWaitMs);
    QVERIFY(host_.shown.empty());
    dialog.Finish(kIdCancel);
}

void LiveDesignTest::onlyDesignWritesTheLog() {
    MessageBoxInterceptor messages;
    host_.live = true;
    CRemezDlg dialog(host_);
    dialog.ShowModeless();
    TypeLowpass(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(LivePlot(dialog) != nullptr, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LivePlot(dialog)->windowTitle(), kFresh, kWaitMs);
    QVERIFY(!QFile::exists(host_.session.logFilePath));

    dialog.Button(kIdOk)->click();
    QVERIFY(messages.Texts().isEmpty());
    QVERIFY(host_.shown.empty());  // Design shows its result on the live plot
    CLumenDataWindow* plot = LivePlot(dialog);
    QVERIFY(plot != nullptr && plot->isVisible());
    QFile log(host_.session.logFilePath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray designed = log.readAll();
    log.close();
    QVERIFY(designed.contains("FILTER LENGTH = 35"));

    const std::vector<double> before = plot->Display().Channel(1).buffer;
    dialog.Slider(kRemezFilterLengthSliderId)->setValue(45);
    QTRY_VERIFY_WITH_TIMEOUT(plot->Display().Channel(1).buffer != before, kWaitMs);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), designed);
    dialog.Finish(kIdCancel);
}

void LiveDesignTest::cancelTakesThePlotAway() {
    host_.live = true;
    CRemezDlg dialog(host_);
    dialog.ShowModeless();
    TypeLowpass(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(LivePlot(dialog) != nullptr, kWaitMs);
    // QPointer becomes null when the window is destroyed, which lets the check after Cancel tell
    // deletion from mere hiding.
    QPointer<CLumenDataWindow> plot = LivePlot(dialog);
    // A request still running or waiting when the dialog closes must not
    // reopen the plot afterwards.
    dialog.Slider(kRemezFilterLengthSliderId)->setValue(301);
    dialog.Slider(kRemezFilterLengthSliderId)->setValue(303);
    dialog.Button(kIdCancel)->click();
    QVERIFY(plot.isNull());
    // One turn of the event loop, in which a late report would be delivered and could bring the
    // plot back.
    QTest::qWait(0);
    QVERIFY(LivePlot(dialog) == nullptr);
    QVERIFY(dialog.isHidden());
}

void LiveDesignTest::windowValuesStillOpenTheDisplayDialog() {
    host_.live = true;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    QTRY_VERIFY_WITH_TIMEOUT(LivePlot(dialog) != nullptr, kWaitMs);
    dialog.Button(kWindowWindowButtonId)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QCOMPARE(host_.shown.front().codes.count, 35);
    dialog.Button(kIdOk)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(QFile::exists(host_.session.logFilePath));
    dialog.Finish(kIdCancel);
}

void LiveDesignTest::aNewerDesignStopsTheRunningOne_data() {
    QTest::addColumn<bool>("designPressed");
    QTest::newRow("a newer edit") << false;
    QTest::newRow("Design pressed") << true;
}

// The running design is stopped, not waited for: the newer one is shown while
// the stale one could only end by its stop, and the stale one never is.
void LiveDesignTest::aNewerDesignStopsTheRunningOne() {
    QFETCH(bool, designPressed);
    QWidget dialog;
    dialog.show();
    std::vector<std::size_t> shown;  // the taps of each design shown
    CLiveDesign live(dialog, host_.session, [&shown](const DesignPipelineOutcome& design) {
        shown.push_back(design.values.size());
    });
    std::stop_source held;
    HeldJobs jobs;
    live.Request(HeldJob(35, held.get_token(), jobs));
    QTRY_COMPARE_WITH_TIMEOUT(jobs.Passes(35), 1, kWaitMs);  // held at its first pass
    QVERIFY(live.Designing());
    const DesignJob newer = HeldJob(37, Released().get_token(), jobs);
    if (designPressed) {
        live.Show(std::move(RunDesignJob(newer, nullptr, {})).Value());
    } else {
        live.Request(newer);
    }
    // Shown while the stale design is still held at its first pass.
    QTRY_VERIFY_WITH_TIMEOUT(live.PlotWindow() != nullptr && !live.Designing(), kWaitMs);
    QCOMPARE(shown, std::vector<std::size_t>{37});
    QCOMPARE(live.PlotWindow()->windowTitle(), kFresh);
    held.request_stop();
    WaitForTheWorker();
    QCOMPARE(jobs.Passes(35), 1);
    QVERIFY(jobs.Passes(37) > 1);
    QCOMPARE(shown, std::vector<std::size_t>{37});
}

void LiveDesignTest::invalidEditDuringADesignLeavesItStale() {
    QWidget dialog;
    dialog.show();
    std::vector<std::size_t> shown;
    CLiveDesign live(dialog, host_.session, [&shown](const DesignPipelineOutcome& design) {
        shown.push_back(design.values.size());
    });
    std::stop_source release;
    HeldJobs jobs;
    live.Request(HeldJob(35, release.get_token(), jobs));
    live.RequestInvalid();
    release.request_stop();
    // The running design is shown, but the fields have moved on since.
    QTRY_VERIFY_WITH_TIMEOUT(live.PlotWindow() != nullptr && !live.Designing(), kWaitMs);
    QCOMPARE(shown, std::vector<std::size_t>{35});
    QCOMPARE(live.PlotWindow()->windowTitle(), kStale);
    live.Request(HeldJob(37, release.get_token(), jobs));
    QTRY_COMPARE_WITH_TIMEOUT(live.PlotWindow()->windowTitle(), kFresh, kWaitMs);
    QCOMPARE(shown, (std::vector<std::size_t>{35, 37}));
}

// A design that takes long (a long filter's): the plot keeps the last design
// shown, titled stale once the new one has run a while, and takes the new one
// fresh when it is done. An edit meanwhile stops the slow design for its own.
void LiveDesignTest::slowDesignKeepsTheLastPlotStaleUntilItIsThere() {
    QWidget dialog;
    dialog.show();
    std::vector<std::size_t> shown;
    CLiveDesign live(dialog, host_.session, [&shown](const DesignPipelineOutcome& design) {
        shown.push_back(design.values.size());
    });
    HeldJobs jobs;
    live.Request(HeldJob(35, Released().get_token(), jobs));
    QTRY_VERIFY_WITH_TIMEOUT(live.PlotWindow() != nullptr && !live.Designing(), kWaitMs);
    const std::vector<double> first = live.PlotWindow()->Display().Channel(1).buffer;
    QCOMPARE(live.PlotWindow()->windowTitle(), kFresh);

    std::stop_source held;
    live.Request(HeldJob(37, held.get_token(), jobs));
    QTRY_COMPARE_WITH_TIMEOUT(live.PlotWindow()->windowTitle(), kStale, kWaitMs);
    QVERIFY(live.Designing());
    QCOMPARE(shown, std::vector<std::size_t>{35});
    QCOMPARE(live.PlotWindow()->Display().Channel(1).buffer, first);

    live.Request(HeldJob(39, held.get_token(), jobs));
    QTRY_COMPARE_WITH_TIMEOUT(jobs.Passes(39), 1, kWaitMs);
    QCOMPARE(live.PlotWindow()->windowTitle(), kStale);
    held.request_stop();
    QTRY_COMPARE_WITH_TIMEOUT(live.PlotWindow()->windowTitle(), kFresh, kWaitMs);
    WaitForTheWorker();
    QCOMPARE(shown, (std::vector<std::size_t>{35, 39}));
    QCOMPARE(jobs.Passes(37), 1);  // stopped at its first pass by the newer edit
}

// The dialog closing with a design running: the object goes while the design
// is still held at its first pass, the design stops there once let go, and
// nothing of it is shown afterwards.
void LiveDesignTest::destroyingStopsTheRunningDesignWithoutWaiting() {
    QWidget dialog;
    dialog.show();
    std::stop_source held;
    HeldJobs jobs;
    {
        CLiveDesign live(dialog, host_.session, {});
        live.Request(HeldJob(35, held.get_token(), jobs));
        QTRY_COMPARE_WITH_TIMEOUT(jobs.Passes(35), 1, kWaitMs);
    }
    held.request_stop();
    WaitForTheWorker();
    QCOMPARE(jobs.Passes(35), 1);
    QVERIFY(dialog.findChild<CLumenDataWindow*>() == nullptr);
}

void LiveDesignTest::placeBeside_data() {
    QTest::addColumn<QRect>("dialog");
    // In the first row the dialog ends at x = 400, and 400 + 800 = 1200 still fits into 1280, so
    // the plot keeps its full size at the dialog's top edge.
    QTest::addColumn<QRect>("expected");
    // A 1280 x 1024 screen; the plot wants 800 x 600.
    QTest::newRow("room on the right") << QRect(0, 100, 400, 300) << QRect(400, 100, 800, 600);
    // The dialog ends at 1250 and leaves 30 pixels on the right, but 850 on the left: the plot
    // starts at 850 - 800 = 50.
    QTest::newRow("room on the left only") << QRect(850, 50, 400, 300) << QRect(50, 50, 800, 600);
    // 200 pixels are free on the left and 1280 - 700 = 580 on the right, so the plot goes right
    // with a width of 580.
    QTest::newRow("neither side: the wider one, narrowed")
        << QRect(200, 0, 500, 300) << QRect(700, 0, 580, 600);
    // Only 50 and 130 pixels are free. The width stops shrinking at 300, and the plot starts at
    // 1280 - 300 = 980, overlapping the dialog.
    QTest::newRow("too narrow beside: 300 pixels wide, kept on the screen")
        << QRect(50, 0, 1100, 300) << QRect(980, 0, 300, 600);
    // From y = 800 the plot would reach 1400, so it moves up to 1024 - 600 = 424.
    QTest::newRow("low dialog: the plot moves up onto the screen")
        << QRect(0, 800, 400, 200) << QRect(400, 424, 800, 600);
}

void LiveDesignTest::placeBeside() {
    QFETCH(QRect, dialog);
    QFETCH(QRect, expected);
    QCOMPARE(PlaceBeside(dialog, QSize(800, 600), QRect(0, 0, 1280, 1024)), expected);
}

TAPFORGE_WIDGET_TEST_MAIN(LiveDesignTest)
#include "live_design_test.moc"

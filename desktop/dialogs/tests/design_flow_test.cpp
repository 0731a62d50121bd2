/*
 * Runs whole designs through RunDesignFlow with a recording host and checks what a stopped and a
 * completed design leave behind. Each test opens a plain dialog from the Remez template and steers
 * the timing through the job's progress callback, which either requests a stop or blocks until one
 * is requested. Where the progress window matters, a timer looks for it while the flow call is
 * still running, and then presses Cancel or releases the design.
 */
#include "dialogs/design_flow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>

#include "dialogs/calc_progress_dialog_template.h"
#include "dialogs/calc_progress_dlg.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/tests/recording_host.h"
#include "report/discarding_log.h"
#include "testing/widget_test_support.h"
#include "ui/message_box.h"

namespace {

// Limit in milliseconds for the thread pool to become idle.
constexpr int kWaitMs = 30000;

// Blocks until a stop is requested on `token`.
void WaitForStop(std::stop_token token) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    // The predicate is constantly false and nobody notifies, so the stop request is what ends the
    // wait. If the stop was requested earlier, the wait returns at once, which lets later progress
    // reports pass without blocking.
    woken.wait(lock, token, [] { return false; });
}

// The two-band lowpass 0-0.2 / 0.3-0.5 at `length` taps, designed by `method`.
DesignJob LowpassJob(int length, EquirippleMethod method) {
    RemezSpec spec;
    spec.filterLength = length;
    spec.bandCount = 2;
    // The third number is the band's desired value, 1 in the pass band and 0 in the stop band. The
    // gap from 0.2 to 0.3 belongs to neither band.
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    DesignJob job;
    job.request.design.spec = spec;
    job.request.design.method = method;
    job.notifier = std::make_shared<SilentNotifier>();
    return job;
}

// The progress window on the screen, nullptr while there is none.
CCalcProgressDlg* ShownProgressWindow() {
    // RunDesignFlow hands out no pointer to its window, so the window is searched for among the
    // application's top-level widgets.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<CCalcProgressDlg*>(window);
            progress != nullptr && progress->isVisible()) {
            return progress;
        }
    }
    return nullptr;
}

}  // namespace

// Makes the enum known to Qt's meta-type system, so that it can be a column of test data. The
// macro belongs at global scope, before the first addColumn that uses the type.
Q_DECLARE_METATYPE(EquirippleMethod)

class DesignFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settingsFolder_); }
    void stoppedDesignKeepsTheLogAndShowsNothing_data();
    void stoppedDesignKeepsTheLogAndShowsNothing();
    void longDesignShowsItsPassesAndCancelStopsIt();
    void exchangeDesignsKeepTheirPlainWindow_data();
    void exchangeDesignsKeepTheirPlainWindow();

private:
    // A member, so that the folder lasts as long as the test object and serves all its tests.
    QTemporaryDir settingsFolder_;
};

void DesignFlowTest::stoppedDesignKeepsTheLogAndShowsNothing_data() {
    QTest::addColumn<EquirippleMethod>("method");
    QTest::newRow("classic") << EquirippleMethod::kClassic;
    QTest::newRow("alternate") << EquirippleMethod::kAlternate;
}

// A stop requested while the design runs (as Cancel or closing the dialog
// requests it): the flow returns stopped, says nothing and shows nothing, and
// the last design's log is still there as it was, with no file beside it.
void DesignFlowTest::stoppedDesignKeepsTheLogAndShowsNothing() {
    QFETCH(EquirippleMethod, method);
    const QTemporaryDir logFolder;
    RecordingHost host;
    host.session.logFilePath = logFolder.filePath(QStringLiteral("design.log"));
    const QByteArray oldLog = "the last design's log\r\n";
    {
        // The inner scope closes the file, so the old bytes are written out before the flow
        // starts.
        QFile file(host.session.logFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldLog);
    }
    MessageBoxInterceptor messages;
    CTemplateDlg dialog(kRemezDialogTemplate);
    dialog.ShowModeless();
    std::stop_source stop;
    DesignJob job = LowpassJob(35, method);
    // Copies of a stop_source share one stop state, so the callback's copy stops the very design
    // that the flow was given `stop` for. The request comes with the first progress report,
    // whatever the machine's speed.
    job.progress = [stop](const DesignProgress&) mutable { stop.request_stop(); };
    bool shown = false;
    const DesignFlowOutcome outcome = RunDesignFlow(
        dialog, host, stop, job, [&shown](const DesignPipelineOutcome&) { shown = true; });
    QVERIFY(outcome.stopped);
    QVERIFY(!outcome.check);
    QVERIFY(!shown);
    QVERIFY(messages.Texts().isEmpty());
    // The log and its folder are examined after the pool is idle and pending events have been
    // handled, so that late work by the design would show up in them.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
    QTest::qWait(0);
    QFile log(host.session.logFilePath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), oldLog);
    // Hidden files are listed too, so a leftover dot-file would also fail the test.
    QCOMPARE(QDir(logFolder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("design.log")});
    QVERIFY(ShownProgressWindow() == nullptr);
    dialog.Finish(kIdCancel);
}

// The long designer's window shows its pass and q as it reports them; its
// Cancel stops the design, which then leaves the last log as it was. The design
// is held at its first reported pass until the stop, so that Cancel comes in
// time whatever the machine's speed.
void DesignFlowTest::longDesignShowsItsPassesAndCancelStopsIt() {
    const QTemporaryDir logFolder;
    RecordingHost host;
    host.session.logFilePath = logFolder.filePath(QStringLiteral("design.log"));
    const QByteArray oldLog = "the last design's log\r\n";
    {
        QFile file(host.session.logFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldLog);
    }
    MessageBoxInterceptor messages;
    CTemplateDlg dialog(kRemezDialogTemplate);
    dialog.ShowModeless();
    std::stop_source stop;
    // 1001 taps lie above the classic and alternate designers' limit of 512.
    DesignJob job = LowpassJob(1001, EquirippleMethod::kLong);
    job.progress = [token = stop.get_token()](const DesignProgress&) { WaitForStop(token); };
    QString passLine;
    int windowNumber = 0;
    QTimer look;
    // This depends on events being handled while RunDesignFlow runs: the design is blocked in its
    // callback, and the click made here is what lets it go on.
    connect(&look, &QTimer::timeout, this, [&] {
        CCalcProgressDlg* window = ShownProgressWindow();
        // Ticks before the first pass line do nothing, and neither do those after it was recorded,
        // so Cancel is clicked once.
        if (window == nullptr || window->ControlText(kCalcProgressPassId).isEmpty() ||
            !passLine.isEmpty()) {
            return;
        }
        // Both values are read before the click, since the window may go away once the design
        // stops.
        windowNumber = window->TemplateNumber();
        passLine = window->ControlText(kCalcProgressPassId);
        window->Button(kIdCancel)->click();
    });
    look.start(10);
    bool shown = false;
    const DesignFlowOutcome outcome = RunDesignFlow(
        dialog, host, stop, job, [&shown](const DesignPipelineOutcome&) { shown = true; });
    look.stop();
    QCOMPARE(windowNumber, 139);
    // The value of q is left open and only its form is checked: "Pass 1    q = 2.35E-01" would
    // match. The pass number is fixed, because the design is held at its first report.
    QVERIFY2(QRegularExpression(QStringLiteral("^Pass 1    q = \\d\\.\\d\\dE[-+]\\d\\d$"))
                 .match(passLine)
                 .hasMatch(),
             qPrintable(passLine));
    QVERIFY(outcome.stopped);
    QVERIFY(!shown);
    QVERIFY(messages.Texts().isEmpty());
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
    QTest::qWait(0);
    QFile log(host.session.logFilePath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), oldLog);
    QCOMPARE(QDir(logFolder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("design.log")});
    dialog.Finish(kIdCancel);
}

void DesignFlowTest::exchangeDesignsKeepTheirPlainWindow_data() {
    QTest::addColumn<EquirippleMethod>("method");
    QTest::newRow("classic") << EquirippleMethod::kClassic;
    QTest::newRow("alternate") << EquirippleMethod::kAlternate;
}

// The classic and the alternate designer's window is the one without Cancel
// or passes, whatever the design reports.
void DesignFlowTest::exchangeDesignsKeepTheirPlainWindow() {
    QFETCH(EquirippleMethod, method);
    const QTemporaryDir logFolder;
    RecordingHost host;
    host.session.logFilePath = logFolder.filePath(QStringLiteral("design.log"));
    CTemplateDlg dialog(kRemezDialogTemplate);
    dialog.ShowModeless();
    // This source is not the one given to the flow. A stop requested on it just ends the
    // callback's wait, so the design runs on to completion.
    std::stop_source release;
    DesignJob job = LowpassJob(35, method);
    job.progress = [token = release.get_token()](const DesignProgress&) { WaitForStop(token); };
    int windowNumber = 0;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        // The design is held until the window has been seen; a 35-tap design could otherwise
        // finish between two ticks of the timer.
        if (CCalcProgressDlg* window = ShownProgressWindow()) {
            windowNumber = window->TemplateNumber();
            release.request_stop();
        }
    });
    look.start(10);
    bool shown = false;
    const DesignFlowOutcome outcome =
        RunDesignFlow(dialog, host, std::stop_source(), job,
                      [&shown](const DesignPipelineOutcome&) { shown = true; });
    look.stop();
    QVERIFY(!outcome.stopped);
    QVERIFY(shown);
    // 137 is the plain window's template; the long designer's is 139.
    QCOMPARE(windowNumber, 137);
    dialog.Finish(kIdCancel);
}

TAPFORGE_WIDGET_TEST_MAIN(DesignFlowTest)
#include "design_flow_test.moc"

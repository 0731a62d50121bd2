#include "ui/design_worker.h"

#include "dialogs/calc_progress_dialog_template.h"
#include "dialogs/calc_progress_dlg.h"
#include "testing/widget_test_support.h"
#include "ui/clip_player.h"
#include "ui/message_box.h"
#include "ui/template_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A dialog standing in for a design dialog: one button that counts its clicks.
const ControlTemplate kCallerControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "Design", 10, 10, 50, 14},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 10, 30, 50, 14},
};
const DialogTemplate kCallerTemplate{999,       "Caller",       80, 60, "MS Sans Serif", 8,
                                     kCloseBox, kCallerControls};

class CallerDlg : public CTemplateDlg {
public:
    CallerDlg() : CTemplateDlg(kCallerTemplate) {}
    int handled = 0;

protected:
    void OnOK() override { ++handled; }
    void OnCancel() override {
        ++handled;
        CTemplateDlg::OnCancel();
    }
};

// Stands in for a long design: keeps the worker busy until `done` holds (or a
// generous deadline passes, so a broken runner fails instead of hanging), then answers.
template <typename Done>
int SlowAnswer(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    return 42;
}

// Blocks until a stop is requested on `stop`.
void WaitForStop(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    stopped.wait(lock, stop, [] { return false; });
}

}  // namespace

class DesignWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void clipMovesAndCallerIgnoresInputWhileComputing();
    void resultAndFailureComeBackOnTheCallingThread();
    void notificationIsAnsweredBeforeTheComputationGoesOn();
    void closingTheCallerStopsAndReturnsWithoutWaiting();
    void searchCancelStopsTheComputationWhichStillAnswers();
    void droppedTaskNeverReports();
};

void DesignWorkerTest::clipMovesAndCallerIgnoresInputWhileComputing() {
    CallerDlg caller;
    caller.ShowModeless();
    CCalcProgressDlg progress;
    progress.ShowModeless();
    progress.StartAnimation();
    CClipPlayer* clip = progress.Clip(kCalcProgressClipId);
    std::atomic<int> framesShown = 0;
    connect(clip, &CClipPlayer::frameShown, this, [&] { ++framesShown; });

    // Mid-run, on the user interface thread: the user clicks and types.
    std::atomic<bool> poked = false;
    QTimer::singleShot(300, this, [&] {
        QTest::mouseClick(caller.Button(kIdOk), Qt::LeftButton);
        QTest::keyClick(&caller, Qt::Key_Return);
        QTest::keyClick(&caller, Qt::Key_Escape);
        poked = true;
    });

    std::atomic<QThread*> computedOn = nullptr;
    const std::optional<int> answer = RunWhileCallerWaits(caller, {}, [&](std::stop_token) {
        computedOn = QThread::currentThread();
        // The run lasts until the user has poked the caller and the clip has moved
        // on by several frames, which only happens while the UI thread is free.
        return SlowAnswer([&] { return poked && framesShown >= 6; });
    });

    QCOMPARE(answer, std::optional<int>(42));
    QVERIFY(computedOn != QThread::currentThread());
    QVERIFY(poked);
    QCOMPARE(caller.handled, 0);
    QVERIFY(caller.isVisible());
    QVERIFY2(framesShown >= 6, qPrintable(QString::number(framesShown)));

    // Once the run is over the caller takes input again.
    QTest::mouseClick(caller.Button(kIdOk), Qt::LeftButton);
    QCOMPARE(caller.handled, 1);
    progress.Finish(kIdOk);
}

void DesignWorkerTest::resultAndFailureComeBackOnTheCallingThread() {
    CallerDlg caller;

    const std::optional<std::string> text =
        RunWhileCallerWaits(caller, {}, [](std::stop_token) { return std::string("taps"); });
    QCOMPARE(QString::fromStdString(text.value()), QStringLiteral("taps"));

    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             RunWhileCallerWaits(caller, {}, [](std::stop_token) -> int {
                                 throw std::runtime_error("out of memory");
                             }));
}

void DesignWorkerTest::notificationIsAnsweredBeforeTheComputationGoesOn() {
    CallerDlg caller;
    caller.ShowModeless();
    const std::stop_source stop;
    DialogNotifier notifier(caller, stop.get_token());

    // The user reads the message for a while, then presses OK.
    QString shownText;
    QThread* shownOn = nullptr;
    std::atomic<bool> answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !shownText.isEmpty()) {
            return;
        }
        shownText = box->text();
        shownOn = QThread::currentThread();
        QTimer::singleShot(300, box, [&answered, box] {
            answered = true;
            box->button(QMessageBox::Ok)->click();
        });
    });
    poll.start(20);

    const std::optional<bool> answeredBeforeReturn =
        RunWhileCallerWaits(caller, stop, [&](std::stop_token) {
            notifier.Notify("Maximum number of iterations reached");
            return answered.load();
        });

    QCOMPARE(shownText, QStringLiteral("Maximum number of iterations reached"));
    QCOMPARE(shownOn, QThread::currentThread());
    QVERIFY(answeredBeforeReturn.value());
}

// The close box during a run: the dialog closes, the run returns at once with
// nothing while the computation is still busy (it goes on until released, after
// the run has returned), and the stop reaches the computation and its notifier.
void DesignWorkerTest::closingTheCallerStopsAndReturnsWithoutWaiting() {
    MessageBoxInterceptor messages;
    CallerDlg caller;
    caller.ShowModeless();
    std::stop_source stop;
    auto notifier = std::make_shared<DialogNotifier>(caller, stop.get_token());
    std::stop_source release;
    std::atomic<bool> sawStop = false;
    std::atomic<bool> returned = false;
    QTimer::singleShot(0, &caller, [&caller] { caller.close(); });
    // A close that does not stop the run fails the test instead of hanging it.
    QTimer::singleShot(20000, &caller, [stop, release]() mutable {
        stop.request_stop();
        release.request_stop();
    });

    const std::optional<int> answer = RunWhileCallerWaits(
        caller, stop, [&, notifier, released = release.get_token()](std::stop_token token) {
            WaitForStop(token);
            sawStop = true;
            WaitForStop(released);
            notifier->Notify("Maximum number of iterations reached");
            returned = true;
            return 42;
        });

    QVERIFY(!answer.has_value());
    QVERIFY(!returned);
    QVERIFY(caller.isHidden());
    QCOMPARE(caller.handled, 1);  // the close box went to OnCancel
    release.request_stop();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QVERIFY(sawStop);
    QVERIFY(returned);
    QTest::qWait(0);  // the dropped result's report, posted, finds nobody
    QVERIFY(messages.Texts().isEmpty());
}

// The search progress window's Cancel asks the computation to stop through the
// same stop; unlike a close, the caller stays and gets what the computation
// answers (a search says it was cancelled).
void DesignWorkerTest::searchCancelStopsTheComputationWhichStillAnswers() {
    CallerDlg caller;
    caller.ShowModeless();
    std::stop_source cancel;
    CCalcProgressDlg progress(cancel);
    progress.ShowModeless();
    QTimer::singleShot(0, &progress, [&progress] { progress.Button(kIdCancel)->click(); });
    // A Cancel that does not stop fails the test instead of hanging it.
    std::atomic<bool> gaveUp = false;
    QTimer::singleShot(20000, &caller, [&gaveUp, cancel]() mutable {
        gaveUp = true;
        cancel.request_stop();
    });

    const std::optional<std::string> answer =
        RunWhileCallerWaits(caller, cancel, [&gaveUp](std::stop_token token) {
            WaitForStop(token);
            return std::string(gaveUp ? "not stopped" : "cancelled");
        });

    QCOMPARE(QString::fromStdString(answer.value()), QStringLiteral("cancelled"));
    QVERIFY(caller.isVisible());
    QCOMPARE(caller.handled, 0);
    progress.Finish(kIdOk);
}

// A task destroyed before its computation ends goes at once (the computation,
// asked to stop, is still held when it has gone) and never calls back.
void DesignWorkerTest::droppedTaskNeverReports() {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> sawStop = false;
    std::atomic<bool> returned = false;
    bool reported = false;
    {
        DesignTask task(
            std::stop_source(),
            [&sawStop, &returned, released](std::stop_token token) {
                WaitForStop(token);
                sawStop = true;
                released.wait();
                returned = true;
                return 1;
            },
            [&reported](WorkOutcome<int>) { reported = true; });
    }
    QVERIFY(!returned);
    release.set_value();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QVERIFY(sawStop);
    QVERIFY(returned);
    QTest::qWait(0);
    QVERIFY(!reported);
}

TAPFORGE_WIDGET_TEST_MAIN(DesignWorkerTest)

#include "design_worker_test.moc"

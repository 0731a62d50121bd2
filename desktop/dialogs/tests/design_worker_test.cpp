#include "dialogs/design_worker.h"

#include "dialogs/calc_progress_dialog_template.h"
#include "dialogs/calc_progress_dlg.h"
#include "testing/widget_test_support.h"
#include "ui/clip_player.h"
#include "ui/template_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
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
    void OnCancel() override { ++handled; }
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

}  // namespace

class DesignWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void clipMovesAndCallerIgnoresInputWhileComputing();
    void resultAndFailureComeBackOnTheCallingThread();
    void notificationIsAnsweredBeforeTheComputationGoesOn();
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

    // Mid-run, on the user interface thread: the user clicks, types and closes.
    std::atomic<bool> poked = false;
    QTimer::singleShot(300, this, [&] {
        QTest::mouseClick(caller.Button(kIdOk), Qt::LeftButton);
        QTest::keyClick(&caller, Qt::Key_Return);
        QTest::keyClick(&caller, Qt::Key_Escape);
        caller.close();
        poked = true;
    });

    DesignWorker runner(caller);
    QThread* computedOn = nullptr;
    const int answer = runner.Run([&] {
        computedOn = QThread::currentThread();
        // The run lasts until the user has poked the caller and the clip has moved
        // on by several frames, which only happens while the UI thread is free.
        return SlowAnswer([&] { return poked && framesShown >= 6; });
    });

    QCOMPARE(answer, 42);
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
    DesignWorker runner(caller);

    const std::string text = runner.Run([] { return std::string("taps"); });
    QCOMPARE(QString::fromStdString(text), QStringLiteral("taps"));

    bool ran = false;
    runner.Run([&] { ran = true; });
    QVERIFY(ran);

    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error, runner.Run([]() -> int { throw std::runtime_error("out of memory"); }));
}

void DesignWorkerTest::notificationIsAnsweredBeforeTheComputationGoesOn() {
    CallerDlg caller;
    caller.ShowModeless();
    DesignWorker runner(caller);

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

    bool answeredBeforeReturn = false;
    runner.Run([&] {
        runner.Notify("Maximum number of iterations reached");
        answeredBeforeReturn = answered;
    });

    QCOMPARE(shownText, QStringLiteral("Maximum number of iterations reached"));
    QCOMPARE(shownOn, QThread::currentThread());
    QVERIFY(answeredBeforeReturn);
}

TAPFORGE_WIDGET_TEST_MAIN(DesignWorkerTest)

#include "design_worker_test.moc"

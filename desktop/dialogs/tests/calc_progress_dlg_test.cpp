/*
 * Tests the progress window in three forms: without a stop source, with one for a search, and with
 * one for a long design. Each test shows the window modeless, sends it keys, clicks or progress
 * reports, and checks its controls and the stop source. The window stays on the screen through
 * user input, so each test ends it with Finish.
 */
#include "dialogs/calc_progress_dlg.h"

#include "dialogs/calc_progress_dialog_template.h"
#include "testing/widget_test_support.h"
#include "ui/clip_player.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <limits>

#include "base/design_control.h"

class CalcProgressDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Its layout is checked with every other template in app/tests/dialog_templates_test.cpp.
    void animationLoopsThroughAllFrames();
    void takesNoInput();
    void searchWindowAsksTheSearchToStop();
    void longDesignWindowAsksTheDesignToStop();
    void longDesignWindowShowsPassAndSpread_data();
    void longDesignWindowShowsPassAndSpread();
};

void CalcProgressDlgTest::animationLoopsThroughAllFrames() {
    CCalcProgressDlg dialog;
    dialog.ShowModeless();
    QVERIFY(dialog.isVisible());
    CClipPlayer* clip = dialog.Clip(kCalcProgressClipId);
    // Showing the window does not start the clip; StartAnimation does, and the frame count is
    // checked after it.
    QVERIFY(!clip->IsPlaying());
    dialog.StartAnimation();
    QCOMPARE(clip->FrameCount(), 8);

    QSet<int> framesSeen;
    int wraps = 0;
    int previous = clip->CurrentFrame();
    connect(clip, &CClipPlayer::frameShown, this, [&](int frame) {
        framesSeen.insert(frame);
        // A fall in the frame number counts as a wrap. Both 7 to 0 and, with frames skipped, 6 to
        // 1 add one, so the count does not depend on seeing the last or first frame.
        wraps += frame < previous ? 1 : 0;
        previous = frame;
    });
    // 8 frames at 15 per second make a loop of about 0.5 s; a busy machine makes the
    // player skip frames, so the wait lasts until every frame has had its turn.
    QTRY_VERIFY_WITH_TIMEOUT(wraps >= 2 && framesSeen.size() == 8, 10000);

    dialog.Finish(kIdOk);
    QVERIFY(!dialog.isVisible());
}

// Without a stop source there is nothing to cancel, so both Escape and close() must leave the
// window visible.
void CalcProgressDlgTest::takesNoInput() {
    CCalcProgressDlg dialog;
    dialog.ShowModeless();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(dialog.isVisible());
    dialog.Finish(kIdOk);
}

void CalcProgressDlgTest::searchWindowAsksTheSearchToStop() {
    std::stop_source cancel;
    CCalcProgressDlg dialog(cancel);
    dialog.ShowModeless();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(cancel.stop_requested());
    QVERIFY(dialog.isVisible());  // until the search has returned
    // The disabled button shows that the request was taken while the window waits for Finish.
    QVERIFY(!dialog.Button(kIdCancel)->isEnabled());

    // The click needs a window and a source of its own: Escape has already disabled the first
    // window's button and stopped its source.
    std::stop_source clicked;
    CCalcProgressDlg other(clicked);
    other.ShowModeless();
    other.Button(kIdCancel)->click();
    QVERIFY(clicked.stop_requested());
    other.Finish(kIdOk);
    dialog.Finish(kIdOk);
}

void CalcProgressDlgTest::longDesignWindowAsksTheDesignToStop() {
    std::stop_source cancel;
    CCalcProgressDlg dialog(cancel, CCalcProgressDlg::Cancellable::kLongDesign);
    dialog.ShowModeless();
    QCOMPARE(dialog.TemplateNumber(), 139);
    // The pass line is empty until progress is reported.
    QVERIFY(dialog.ControlText(kCalcProgressPassId).isEmpty());
    dialog.Button(kIdCancel)->click();
    QVERIFY(cancel.stop_requested());
    QVERIFY(dialog.isVisible());  // until the design has returned
    QVERIFY(!dialog.Button(kIdCancel)->isEnabled());
    dialog.Finish(kIdOk);

    std::stop_source escaped;
    CCalcProgressDlg other(escaped, CCalcProgressDlg::Cancellable::kLongDesign);
    other.ShowModeless();
    QTest::keyClick(&other, Qt::Key_Escape);
    QVERIFY(escaped.stop_requested());
    other.Finish(kIdOk);
}

// q is shown with two decimals and a two-digit exponent, so 3.14159e-3 becomes 3.14E-03. A NaN
// spread means there is no q yet, and the line then ends after the pass number.
void CalcProgressDlgTest::longDesignWindowShowsPassAndSpread_data() {
    QTest::addColumn<int>("pass");
    QTest::addColumn<double>("spread");
    QTest::addColumn<QString>("line");
    QTest::newRow("pass and q") << 12 << 3.14159e-3 << "Pass 12    q = 3.14E-03";
    QTest::newRow("converged") << 27 << 8.5e-5 << "Pass 27    q = 8.50E-05";
    QTest::newRow("no q yet") << 1 << std::numeric_limits<double>::quiet_NaN() << "Pass 1";
}

void CalcProgressDlgTest::longDesignWindowShowsPassAndSpread() {
    QFETCH(int, pass);
    QFETCH(double, spread);
    QFETCH(QString, line);
    std::stop_source cancel;
    CCalcProgressDlg dialog(cancel, CCalcProgressDlg::Cancellable::kLongDesign);
    dialog.ShowModeless();
    // The third value, 100, appears in none of the expected lines.
    dialog.ShowProgress({DesignStage::kExchange, pass, 100, spread});
    QCOMPARE(dialog.ControlText(kCalcProgressPassId), line);
    dialog.Finish(kIdOk);
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included after it.
TAPFORGE_WIDGET_TEST_MAIN(CalcProgressDlgTest)

#include "calc_progress_dlg_test.moc"

// Zoom and read-out in the plot window with mouse and key events, as the
// display dialog sees them: its fields show what the zoom set, as if typed.
#include <QAction>
#include <QTemporaryDir>
#include <vector>

#include "display/lumen_data_window.h"
#include "display/lumen_dialog_template.h"
#include "display/lumen_dlg.h"
#include "testing/widget_test_support.h"

namespace {

// Magnitude 1 (0 dB) and phase 0 at every point.
struct FlatData {
    std::vector<double> re = std::vector<double>(1024, 1.0);
    std::vector<double> im = std::vector<double>(1024, 0.0);
};

}  // namespace

class PlotZoomTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    FlatData data_;
    DesignSession session_;

    // The display after a design at 48 kHz with limits -100 .. 0 dB and -4 .. 4
    // rad typed, its plot 800 x 600: column x shows index (x - 70) * 1023 / 660,
    // panel 1 row y is (20 - y) / 2.4 dB, panel 2 row y is (420 - y) / 30 rad.
    CLumenDataWindow* Open(CLumenDlg& dialog) {
        session_.displaySettings.y1Min = -100.0;
        session_.displaySettings.y2Min = -4.0;
        session_.displaySettings.y2Max = 4.0;
        dialog.SetData(data_.re.data(), data_.im.data(), 1024);
        dialog.SetDisplay1(0, 1);
        dialog.SetDisplay2(3, 0);
        dialog.SetGlobalMode(0);
        dialog.SetSampleRate(48000.0);
        dialog.ShowModeless();
        CLumenDataWindow* plot = dialog.PlotWindow();
        // The picture is laid out for the outer size: 800 x 600 with the frame.
        plot->resize(plot->size() + QSize(800, 600) - plot->frameGeometry().size());
        if (!QTest::qWaitForWindowExposed(plot)) {
            return nullptr;
        }
        return plot;
    }

    // The mouse moved over the plot with no button down (QTest::mouseMove moves
    // the cursor, which the offscreen platform does not report).
    static void Hover(CLumenDataWindow* plot, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), plot->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }

    static QStringList Fields(CLumenDlg& dialog) {
        QStringList texts;
        for (const int id : {kLumenXMinId, kLumenXMaxId, kLumenY1MinId, kLumenY1MaxId,
                             kLumenY2MinId, kLumenY2MaxId}) {
            texts << dialog.ControlText(id);
        }
        return texts;
    }

private slots:
    void initTestCase() { UseTestEnvironment(folder_); }
    void init() { session_ = DesignSession{}; }

    void dragZoomsAsTyped_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("fields");  // X Min, X Max, Y1 Min, Y1 Max, Y2 Min, Y2 Max
        QTest::newRow("magnitude rectangle") << QPoint(235, 68) << QPoint(400, 164)
                                             << QStringList{"255", "512", "-60", "-20", "-4", "4"};
        QTest::newRow("phase rectangle dragged up and left")
            << QPoint(400, 480) << QPoint(235, 360)
            << QStringList{"255", "512", "-100", "0", "-2", "2"};
        QTest::newRow("flat drag zooms only x")
            << QPoint(600, 100) << QPoint(790, 101)
            << QStringList{"821", "1023", "-100", "0", "-4", "4"};
        QTest::newRow("a click is no zoom") << QPoint(235, 68) << QPoint(236, 90)
                                            << QStringList{"0", "1023", "-100", "0", "-4", "4"};
    }
    void dragZoomsAsTyped() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, fields);
        CLumenDlg dialog(session_);
        CLumenDataWindow* plot = Open(dialog);
        QVERIFY(plot != nullptr);
        QTest::mousePress(plot, Qt::LeftButton, {}, from);
        QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
        QCOMPARE(Fields(dialog), fields);
        QCOMPARE(session_.displaySettings.xMin, fields[0].toInt());
        QCOMPARE(plot->Display().XMax(), fields[1].toInt());
        // Double-click returns to the full range with automatic limits.
        QTest::mouseDClick(plot, Qt::LeftButton, {}, QPoint(300, 100));
        QCOMPARE(Fields(dialog), (QStringList{"0", "1023", "0", "0", "0", "0"}));
    }

    void readoutFollowsMouseAndKeys() {
        CLumenDlg dialog(session_);
        CLumenDataWindow* plot = Open(dialog);
        QVERIFY(plot != nullptr);
        Hover(plot, QPoint(400, 100));  // index 511.5: bin 512, 0.25 of the rate
        QCOMPARE(plot->ReadoutText(),
                 QStringLiteral("f = 0.2500 (12.00 kHz)  |H| = 0.00 dB  phase = 0.000 rad"));
        QTest::keyClick(plot, Qt::Key_Right);  // bin 513, 513 / 2048 = 0.25049
        QCOMPARE(plot->ReadoutText(),
                 QStringLiteral("f = 0.2505 (12.02 kHz)  |H| = 0.00 dB  phase = 0.000 rad"));
        Hover(plot, QPoint(400, 280));  // between the panels
        QCOMPARE(plot->ReadoutText(), QString());
    }

    void keysZoomLikeTheMouse() {
        CLumenDlg dialog(session_);
        CLumenDataWindow* plot = Open(dialog);
        QVERIFY(plot != nullptr);
        Hover(plot, QPoint(400, 100));  // read-out on bin 512
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(plot, Qt::Key_Right, Qt::ShiftModifier);
        }
        QTest::keyClick(plot, Qt::Key_Return);
        QCOMPARE(Fields(dialog), (QStringList{"512", "515", "-100", "0", "-4", "4"}));
        QTest::keyClick(plot, Qt::Key_Escape);
        QCOMPARE(dialog.ControlText(kLumenXMaxId), QStringLiteral("1023"));
        // + halves 0 .. 1023 about the read-out, left on bin 515 by the marking.
        QTest::keyClick(plot, Qt::Key_Plus);
        QCOMPARE(Fields(dialog).mid(0, 2), (QStringList{"257", "769"}));
        QTest::keyClick(plot, Qt::Key_Minus);
        QCOMPARE(Fields(dialog).mid(0, 2), (QStringList{"0", "1023"}));
        // The wheel zooms about the cursor: one step in keeps bin 512 in place.
        Hover(plot, QPoint(400, 100));
        QWheelEvent wheel(QPointF(400, 100), plot->mapToGlobal(QPointF(400, 100)), {}, {0, 120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &wheel);
        QCOMPARE(Fields(dialog).mid(0, 2), (QStringList{"102", "921"}));
        // "Zoom Out" is the menu's last item.
        QAction* zoomOut = plot->actions().last();
        QCOMPARE(zoomOut->text(), QStringLiteral("Zoom Out"));
        zoomOut->trigger();
        QCOMPARE(Fields(dialog).mid(0, 2), (QStringList{"0", "1023"}));
    }
};

QTEST_MAIN(PlotZoomTest)
#include "plot_zoom_test.moc"

// The display dialog driven by control id: opening, the remembered settings,
// the handlers with their corrections as the user types, "More..." and Help.
// Its ways out are in app/tests/dialog_ways_out_test.cpp, its layout in
// app/tests/dialog_templates_test.cpp.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "display/log_view_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dialog_template.h"
#include "display/lumen_dlg.h"
#include "testing/widget_test_support.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"
#include "ui/window_keeper.h"

namespace {

// N points whose magnitude is 1 everywhere except 10 at index 500, so that the
// extents tell over which range the buffers were last computed.
struct PeakData {
    explicit PeakData(int n)
        : re(static_cast<std::size_t>(n), 1.0), im(static_cast<std::size_t>(n), 0.0) {
        // Sets of 500 points or fewer stay flat, because index 500 would lie past their end. With
        // 1024 points the magnitude in dB runs from 20 lg 1 = 0 to 20 lg 10 = 20.
        if (n > 500) {
            re[500] = 10.0;
        }
    }
    std::vector<double> re;
    // Zero throughout, so the magnitude of a point is simply its value in `re`.
    std::vector<double> im;
};

// The member of the remembered settings `s` that edit `id` holds.
double SavedValue(const DisplaySettings& s, int id) {
    // The X indexes are integers and widen exactly to double here, so one list of doubles can hold
    // the history of whichever field is typed into.
    switch (id) {
        case kLumenSamplingFrequencyId:
            return s.samplingFrequency;
        case kLumenXMinId:
            return s.xMin;
        case kLumenXMaxId:
            return s.xMax;
        case kLumenY1MinId:
            return s.y1Min;
        case kLumenY1MaxId:
            return s.y1Max;
        case kLumenY2MinId:
            return s.y2Min;
        // Y2 Max has no label of its own: an id that none of the cases names also reads as y2Max
        // instead of failing, so a new field needs its own case.
        default:
            return s.y2Max;
    }
}

// Replaces the text of edit `id` by typing `text`, the first key replacing the
// selected old text, and returns the value remembered in `session` after each
// keystroke.
// In the index fields and Samp.-Freq. a lone minus sign cannot be read, and
// the message selects the field's text again, so negative numbers go there
// pasted whole (`paste`).
QList<double> TypeInto(const DesignSession& session, CLumenDlg& dialog, int id, const QString& text,
                       bool paste = false) {
    QLineEdit* edit = dialog.Edit(id);
    edit->setFocus();
    edit->selectAll();
    if (paste) {
        // Inserting replaces the selection in a single change, so the handler sees the finished
        // text once and there is one value to return.
        edit->insert(text);
        return {SavedValue(session.displaySettings, id)};
    }
    // keyClick delivers the key before it returns, so the value read after it already includes the
    // dialog's correction. Typing 700 into X Min with X Max at 500 gives 7, 70, 0. Characters must
    // be Latin-1 for the conversion to a key.
    QList<double> seen;
    for (const QChar c : text) {
        QTest::keyClick(edit, c.toLatin1());
        seen.append(SavedValue(session.displaySettings, id));
    }
    return seen;
}

}  // namespace

// Each test builds its dialogs on `session_`, calls Open, acts on controls by id, and checks three
// places that must agree: the field's text, the remembered settings, and the data held by the plot
// window. Dialogs opened one after another in a test share the session, which is how remembered
// settings are tested; init() replaces it before each test function and each data row.
class LumenDlgTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    // The last index is 1023, the X Max expected on opening, and the peak at index 500 lies inside
    // the full range.
    PeakData data_{1024};
    DesignSession session_;

    // A dialog as a design dialog sets one up after a design, shown.
    void Open(CLumenDlg& dialog, const PeakData& data) {
        // The dialog gets bare pointers, so the tests declare the PeakData ahead of the dialog,
        // which makes it outlive the dialog.
        dialog.SetData(data.re.data(), data.im.data(), static_cast<int>(data.re.size()));
        session_.logFilePath = folder_.filePath(QStringLiteral("log.txt"));
        // Kind first, then scale: display 1 gets kind 0 on scale 1, which shows the magnitude as
        // 20 lg, and display 2 gets kind 3, "Phase", on scale 0.
        dialog.SetDisplay1(0, 1);
        dialog.SetDisplay2(3, 0);
        dialog.SetGlobalMode(0);
        dialog.ShowModeless();
        // Automatic value limits are taken from the data while painting, so the plot must be on
        // screen before a test reads them.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.PlotWindow()));
    }

private slots:
    void initTestCase() { UseTestEnvironment(folder_); }
    // Each test starts as the program does.
    void init() { session_ = DesignSession{}; }

    void firstOpeningShowsTheInitialSettingsAndThePlot() {
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        QCOMPARE(dialog.ListSelection(kLumenGlobalModeId), 0);
        QCOMPARE(dialog.ListSelection(kLumenDisplay1Id), 0);
        QCOMPARE(dialog.ListSelection(kLumenY1AxisId), 1);
        QCOMPARE(dialog.ListSelection(kLumenDisplay2Id), 3);
        QCOMPARE(dialog.ListSelection(kLumenY2AxisId), 0);
        QCOMPARE(dialog.ListSelection(kLumenXAxisId), 0);
        QCOMPARE(dialog.List(kLumenDisplay2Id)->currentText(), QStringLiteral("Phase"));
        QCOMPARE(dialog.ControlText(kLumenSamplingFrequencyId), QStringLiteral("0.5"));
        QCOMPARE(dialog.ControlText(kLumenXMinId), QStringLiteral("0"));
        QCOMPARE(dialog.ControlText(kLumenXMaxId), QStringLiteral("1023"));
        // Both limits of a panel at 0 stand for an automatic range, so these zeros do not mean an
        // empty one.
        for (const int id : {kLumenY1MinId, kLumenY1MaxId, kLumenY2MinId, kLumenY2MaxId}) {
            QCOMPARE(dialog.ControlText(id), QStringLiteral("0"));
        }
        CLumenDataWindow* plot = dialog.PlotWindow();
        QVERIFY(plot != nullptr);
        QVERIFY(plot->isVisible());
        QCOMPARE(plot->windowTitle(), QStringLiteral("Lumen Data"));
        QCOMPARE(plot->Display().PointCount(), 1024);
        QCOMPARE(plot->Display().Channel(1).extentMax, 20.0);  // 20 lg 10
    }

    void maskReachesThePlotWindow() {
        PlotMask mask;
        mask.segments.push_back({0.25, 0.5, {0.0, 0.0}, {0.001, 0.001}});
        mask.verdict = "Band 2 misses 60 dB by 1.3 dB at f = 0.262";
        CLumenDlg dialog(session_);
        // Handed over before the dialog is shown; the plot window must still hold it once it is
        // open.
        dialog.SetMask(mask);
        Open(dialog, data_);
        QCOMPARE(dialog.PlotWindow()->Display().Mask().verdict, mask.verdict);
        // QCOMPARE wants the same type on both sides, hence the explicit size_t.
        QCOMPARE(dialog.PlotWindow()->Display().Mask().segments.size(), std::size_t{1});
        dialog.Finish(kIdCancel);
    }

    void settingsSurviveCancel() {
        {
            // The inner scope destroys the first dialog, so the second can know the X axis choice
            // only through the session.
            CLumenDlg dialog(session_);
            Open(dialog, data_);
            // Changing the list runs its handler, which stores the choice at once; Cancel then
            // closes the dialog without taking it back.
            dialog.List(kLumenXAxisId)->setCurrentIndex(1);
            QTest::mouseClick(dialog.Button(kIdCancel), Qt::LeftButton);
        }
        CLumenDlg again(session_);
        Open(again, data_);
        QCOMPARE(again.List(kLumenXAxisId)->currentText(), QStringLiteral("X-Log"));
        QCOMPARE(again.PlotWindow()->Display().XLog(), 1);
    }

    void openingSetsXMaxToTheLastPoint_data() {
        QTest::addColumn<int>("savedXMin");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("xMin");
        QTest::addColumn<int>("xMax");
        // Both rows start from a saved X Min of 600. With 1024 points it is below the last index,
        // 1023, and stays; with 100 points the last index is 99, so X Min goes back to 0.
        QTest::newRow("saved X Min kept below N - 1") << 600 << 1024 << 600 << 1023;
        QTest::newRow("saved X Min above N - 1 reset") << 600 << 100 << 0 << 99;
    }
    void openingSetsXMaxToTheLastPoint() {
        QFETCH(int, savedXMin);
        QFETCH(int, points);
        {
            CLumenDlg first(session_);
            Open(first, data_);
            // Typed against the 1024-point data, where 6, 60 and 600 are all below X Max 1023, so
            // no correction interferes with saving it.
            TypeInto(session_, first, kLumenXMinId, QString::number(savedXMin));
            QCOMPARE(session_.displaySettings.xMin, savedXMin);
            QTest::mouseClick(first.Button(kIdCancel), Qt::LeftButton);
        }
        // The second dialog opens on the same session but with this row's number of points.
        const PeakData data(points);
        CLumenDlg dialog(session_);
        Open(dialog, data);
        QTEST(dialog.ControlText(kLumenXMinId).toInt(), "xMin");
        QTEST(dialog.ControlText(kLumenXMaxId).toInt(), "xMax");
        QTEST(dialog.PlotWindow()->Display().XMax(), "xMax");
    }

    void typingIsReadAtEachKeystrokeAndCorrected_data() {
        // A preset id of 0 means that no other field is filled in first. `seen` holds one value
        // per key typed, or a single one for a paste.
        QTest::addColumn<int>("presetId");
        QTest::addColumn<QString>("presetText");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QList<double>>("seen");
        QTest::addColumn<QString>("finalText");
        // 2, 20 and 200 are within the data and taken as they come; only the fourth key makes
        // 2000, which is cut to 1024 - 1 = 1023 in both the setting and the field.
        QTest::newRow("X Max 2000 beyond the data becomes N - 1")
            << 0 << QString() << kLumenXMaxId << "2000" << false << QList<double>{2, 20, 200, 1023}
            << "1023";
        QTest::newRow("X Min 700 above X Max 500 becomes 0")
            << kLumenXMaxId << "500" << kLumenXMinId << "700" << false << QList<double>{7, 70, 0}
            << "0";
        // Equality counts as too large: X Min has to be strictly below X Max.
        QTest::newRow("X Min equal to X Max becomes 0")
            << kLumenXMaxId << "5" << kLumenXMinId << "5" << false << QList<double>{0} << "0";
        QTest::newRow("negative X Min becomes 0")
            << 0 << QString() << kLumenXMinId << "-4" << true << QList<double>{0} << "0";
        QTest::newRow("Y1 Min 1 above Y1 Max 0 falls back to it")
            << 0 << QString() << kLumenY1MinId << "1" << false << QList<double>{0} << "0";
        // The lone sign keeps the old 0, then -3 is readable but below Y2 Min and is raised to 0,
        // which also rewrites the text.
        QTest::newRow("Y2 Max -3 below Y2 Min 0 rises to it")
            << 0 << QString() << kLumenY2MaxId << "-3" << false << QList<double>{0, 0} << "0";
        QTest::newRow("Y2 Min -3 below Y2 Max 0 is taken")
            << 0 << QString() << kLumenY2MinId << "-3" << false << QList<double>{0, -3} << "-3";
        // A value limit that is only the start of a number keeps the limit.
        QTest::newRow("Y1 Min -60 waits at the sign")
            << 0 << QString() << kLumenY1MinId << "-60" << false << QList<double>{0, -6, -60}
            << "-60";
        QTest::newRow("Y1 Min -0.5 waits through -0 and -0.")
            << 0 << QString() << kLumenY1MinId << "-0.5" << false << QList<double>{0, 0, 0, -0.5}
            << "-0.5";
        // "1" is a number and is taken; "1e" and "1e-" could still become one, so the 1 stays
        // until the 3 completes 0.001. The text is left as typed because nothing was corrected.
        QTest::newRow("Y2 Max 1e-3 waits at the exponent")
            << 0 << QString() << kLumenY2MaxId << "1e-3" << false << QList<double>{1, 1, 1, 0.001}
            << "1e-3";
        // Without the preset, Y1 Min would be 0 and would push each negative maximum back up to 0.
        // With -80 below them, both -2 and -20 are valid.
        QTest::newRow("Y1 Max -20 above Y1 Min -80 is taken")
            << kLumenY1MinId << "-80" << kLumenY1MaxId << "-20" << false
            << QList<double>{0, -2, -20} << "-20";
        QTest::newRow("negative Samp.-Freq. becomes 0.5")
            << 0 << QString() << kLumenSamplingFrequencyId << "-1" << true << QList<double>{0.5}
            << "0.5";
        // Zero is the boundary: it is kept, while values below it are replaced by 0.5.
        QTest::newRow("Samp.-Freq. 0 is taken") << 0 << QString() << kLumenSamplingFrequencyId
                                                << "0" << false << QList<double>{0} << "0";
    }
    void typingIsReadAtEachKeystrokeAndCorrected() {
        QFETCH(int, presetId);
        QFETCH(QString, presetText);
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QList<double>, seen);
        QFETCH(QString, finalText);
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        // Installed after Open, so it records just the messages that typing causes.
        MessageBoxInterceptor messages;
        if (presetId != 0) {
            TypeInto(session_, dialog, presetId, presetText);
        }
        QCOMPARE(TypeInto(session_, dialog, id, typed, paste), seen);
        // Corrections happen silently; only text that cannot be read brings up a message.
        QVERIFY(messages.Texts().isEmpty());
        QCOMPARE(dialog.ControlText(id), finalText);
        // The plot has the settings as corrected.
        const DisplaySettings& s = session_.displaySettings;
        const PlotData& shown = dialog.PlotWindow()->Display();
        QCOMPARE(shown.SamplingFrequency(), s.samplingFrequency);
        QCOMPARE(shown.XMax(), s.xMax);
        if (s.xMin != s.xMax) {
            QCOMPARE(shown.XMin(), s.xMin);
        }
    }

    void bothY1LimitsZeroMakeTheRangeAutomatic() {
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        // 1 is above Y1 Max 0 and is corrected back to 0, so both limits are 0 again and the range
        // becomes automatic.
        TypeInto(session_, dialog, kLumenY1MinId, QStringLiteral("1"));
        // Painting took the data extents, 20 lg 1 = 0 ... 20 lg 10 = 20.
        const DisplayChannel& channel = dialog.PlotWindow()->Display().Channel(1);
        // QCOMPARE's tolerance for doubles is relative and leaves no margin around 0, so this
        // limit needs an absolute one.
        QVERIFY(std::abs(channel.yMin) < 1e-9);
        QCOMPARE(channel.yMax, 20.0);
    }

    // Text that can never be read is reported at the keystroke that made it
    // so, once, and the field keeps the last value read. The index fields and
    // Samp.-Freq. cannot wait for the rest of a number.
    void unreadableEntryIsReportedAtOnce_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("remembered");
        // The 1 was read and remembered at the first key; the x spoils the text but not the value
        // already stored.
        QTest::newRow("Y1 Max 1x") << kLumenY1MaxId << "1x"
                                   << "Please enter a number." << 1.0;
        // The first sign could still begin a number and is passed over; the second rules that out,
        // so just one message appears.
        QTest::newRow("Y2 Min two minus signs") << kLumenY2MinId << "--"
                                                << "Please enter a number." << 0.0;
        QTest::newRow("Y1 Min exponent without mantissa") << kLumenY1MinId << "e"
                                                          << "Please enter a number." << 0.0;
        QTest::newRow("X Min lone minus") << kLumenXMinId << "-"
                                          << "Please enter an integer." << 0.0;
        QTest::newRow("Samp.-Freq. lone minus") << kLumenSamplingFrequencyId << "-"
                                                << "Please enter a number." << 0.5;
    }
    void unreadableEntryIsReportedAtOnce() {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        MessageBoxInterceptor messages;
        TypeInto(session_, dialog, id, typed);
        // Comparing the whole list also proves that there was one message and not one for each
        // key.
        QCOMPARE(messages.Texts(), QStringList{message});
        QTEST(SavedValue(session_.displaySettings, id), "remembered");
        // OK reads again, fails again, and leaves dialog and plot open.
        QPointer<CLumenDataWindow> plot = dialog.PlotWindow();
        QTest::mouseClick(dialog.Button(kIdOk), Qt::LeftButton);
        QCOMPARE(messages.Texts().size(), 2);
        QVERIFY(dialog.isVisible());
        QVERIFY(!plot.isNull());
    }

    // A value limit left as the start of a number says nothing while the
    // user goes on (other fields, the lists), but confirming the dialog reads
    // it for good: OK and Enter report it and keep the dialog open.
    void incompleteLimitIsReportedWhenConfirmed() {
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        MessageBoxInterceptor messages;
        TypeInto(session_, dialog, kLumenY1MinId, QStringLiteral("-"));
        // 5, 50 and 500 are stored while Y1 Min still holds its lone sign, so an unfinished limit
        // does not hold up the other fields.
        TypeInto(session_, dialog, kLumenXMaxId, QStringLiteral("500"));
        dialog.List(kLumenDisplay2Id)->setCurrentIndex(1);
        QVERIFY(messages.Texts().isEmpty());
        QCOMPARE(session_.displaySettings.y1Min, 0.0);
        QCOMPARE(session_.displaySettings.xMax, 500);
        QCOMPARE(static_cast<int>(session_.displaySettings.display2), 1);

        QPointer<CLumenDataWindow> plot = dialog.PlotWindow();
        QTest::mouseClick(dialog.Button(kIdOk), Qt::LeftButton);
        // Return is pressed in a different field from the unfinished one, yet the message concerns
        // Y1 Min and the focus moves there. Together with the click on OK this makes two messages.
        QTest::keyClick(dialog.Edit(kLumenY2MaxId), Qt::Key_Return);
        QCOMPARE(messages.Texts(), QStringList(2, QStringLiteral("Please enter a number.")));
        QVERIFY(dialog.isVisible());
        QVERIFY(!plot.isNull());
        QCOMPARE(dialog.focusWidget(), dialog.Edit(kLumenY1MinId));

        // Finished, the limit is taken and OK ends the dialog.
        QTest::keyClick(dialog.Edit(kLumenY1MinId), Qt::Key_End);
        QTest::keyClicks(dialog.Edit(kLumenY1MinId), QStringLiteral("60"));
        QCOMPARE(session_.displaySettings.y1Min, -60.0);
        QCOMPARE(plot->Display().Channel(1).yMin, -60.0);
        QTest::mouseClick(dialog.Button(kIdOk), Qt::LeftButton);
        QCOMPARE(messages.Texts().size(), 2);
        // A successful OK destroys the plot window along with closing the dialog.
        QVERIFY(plot.isNull());
    }

    // The kind and scale lists recompute the buffers; the range edits only
    // push, so the extents stay those of the last computation.
    void onlyKindsAndScalesRecompute() {
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        // A reference to the plot's live data, so each check below sees the state after the action
        // before it.
        const PlotData& shown = dialog.PlotWindow()->Display();
        // The range now ends well before the peak at 500, but the extent stays at 20 because an
        // edit does not recompute it.
        TypeInto(session_, dialog, kLumenXMaxId, QStringLiteral("20"));
        QCOMPARE(shown.Channel(1).extentMax, 20.0);
        // Changing the mode reaches the plot without a recomputation either, so the extent is
        // still the old one.
        dialog.List(kLumenGlobalModeId)->setCurrentIndex(1);
        QCOMPARE(shown.Mode(), 1);
        QCOMPARE(shown.Channel(1).extentMax, 20.0);
        dialog.List(kLumenY1AxisId)->setCurrentIndex(0);
        QCOMPARE(shown.Channel(1).extentMax, 1.0);  // linear, over 0 ... 19 only
        dialog.List(kLumenDisplay1Id)->setCurrentIndex(1);
        QCOMPARE(shown.Channel(1).kind, 1);
        // The peak is in the buffer although X Max is 20: the buffer is filled beyond the shown
        // range, and only the extents are limited to it.
        QCOMPARE(shown.Channel(1).buffer[500], 10.0);
    }

    void helpButtonAndF1OpenContextFive() {
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        HelpRequestRecorder help;
        // The button and F1 pressed inside a field must each ask for the same help context, which
        // gives two entries.
        QTest::mouseClick(dialog.Button(kLumenHelpId), Qt::LeftButton);
        QTest::keyClick(dialog.Edit(kLumenXMinId), Qt::Key_F1);
        QCOMPARE(help.Contexts(), (std::vector<int>{5, 5}));
    }

    void moreTwiceOpensTwoViewersThatOutliveTheDialog() {
        // Open points the session at this same path, so the log has to exist before "More..." is
        // clicked.
        QFile log(folder_.filePath(QStringLiteral("log.txt")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("; report\r\n1.0\r\n");
        log.close();
        // Counted relative to the start, so windows kept by earlier tests do not matter.
        const int keptBefore = KeptWindowCount();
        // Declared outside the inner scope because the viewers are examined after the dialog is
        // gone.
        QPointer<CLogViewDlg> first;
        QPointer<CLogViewDlg> second;
        {
            CLumenDlg dialog(session_);
            Open(dialog, data_);
            QTest::mouseClick(dialog.Button(kLumenMoreId), Qt::LeftButton);
            // Fetched before the second click, after which LatestLogViewer returns the newer
            // window.
            first = dialog.LatestLogViewer();
            QTest::mouseClick(dialog.Button(kLumenMoreId), Qt::LeftButton);
            second = dialog.LatestLogViewer();
            QTest::mouseClick(dialog.Button(kIdOk), Qt::LeftButton);
        }
        QCOMPARE(KeptWindowCount(), keptBefore + 2);
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible() && second->isVisible());
        // The control gives its text back with plain line feeds, so the file's CR LF pairs are
        // converted before comparing.
        QCOMPARE(first->ControlText(1066),
                 QStringLiteral("; report\r\n1.0\r\n").replace("\r\n", "\n"));
        QCOMPARE(second->ControlText(1066), first->ControlText(1066));
        first->Finish(kIdCancel);
        second->Finish(kIdCancel);
        // Deletion may come only once the event loop runs, so the check is repeated until both
        // pointers are null or it times out.
        QTRY_VERIFY(first.isNull() && second.isNull());
    }

    void moreWithoutALogSaysSo() {
        CLumenDlg dialog(session_);
        Open(dialog, data_);
        // Has to follow Open, which sets the path to log.txt. The dialog looks the path up in the
        // session when "More..." is clicked, so the change still takes effect.
        session_.logFilePath = folder_.filePath(QStringLiteral("missing.txt"));
        MessageBoxInterceptor messages;
        QTest::mouseClick(dialog.Button(kLumenMoreId), Qt::LeftButton);
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Cannot open Logfile - Change Settings")});
        QVERIFY(dialog.LatestLogViewer() == nullptr);
    }
};

TAPFORGE_WIDGET_TEST_MAIN(LumenDlgTest)
#include "lumen_dlg_test.moc"

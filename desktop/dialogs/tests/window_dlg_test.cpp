/*
 * Drives the Window FIR dialog through its own controls and checks what comes out: the data handed
 * to the display, the log file, the saved specification, the message boxes and the help requests.
 * A RecordingHost stands where the application would be; it keeps the shown designs and the
 * session with the remembered specification, and init() replaces it so that tests do not see each
 * other's state. Several tests save a specification from the dialog, give that file to the
 * command-line program and require both logs to be identical. Design has to be clicked before Save
 * there, because Save writes the remembered specification and not the controls.
 */
#include "dialogs/window_dlg.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "dialogs/target_field.h"
#include "dialogs/tests/command_line_design.h"
#include "dialogs/tests/recording_host.h"
#include "dialogs/window_dialog_template.h"
#include "spec/spec_fields.h"
#include "testing/widget_test_support.h"
#include "ui/file_dialog.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"

namespace {

// Ids of the number fields, in kWindowNumberFields order.
constexpr int kCutOff = 1009, kLow = 1010, kHigh = 1011, kAlpha = 1012, kKaiser = 1013,
              kRipple = 1014, kTransition = 1015;
// The order matters: firstOpening() pairs these ids by index with the texts it expects.
constexpr int kAllFields[] = {kCutOff, kLow, kHigh, kAlpha, kKaiser, kRipple, kTransition};

}  // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with the suffix
// _data supplies the rows for the slot of the same name.
class WindowDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settingsFolder_); }
    // Runs before each test function and each data row. The new host drops the remembered
    // specification, but folder_ lives as long as the test object, so the log has to be deleted by
    // hand; otherwise the checks that a log exists or is absent would see one from an earlier
    // test.
    void init() {
        host_ = RecordingHost{};
        host_.session.logFilePath = folder_.filePath(QStringLiteral("design.log"));
        QFile::remove(host_.session.logFilePath);
    }

    void firstOpening();
    void selectionsEnableTheirFields_data();
    void selectionsEnableTheirFields();
    void lengthKeptAfterCancel();
    void evenLowpassReachesTheDisplayWithAllTaps();
    void windowRequestShowsTheWindow_data();
    void windowRequestShowsTheWindow();
    void refusedSpecificationWritesNoLog();
    void emptyDisabledFieldStopsTheRequest();
    void notFiniteTapsAreReportedBeforeTheDisplay();
    void logMatchesTheCommandLine();
    void saveRightAfterFirstOpening();
    void loadedWindowTypeEnablesItsFields();
    void helpOpensContext4();
    void targetsAreCheckedByKindAndTravelWithSaveAndLoad();
    void shortestDesignsWhatTheCommandLineFinds();
    void shortestNamesTheWindowsThatCan();
    void fewestBitsDesignsWhatTheCommandLineFinds();

private:
    QTemporaryDir settingsFolder_;
    QTemporaryDir folder_;
    RecordingHost host_;
};

// With nothing remembered, the dialog opens on the defaults of WindowSpec. Lowpass uses the
// cut-off alone and Rectangle has no parameter, so of the seven number fields just the cut-off is
// enabled, while the disabled ones still show their values.
void WindowDlgTest::firstOpening() {
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    QCOMPARE(dialog.List(kWindowFilterTypeListId)->currentText(), QStringLiteral("Lowpass"));
    QCOMPARE(dialog.List(kWindowWindowTypeListId)->currentText(), QStringLiteral("Rectangle"));
    QCOMPARE(dialog.ControlText(kWindowFilterLengthLabelId), QStringLiteral("35"));
    QCOMPARE(dialog.ControlText(kWindowBitWidthLabelId), QStringLiteral("F"));
    const QStringList texts = {"0.25", "0.1", "0.3", "0.5", "30", "30", "0.05"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(dialog.Edit(kAllFields[i])->text(), texts[i]);
        QCOMPARE(dialog.Edit(kAllFields[i])->isEnabled(), kAllFields[i] == kCutOff);
    }
    dialog.Finish(kIdCancel);
}

// Filter and window types are list indexes counted from 0. Example: Highpass is 1 and enables the
// cut-off; Chebyshev is 6 and enables number fields 5 and 6, which are kRipple and kTransition.
void WindowDlgTest::selectionsEnableTheirFields_data() {
    QTest::addColumn<int>("filterType");
    QTest::addColumn<int>("windowType");
    QTest::addColumn<QList<int>>("enabled");
    QTest::newRow("Bandstop, Rectangle") << 3 << 0 << QList<int>{kLow, kHigh};
    QTest::newRow("Highpass, Chebyshev") << 1 << 6 << QList<int>{kCutOff, kRipple, kTransition};
    QTest::newRow("Bandpass, Kaiser") << 2 << 5 << QList<int>{kLow, kHigh, kKaiser};
    QTest::newRow("Lowpass, Generalized Hamming") << 0 << 3 << QList<int>{kCutOff, kAlpha};
    QTest::newRow("Lowpass, Hanning") << 0 << 4 << QList<int>{kCutOff};
}

void WindowDlgTest::selectionsEnableTheirFields() {
    QFETCH(int, filterType);
    QFETCH(int, windowType);
    QFETCH(QList<int>, enabled);
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.List(kWindowFilterTypeListId)->setCurrentIndex(filterType);
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(windowType);
    // Going through the whole set also catches a field that stays enabled when it should have been
    // switched off.
    for (const int id : kAllFields) {
        QCOMPARE(dialog.Edit(id)->isEnabled(), enabled.contains(id));
    }
    dialog.Finish(kIdCancel);
}

// Design commits the controls to the session, and a later Cancel does not take that back. The
// inner block destroys the first dialog, so the value 200 can reach the second one through
// host_.session alone.
void WindowDlgTest::lengthKeptAfterCancel() {
    {
        CWindowDlg dialog(host_);
        dialog.ShowModeless();
        dialog.Slider(kWindowFilterLengthSliderId)->setValue(200);
        dialog.Button(kIdOk)->click();
        QCOMPARE(host_.shown.size(), std::size_t{1});
        dialog.Button(kIdCancel)->click();
    }
    CWindowDlg reopened(host_);
    reopened.ShowModeless();
    QCOMPARE(reopened.SliderPosition(kWindowFilterLengthSliderId), 200);
    QCOMPARE(reopened.ControlText(kWindowFilterLengthLabelId), QStringLiteral("200"));
    reopened.Finish(kIdCancel);
}

// A lowpass of even length 34 is designed with 35 taps. The test transforms the logged taps itself
// and compares the result with the bins shown, so a display fed with 34 taps would fail even
// though the log is right.
void WindowDlgTest::evenLowpassReachesTheDisplayWithAllTaps() {
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.Slider(kWindowFilterLengthSliderId)->setValue(34);
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(2);  // Hamming
    dialog.Button(kIdOk)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    const RecordingHost::Shown& shown = host_.shown.front();
    QCOMPARE(shown.codes.count, 1024);
    QCOMPARE(static_cast<int>(shown.codes.look.globalMode), 0);
    // The taps come from the log because the host records the spectrum and not the taps behind it.
    const std::vector<double> taps =
        LoggedTaps(ReadFileBytes(host_.session.logFilePath.toStdString()));
    QCOMPARE(taps.size(), std::size_t{35});
    // Magnitudes are compared, not real and imaginary parts, so a difference in phase alone
    // passes.
    for (int k = 0; k < 1024; ++k) {
        const double magnitude = std::hypot(shown.re[k], shown.im[k]);
        QVERIFY2(std::abs(magnitude - std::abs(DirectDftBin(taps, k))) < 1e-9,
                 qPrintable(QStringLiteral("bin %1").arg(k)));
    }
    dialog.Finish(kIdCancel);
}

void WindowDlgTest::windowRequestShowsTheWindow_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("odd length 35") << 35;
    QTest::newRow("even length 34: the first 34 of 35 values") << 34;
}

// The Window button shows the window's values instead of a filter. They are computed for the final
// odd length, but as many are shown as the slider says: with 34 the window still has 35 values and
// the last one is left out.
void WindowDlgTest::windowRequestShowsTheWindow() {
    QFETCH(int, length);
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.Slider(kWindowFilterLengthSliderId)->setValue(length);
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(2);  // Hamming
    dialog.Button(kWindowWindowButtonId)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    const RecordingHost::Shown& shown = host_.shown.front();
    QCOMPARE(shown.codes.count, length);
    QCOMPARE(static_cast<int>(shown.codes.look.display1), 0);
    QCOMPARE(static_cast<int>(shown.codes.look.y1Scale), 0);
    QCOMPARE(static_cast<int>(shown.codes.look.display2), 5);
    QCOMPARE(static_cast<int>(shown.codes.look.globalMode), 2);
    // The Hamming window of the final length 35: 0.08 at the ends, 1 in the middle.
    QVERIFY(std::abs(shown.re.front() - 0.08) < 1e-12);
    // Index 17 is the middle of 35 values, (35 - 1) / 2, and it is the peak for both rows because
    // the window is computed for 35 in both.
    QVERIFY(std::abs(shown.re[17] - 1.0) < 1e-12);
    // With length 34 the last value shown is number 33 of 0 to 34, about 0.088, so the end value
    // 0.08 can be expected for 35 only.
    if (length == 35) {
        QVERIFY(std::abs(shown.re.back() - 0.08) < 1e-12);
    }
    for (const double im : shown.im) {
        QCOMPARE(im, 0.0);
    }
    dialog.Finish(kIdCancel);
}

// A low frequency of 0.3 above a high frequency of 0.1 is readable as numbers but refused as a
// specification. The refusal has to come before anything is written or shown; the check for the
// missing log relies on init() having deleted it.
void WindowDlgTest::refusedSpecificationWritesNoLog() {
    MessageBoxInterceptor messages;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.List(kWindowFilterTypeListId)->setCurrentIndex(2);  // Bandpass
    dialog.Edit(kLow)->setText(QStringLiteral("0.3"));
    dialog.Edit(kHigh)->setText(QStringLiteral("0.1"));
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Low Frequency must be between 0...High Frequncy")});
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    QVERIFY(host_.shown.empty());
    dialog.Finish(kIdCancel);
}

// The exchange reads the number fields whether they are enabled or not, so an empty field the
// chosen window does not use still stops the request.
void WindowDlgTest::emptyDisabledFieldStopsTheRequest() {
    MessageBoxInterceptor messages;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    QVERIFY(!dialog.Edit(kTransition)->isEnabled());
    dialog.Slider(kWindowFilterLengthSliderId)->setValue(99);
    dialog.Edit(kTransition)->setText(QString());
    dialog.Button(kWindowWindowButtonId)->click();
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Please enter a number.")});
    QVERIFY(host_.shown.empty());
    // The slider is exchanged ahead of the number fields, so its 99 was read before the empty text
    // failed. The session must still hold 35: a partly read specification is not remembered.
    QCOMPARE(host_.session.RememberedSpec<WindowSpec>().filterLength, 35);
    dialog.Finish(kIdCancel);
}

// The alpha 1.7e308 is still a finite double, so the field accepts it and the overflow appears in
// the design itself. The user gets one message, and the design is logged and shown all the same.
void WindowDlgTest::notFiniteTapsAreReportedBeforeTheDisplay() {
    MessageBoxInterceptor messages;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    // A generalized Hamming alpha near the largest double overflows the window.
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(3);
    dialog.Edit(kAlpha)->setText(QStringLiteral("1.7e308"));
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("The design produced taps that are not finite numbers; see "
                                        "the design log.")});
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(QFile::exists(host_.session.logFilePath));
    dialog.Finish(kIdCancel);
}

// Designs a Kaiser bandpass with 51 taps and 12 bits in the dialog, saves it, and has the
// command-line program design it again from the file. The click on Design must precede Save, or
// the file would hold the defaults.
void WindowDlgTest::logMatchesTheCommandLine() {
    const QString specPath = folder_.filePath(QStringLiteral("kaiser.wfir"));
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.List(kWindowFilterTypeListId)->setCurrentIndex(2);
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(5);
    dialog.Slider(kWindowFilterLengthSliderId)->setValue(51);
    dialog.Slider(kWindowBitWidthSliderId)->setValue(12);
    dialog.Button(kIdOk)->click();
    FileDialogScript files;
    files.Choose(specPath);
    dialog.Button(kWindowSaveButtonId)->click();
    dialog.Finish(kIdCancel);

    const QString cliLog = folder_.filePath(QStringLiteral("cli.log"));
    // The bit width is passed as an option because the .wfir file has no line for it; without it
    // the two runs would not be designing the same thing.
    QCOMPARE(QProcess::execute(QStringLiteral(TAPFORGE_CLI_PATH),
                               {QStringLiteral("--log"), cliLog, QStringLiteral("--bitwidth"),
                                QStringLiteral("12"), specPath}),
             0);
    const QByteArray dialogLog = ReadAll(host_.session.logFilePath);
    // Two empty logs would compare equal, so the dialog's log has to contain something before the
    // comparison means anything.
    QVERIFY(!dialogLog.isEmpty());
    QCOMPARE(ReadAll(cliLog), dialogLog);
}

// The chosen name has no extension, and the dialog adds .wfir to it.
void WindowDlgTest::saveRightAfterFirstOpening() {
    const QString path = folder_.filePath(QStringLiteral("start"));
    FileDialogScript files;
    files.Choose(path);
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.Slider(kWindowFilterLengthSliderId)
        ->setValue(99);  // not read: Save writes the remembered
    dialog.Button(kWindowSaveButtonId)->click();
    // The type numbers in the file count from 1, the lists from 0: Lowpass, index 0, is T#1 and
    // Rectangle is W#1. The number fields are padded with blanks to ten characters, the length is
    // not.
    QCOMPARE(ReadAll(path + QStringLiteral(".wfir")),
             QByteArray("T#1\nL#35\nW#1\nC#0.25      \nO#0.1       \nH#0.3       \n"
                        "R#30        \nS#0.05      \nA#0.5       \nK#30        \n"));
    QCOMPARE(files.Requests().front().filter, QStringLiteral("Window FIR Filter (.wfir)|*.wfir|"));
    dialog.Finish(kIdCancel);
}

// Loading has to set the lists first and enable the fields afterwards. W#7 is list index 6,
// Chebyshev. K#45 still arrives in the Kaiser field although that window disables it, and the
// lower-case c line leaves the cut-off at its default 0.25.
void WindowDlgTest::loadedWindowTypeEnablesItsFields() {
    const QString path = folder_.filePath(QStringLiteral("chebyshev.wfir"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("W#7\nK#45\nc#0.4\n");
    // Closing flushes the text to disk; Load opens the file by its path while this object still
    // exists.
    file.close();
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(kWindowLoadButtonId)->click();
    QCOMPARE(dialog.List(kWindowWindowTypeListId)->currentText(), QStringLiteral("Chebyshev"));
    QCOMPARE(dialog.Edit(kKaiser)->text(), QStringLiteral("45"));
    QCOMPARE(dialog.Edit(kCutOff)->text(), QStringLiteral("0.25"));
    for (const int id : kAllFields) {
        QCOMPARE(dialog.Edit(id)->isEnabled(), id == kCutOff || id == kRipple || id == kTransition);
    }
    dialog.Finish(kIdCancel);
}

void WindowDlgTest::helpOpensContext4() {
    HelpRequestRecorder help;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    // F1 is a key press to a field of this dialog, so the window is made sure to be active before
    // the input starts.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.Button(kWindowHelpButtonId)->click();
    QTest::keyClick(dialog.Edit(kCutOff), Qt::Key_F1);
    QCOMPARE(help.Contexts(), (std::vector<int>{4, 4}));  // the button, then F1
    dialog.Finish(kIdCancel);
}

// The tests defined below this line run as well, since Qt finds them through the slots declared in
// the class and not by their place in the file.
TAPFORGE_WIDGET_TEST_MAIN(WindowDlgTest)

void WindowDlgTest::targetsAreCheckedByKindAndTravelWithSaveAndLoad() {
    // Unpacked in the fixed order of the id array: transition, stop, pass. The first part of the
    // test provokes one refusal per kind of target, then saves; the second loads the file into a
    // fresh dialog.
    const auto [transition, stop, pass] = kWindowTargetFieldIds;
    const QString path = folder_.filePath(QStringLiteral("targets.wfir"));
    {
        MessageBoxInterceptor messages;
        CWindowDlg dialog(host_);
        dialog.ShowModeless();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Edit(transition)->setText(QStringLiteral("0.05dB"));  // a width is no dB figure
        dialog.Edit(stop)->setText(QStringLiteral("60dB"));
        dialog.Button(kIdOk)->click();
        QCOMPARE(messages.Texts(), QStringList{QString::fromLatin1(kTransitionTargetMessage)});
        // The refused field gets the focus, so the user can correct it at once.
        QCOMPARE(QApplication::focusWidget(), dialog.Edit(transition));
        dialog.Edit(transition)->setText(QStringLiteral("0.05"));
        // The transition is valid now, so the exchange gets as far as the pass band, whose refusal
        // uses the general message and not the one for widths.
        dialog.Edit(pass)->setText(QStringLiteral("-1"));
        dialog.Button(kIdOk)->click();
        QCOMPARE(messages.Texts().size(), 2);
        QCOMPARE(messages.Texts().back(), QString::fromLatin1(kTargetMessage));
        // An empty target means no requirement and is accepted, so the count of messages stays at
        // 2.
        dialog.Edit(pass)->setText(QString());
        dialog.Button(kIdOk)->click();  // designs; the exchange that Save writes
        QCOMPARE(messages.Texts().size(), 2);
        FileDialogScript files;
        files.Choose(path);
        dialog.Button(kWindowSaveButtonId)->click();
        dialog.Finish(kIdCancel);
    }
    // The targets follow the number fields as they were typed, 60dB included, and the empty pass
    // band gets no line.
    QVERIFY(ReadAll(path).endsWith("K#30        \n#Target transition 0.05\n#Target stop 60dB\n"));
    // Without this reset the new dialog would show the remembered targets already, and the checks
    // below would pass even if Load did nothing.
    host_.session.RememberedSpec<WindowSpec>() = WindowSpec{};
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(kWindowLoadButtonId)->click();
    QCOMPARE(dialog.Edit(transition)->text(), QStringLiteral("0.05"));
    QCOMPARE(dialog.Edit(stop)->text(), QStringLiteral("60dB"));
    QCOMPARE(dialog.Edit(pass)->text(), QString());
    dialog.Finish(kIdCancel);
}

// Shortest searches for the smallest length that meets the targets, and the command-line program
// must find the same design from the saved file. That file is written before the search, so it
// still holds length 35 and the program has to do the whole search itself.
void WindowDlgTest::shortestDesignsWhatTheCommandLineFinds() {
    const auto [transition, stop, pass] = kWindowTargetFieldIds;
    const QString specPath = folder_.filePath(QStringLiteral("kaiser.wfir"));
    MessageBoxInterceptor messages;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(5);  // Kaiser
    dialog.Edit(transition)->setText(QStringLiteral("0.05"));
    dialog.Edit(stop)->setText(QStringLiteral("60dB"));
    dialog.Button(kIdOk)->click();  // the exchange that Save writes
    SaveSpecification(dialog, kWindowSaveButtonId, specPath);
    // Design has already shown one result; clearing it makes the count below cover Shortest alone.
    host_.shown.clear();
    dialog.Button(kWindowShortestButtonId)->click();
    QVERIFY(messages.Texts().isEmpty());
    // Lengths 77 to 83 miss by up to 4 %: every length is designed, not bisected.
    QCOMPARE(dialog.SliderPosition(kWindowFilterLengthSliderId), 85);
    // The search replaces the Kaiser parameter too: it was 30 by default and is 60 for a stop band
    // target of 60 dB.
    QCOMPARE(dialog.Edit(kKaiser)->text(), QStringLiteral("60"));
    QCOMPARE(host_.shown.size(), std::size_t{1});
    // The design found meets: its stop band is at least 60 dB down, on the plot too.
    const QString stopAchieved = dialog.ControlText(kWindowStopAchievedId);
    QVERIFY2(stopAchieved.endsWith(QStringLiteral(" dB")), qPrintable(stopAchieved));
    bool stopIsNumber = false;
    // The three characters cut off are the blank and "dB", which leaves a plain number to convert.
    const double stopDb = stopAchieved.chopped(3).toDouble(&stopIsNumber);
    QVERIFY2(stopIsNumber && stopDb >= 60.0, qPrintable(stopAchieved));
    QVERIFY(!dialog.ControlMarked(kWindowStopAchievedId));
    QVERIFY(!dialog.ControlText(kWindowPassAchievedId).isEmpty());
    // The mask is optional, so its presence is checked before the next line looks inside it.
    QVERIFY(host_.shown.front().mask);
    QVERIFY(host_.shown.front().mask->verdict.starts_with("Meets all targets"));
    dialog.Finish(kIdCancel);

    const CommandLineDesign cli = RunCommandLine({QStringLiteral("--minimum-length"), specPath},
                                                 folder_.filePath(QStringLiteral("cli.log")));
    QCOMPARE(cli.exitCode, 0);
    // Design and Shortest both ran in the dialog, yet the log has to equal that of a single
    // command-line run.
    QCOMPARE(ReadAll(host_.session.logFilePath), cli.log);
    // The attenuation shown is the command line's stop-band deviation in dB, to the
    // two decimals shown.
    const QRegularExpressionMatch stopLine =
        QRegularExpression(QStringLiteral("Stop band [^:]*: deviation (\\S+),"))
            .match(QString::fromUtf8(cli.err));
    QVERIFY2(stopLine.hasMatch(), cli.err.constData());
    // A deviation is a ratio, so its attenuation is -20 log10 of it: 0.001 gives 60 dB.
    const double cliStopDb = -20.0 * std::log10(stopLine.captured(1).toDouble());
    // Rounding to two decimals moves the figure shown by up to 0.005; the limit is a little wider
    // to leave room for the digits of the printed deviation.
    QVERIFY2(std::abs(cliStopDb - stopDb) <= 0.0051,
             qPrintable(QStringLiteral("%1 shown, %2 dB").arg(stopAchieved).arg(cliStopDb)));
}

// A Hamming window cannot reach 80 dB at any length, so the search fails. The message has to name
// a window that can, and the dialog stays as it was: the slider keeps 35 and nothing is shown.
void WindowDlgTest::shortestNamesTheWindowsThatCan() {
    const auto [transition, stop, pass] = kWindowTargetFieldIds;
    MessageBoxInterceptor messages;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(2);  // Hamming: about 53 dB at most
    dialog.Edit(transition)->setText(QStringLiteral("0.05"));
    dialog.Edit(stop)->setText(QStringLiteral("80dB"));
    dialog.Button(kWindowShortestButtonId)->click();
    QCOMPARE(messages.Texts().size(), 1);
    const QString message = messages.Texts().front();
    QVERIFY2(
        message.startsWith(QStringLiteral("No length up to 511 taps meets the targets with the "
                                          "Hamming window")),
        qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Kaiser")), qPrintable(message));
    QCOMPARE(dialog.SliderPosition(kWindowFilterLengthSliderId), 35);
    QVERIFY(host_.shown.empty());
    dialog.Finish(kIdCancel);
}

// Covers the refusal without targets first, then the search. Length 85 with Kaiser parameter 60 is
// the result of the Shortest test, so the design meets 60 dB before rounding and the bit width is
// what remains to be found.
void WindowDlgTest::fewestBitsDesignsWhatTheCommandLineFinds() {
    const auto [transition, stop, pass] = kWindowTargetFieldIds;
    const QString specPath = folder_.filePath(QStringLiteral("kaiser.wfir"));
    MessageBoxInterceptor messages;
    CWindowDlg dialog(host_);
    dialog.ShowModeless();
    dialog.List(kWindowWindowTypeListId)->setCurrentIndex(5);  // Kaiser
    dialog.Slider(kWindowFilterLengthSliderId)->setValue(85);  // the shortest for the targets below
    dialog.Edit(kCutOff)->setText(QStringLiteral("0.25"));
    dialog.Edit(kKaiser)->setText(QStringLiteral("60"));
    dialog.Button(kWindowFewestBitsButtonId)->click();
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Fewest bits needs a target: a Transition Width and a "
                                        "Stop Band or Pass Band target.")});
    QVERIFY(host_.shown.empty());

    dialog.Edit(transition)->setText(QStringLiteral("0.05"));
    dialog.Edit(stop)->setText(QStringLiteral("60dB"));
    dialog.Button(kIdOk)->click();  // the exchange that Save writes
    SaveSpecification(dialog, kWindowSaveButtonId, specPath);
    host_.shown.clear();
    dialog.Button(kWindowFewestBitsButtonId)->click();
    // This is still the one message from the click without targets; the search adds none.
    QCOMPARE(messages.Texts().size(), 1);
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(host_.shown.front().mask->verdict.starts_with("Meets all targets"));
    // No bit width is written into the test: the slider is read before the dialog closes and
    // compared with the number the command-line program prints.
    const int fewest = dialog.SliderPosition(kWindowBitWidthSliderId);
    dialog.Finish(kIdCancel);

    const CommandLineDesign cli = RunCommandLine({QStringLiteral("--minimum-bitwidth"), specPath},
                                                 folder_.filePath(QStringLiteral("cli.log")));
    QCOMPARE(cli.exitCode, 0);
    QVERIFY(cli.err.startsWith(QStringLiteral("minimum bit width: %1\n").arg(fewest).toLatin1()));
    QCOMPARE(ReadAll(host_.session.logFilePath), cli.log);
}

#include "window_dlg_test.moc"

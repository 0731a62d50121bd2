// "Export Coefficients As..." from the display's plot window after a design
// through the real design dialogs and the application's display wiring: the file
// holds the design log's taps, with the export's options it holds what
// tapforge-cli writes for the saved specification, and what cannot be exported
// is said, not written.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "app/design_host.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/remez_dlg.h"
#include "dialogs/tests/recording_host.h"
#include "dialogs/window_dialog_template.h"
#include "dialogs/window_dlg.h"
#include "display/export_options_dialog_template.h"
#include "display/export_options_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dlg.h"
#include "spec/spec_fields.h"
#include "testing/widget_test_support.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace {

// The application's host; the display it prepares is shown without a modal run
// of its own and handed to `onDisplay` while up.
class DisplayingHost : public CAppDesignHost {
public:
    using CAppDesignHost::CAppDesignHost;

    // ShowResult calls this unchecked, and an empty std::function throws when called, so it has to
    // be set before the design button is pressed.
    std::function<void(CLumenDlg&)> onDisplay;

    void ShowResult(CTemplateDlg&, const DesignResult& result) override {
        // The display lives only for this call: it is shown, acted on and closed with Cancel
        // before the design dialog's button press goes on. onDisplay must therefore finish its
        // work, the export included, before it returns and must not keep the reference.
        CLumenDlg display(Session());
        PrepareDisplay(display, result);
        display.ShowModeless();
        onDisplay(display);
        display.Button(kIdCancel)->click();
    }
};

// Looks the entry up by its exact text among the actions of the plot window. The null result is an
// answer of its own: offeredForTapsOnly takes it to mean that this display offers no export.
QAction* ExportAction(CLumenDlg& display) {
    for (QAction* action : display.PlotWindow()->actions()) {
        if (action->text() == QStringLiteral("Export Coefficients As...")) {
            return action;
        }
    }
    return nullptr;
}

// A missing or unreadable file reads as an empty string, just like an empty one. Tests that
// compare two texts need another check that there was something to read.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The taps of an exported file: the lines between the first line holding
// `begin` and the next line holding `end` (or the end of the file), each line's
// last comma-separated field (a CSV line is "index,tap"), stripped of
// separators; blank lines hold none.
std::vector<double> ExportedTaps(const QString& text, const QString& begin, const QString& end) {
    std::vector<double> taps;
    bool inside = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!inside) {
            // The line holding `begin` is itself skipped, so a heading such as "index,tap" is not
            // read as a number.
            inside = line.contains(begin);
            continue;
        }
        if (line.contains(end)) {
            break;
        }
        QString field = line.trimmed();
        if (field.isEmpty()) {
            continue;
        }
        if (field.endsWith(QLatin1Char(',')) || field.endsWith(QLatin1Char(';'))) {
            field.chop(1);
        }
        taps.push_back(field.section(QLatin1Char(','), -1).toDouble());
    }
    return taps;
}

// What the "Export Options" dialog is answered with: its fields as a user types
// them, then OK (or Cancel).
struct OptionsTyped {
    // One phase stands for no polyphase bank: the row that types "1" is compared with a command
    // line without --phases.
    QString phases = QStringLiteral("1");
    int rateItem = 0;  // Single rate, Decimator, Interpolator
    QString rate = QStringLiteral("2");
    QString inputBits = QStringLiteral("16");
    bool ok = true;
};

// While it exists, answers each "Export Options" dialog that comes up with
// `typed`, and counts them; the dialog's own fields decide which are typed. A
// dialog still up after its answer (a field refused) is cancelled.
class OptionsAnswer : public QObject {
public:
    // The options dialog runs inside the export action's trigger(), so the test cannot act on it
    // from its next statement. The timer reaches it instead: it fires in the event loop that runs
    // while the dialog is up, every 10 ms. The object has to exist before the action is triggered,
    // and declaring it in the test is enough.
    explicit OptionsAnswer(OptionsTyped typed = {}) : typed_(std::move(typed)) {
        timer_.callOnTimeout(this, &OptionsAnswer::AnswerShown);
        timer_.start(10);
    }
    int Shown() const { return shown_; }

private:
    void AnswerShown() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<CExportOptionsDlg*>(window);
            if (dialog == nullptr || !dialog->isVisible()) {
                continue;
            }
            // Still up after its answer: a field was refused; the user gives up.
            if (dialog == answered_) {
                dialog->Button(kIdCancel)->click();
                continue;
            }
            // Only the address is kept and compared, never followed, so it may outlast the dialog.
            // It also keeps Shown() at one for a dialog that several ticks find still on the
            // screen.
            answered_ = dialog;
            ++shown_;
            // Types only where a user could: a disabled field keeps what the dialog put there, and
            // the answer for it is dropped.
            const auto type = [dialog](int id, const QString& text) {
                if (dialog->Control(id)->isEnabled()) {
                    dialog->Edit(id)->setText(text);
                }
            };
            type(kExportPhasesId, typed_.phases);
            // The rate kind comes before the rate, whose field is disabled for a single rate:
            // choosing Decimator or Interpolator first lets the factor be typed.
            if (dialog->Control(kExportRateKindId)->isEnabled()) {
                dialog->List(kExportRateKindId)->setCurrentIndex(typed_.rateItem);
            }
            type(kExportRateId, typed_.rate);
            type(kExportInputBitsId, typed_.inputBits);
            dialog->Button(typed_.ok ? kIdOk : kIdCancel)->click();
        }
    }

    OptionsTyped typed_;
    QTimer timer_;
    const CExportOptionsDlg* answered_ = nullptr;
    int shown_ = 0;
};

// A 35-tap two-band lowpass, its passband's desired value `passValue`.
void TypeLowpass(CRemezDlg& dialog, int bitWidth, const char* passValue = "1") {
    dialog.Slider(kRemezFilterLengthSliderId)->setValue(35);
    dialog.Slider(kRemezBandCountSliderId)->setValue(2);
    dialog.Slider(kRemezBitWidthSliderId)->setValue(bitWidth);
    // One row per band: a passband from 0 to 0.2 and a stopband from 0.3 to 0.5 with the desired
    // value 0. The third column is the desired value, which is where `passValue` goes.
    const char* rows[2][4] = {{"0", "0.2", passValue, "1"}, {"0.3", "0.5", "0", "1"}};
    for (int band = 0; band < 2; ++band) {
        for (int column = 0; column < 4; ++column) {
            dialog.Edit(RemezBandFieldId(band, column))
                ->setText(QString::fromLatin1(rows[band][column]));
        }
    }
}

}  // namespace

// Makes the struct usable as a test data column. The macro specialises a Qt template, so it stands
// at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(OptionsTyped)

class ExportCoefficientsAsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }
    // Each test starts as the program does, with its log in the test folder.
    void init() {
        session_ = DesignSession{};
        session_.logFilePath = LogPath();
    }

    void exportsTheLoggedTaps_data();
    void exportsTheLoggedTaps();
    void refusalIsSaidAndNothingWritten_data();
    void refusalIsSaidAndNothingWritten();
    void offeredForTapsOnly_data();
    void offeredForTapsOnly();
    void optionsWriteWhatTheCommandLineWrites_data();
    void optionsWriteWhatTheCommandLineWrites();
    void optionsRefusedAreSaidAndNothingWritten_data();
    void optionsRefusedAreSaidAndNothingWritten();

private:
    QString LogPath() const { return folder_.filePath(QStringLiteral("design.log")); }
    // Designs the lowpass at `bitWidth` in the Remez dialog; `onDisplay` acts
    // on the display while it is up.
    // With `specPath` the dialog's specification is saved there afterwards.
    void DesignLowpass(int bitWidth, const std::function<void(CLumenDlg&)>& onDisplay,
                       const QString& specPath = QString());

    QTemporaryDir settings_;
    // Lasts for the whole class, so files of an earlier row are still there; tests that read an
    // export from it remove the old file first.
    QTemporaryDir folder_;
    DesignSession session_;
};

void ExportCoefficientsAsTest::DesignLowpass(int bitWidth,
                                             const std::function<void(CLumenDlg&)>& onDisplay,
                                             const QString& specPath) {
    DisplayingHost host(session_, kRemezFilterFileSetting);
    host.onDisplay = onDisplay;
    CRemezDlg dialog(host);
    dialog.ShowModeless();
    TypeLowpass(dialog, bitWidth);
    // The press runs the whole chain before it returns: the design, the log, the host's ShowResult
    // and with it `onDisplay`. Callers can read the log and the exported file right after this
    // method.
    dialog.Button(kIdOk)->click();
    if (!specPath.isEmpty()) {
        FileDialogScript files;
        files.Choose(specPath);
        dialog.Button(kRemezSaveButtonId)->click();
    }
}

void ExportCoefficientsAsTest::exportsTheLoggedTaps_data() {
    QTest::addColumn<int>("bitWidth");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filterIndex");  // 0 .h, 1 .csv, 2 .coe, 3 .json, 4 .v, 5 .vhd
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("begin");  // the line before the taps
    QTest::addColumn<QString>("end");    // the line after them
    QTest::newRow("C header, floating point, extension typed")
        << 0 << "lowpass.h" << 0 << "lowpass.h"
        << "= {"
        << "};";
    // No line of the file holds "\x01", so the taps run to the end of the file.
    QTest::newRow("CSV, floating point, extension from the filter")
        << 0 << "lowpass" << 1 << "lowpass.csv"
        << "index,tap"
        << "\x01";
    // The filter index says .h here while the name ends in .coe: the typed extension decides the
    // format, and the filter only helps a name without one.
    QTest::newRow("COE, 16-bit taps") << 16 << "lowpass.coe" << 0 << "lowpass.coe"
                                      << "coefdata="
                                      << "\x01";
    QTest::newRow("JSON, 12-bit taps, extension from the filter")
        << 12 << "lowpass" << 3 << "lowpass.json"
        << "\"taps\""
        << "]";
}

void ExportCoefficientsAsTest::exportsTheLoggedTaps() {
    QFETCH(int, bitWidth);
    QFETCH(QString, typed);
    QFETCH(int, filterIndex);
    QFETCH(QString, written);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    const QString path = folder_.filePath(written);
    QFile::remove(path);
    FileDialogScript files;
    files.Choose(folder_.filePath(typed), filterIndex);
    MessageBoxInterceptor messages;
    const OptionsAnswer options;
    DesignLowpass(bitWidth, [](CLumenDlg& display) {
        QAction* exportAction = ExportAction(display);
        QVERIFY(exportAction != nullptr);
        exportAction->trigger();
    });
    QCOMPARE(messages.Texts(), QStringList());
    QCOMPARE(files.Requests().size(), std::size_t{1});
    QCOMPARE(options.Shown(), 1);
    const std::vector<double> logged = LoggedTaps(ReadText(LogPath()).toStdString());
    // Checked before the comparison, since two empty lists would be equal. The comparison itself
    // has no tolerance: the file has to give back the very doubles the log gives.
    QCOMPARE(logged.size(), std::size_t{35});
    QCOMPARE(ExportedTaps(ReadText(path), begin, end), logged);
}

void ExportCoefficientsAsTest::refusalIsSaidAndNothingWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("COE without a bit width")
        << "lowpass.coe"
        << "a COE file holds integer taps: design with a bit width of 1 to 32";
    QTest::newRow("Verilog without a bit width")
        << "lowpass.v"
        << "a Verilog filter computes with integer taps: design with a bit width of 1 to 32";
    QTest::newRow("folder that does not exist") << "missing/lowpass.csv"
                                                << "cannot open %1 for writing";
    QTest::newRow("no format's extension")
        << "lowpass.txt"
        << "cannot export to %1: the name must end in .h, .csv, .coe, .json, .v or .vhd";
}

void ExportCoefficientsAsTest::refusalIsSaidAndNothingWritten() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // A file already there keeps its content.
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile old(path);
    // For the row with the missing folder the open fails, so nothing is written and `existed` is
    // false; the last check then expects no text at all. For the others the old content must
    // survive.
    const bool existed = old.open(QIODevice::WriteOnly) && old.write("old\n") == 4;
    old.close();
    FileDialogScript files;
    files.Choose(path);
    MessageBoxInterceptor messages;
    const OptionsAnswer options;
    // Bit width 0 designs floating-point taps, which is what the COE and Verilog rows need in
    // order to be refused.
    DesignLowpass(0, [](CLumenDlg& display) {
        QAction* exportAction = ExportAction(display);
        QVERIFY(exportAction != nullptr);
        exportAction->trigger();
    });
    const QString expected = QStringLiteral("Could not export the coefficients: ") +
                             (reason.contains(QStringLiteral("%1")) ? reason.arg(path) : reason);
    QCOMPARE(messages.Texts(), QStringList{expected});
    QCOMPARE(ReadText(path), existed ? QStringLiteral("old\n") : QString());
}

void ExportCoefficientsAsTest::offeredForTapsOnly_data() {
    QTest::addColumn<bool>("remez");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("passValue");  // Remez: the passband's desired value
    QTest::addColumn<int>("taps");           // 0: no export offered
    QTest::newRow("Remez design") << true << int{kIdOk} << "1" << 35;
    // At 32 bits, taps of about 1e12 go beyond the 64-bit integers the log
    // prints: no filter to hand on.
    QTest::newRow("Remez design, taps beyond 64-bit integers") << true << int{kIdOk} << "1e12" << 0;
    // The window designer makes an even lowpass one tap longer.
    QTest::newRow("Window design, length 34") << false << int{kIdOk} << "" << 35;
    QTest::newRow("Window request: window values, no filter")
        << false << int{kWindowWindowButtonId} << "" << 0;
}

void ExportCoefficientsAsTest::offeredForTapsOnly() {
    QFETCH(bool, remez);
    QFETCH(int, button);
    QFETCH(QString, passValue);
    QFETCH(int, taps);
    const QString path = folder_.filePath(QStringLiteral("offered.csv"));
    QFile::remove(path);
    FileDialogScript files;
    files.Choose(path);
    MessageBoxInterceptor messages;  // the taps beyond 64 bits are reported first
    const OptionsAnswer options;
    // Tells a display without the export entry from no display at all: a design that never got
    // that far would also leave no file and no request, and the rows with 0 taps would pass.
    bool displayed = false;
    const auto onDisplay = [&displayed](CLumenDlg& display) {
        displayed = true;
        QAction* exportAction = ExportAction(display);
        if (exportAction != nullptr) {
            exportAction->trigger();
        }
    };
    if (remez) {
        DisplayingHost host(session_, kRemezFilterFileSetting);
        host.onDisplay = onDisplay;
        CRemezDlg dialog(host);
        dialog.ShowModeless();
        const QByteArray value = passValue.toLatin1();
        TypeLowpass(dialog, 32, value.constData());
        dialog.Button(button)->click();
    } else {
        DisplayingHost host(session_, kWindowFilterFileSetting);
        host.onDisplay = onDisplay;
        CWindowDlg dialog(host);
        dialog.ShowModeless();
        dialog.Slider(kWindowFilterLengthSliderId)->setValue(34);
        dialog.Button(button)->click();
    }
    QVERIFY(displayed);
    const std::vector<double> exported =
        ExportedTaps(ReadText(path), QStringLiteral("index,tap"), QStringLiteral("\x01"));
    QCOMPARE(exported.size(), static_cast<std::size_t>(taps));
    if (taps > 0) {
        QCOMPARE(exported, LoggedTaps(ReadText(LogPath()).toStdString()));
    } else {
        QVERIFY(files.Requests().empty());
    }
}

void ExportCoefficientsAsTest::optionsWriteWhatTheCommandLineWrites_data() {
    QTest::addColumn<int>("bitWidth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<OptionsTyped>("typed");
    QTest::addColumn<QStringList>("options");  // tapforge-cli's for the same file
    const auto phases = [](const char* count) {
        OptionsTyped typed;
        typed.phases = QString::fromLatin1(count);
        return typed;
    };
    const auto rate = [](int item, const char* factor, const char* inputBits = "16") {
        OptionsTyped typed;
        typed.rateItem = item;
        typed.rate = QString::fromLatin1(factor);
        typed.inputBits = QString::fromLatin1(inputBits);
        return typed;
    };
    // The phase counts cover an uneven and an even split of the 35 taps: 4 phases would need 36
    // taps to be equally long, 5 phases hold 7 each, and 35 phases one each.
    QTest::newRow("CSV, 4 phases, floating point")
        << 0 << "lowpass.csv" << phases("4") << QStringList{"--phases", "4"};
    QTest::newRow("C header, 5 phases of 7, 12-bit taps")
        << 12 << "lowpass.h" << phases("5") << QStringList{"--phases", "5"};
    QTest::newRow("JSON, as many phases as taps")
        << 0 << "lowpass.json" << phases("35") << QStringList{"--phases", "35"};
    QTest::newRow("COE, 2 phases: the one vector and its comment")
        << 16 << "lowpass.coe" << phases("2") << QStringList{"--phases", "2"};
    QTest::newRow("C header, no phases") << 0 << "lowpass.h" << phases("1") << QStringList{};
    // The typed input width of 16 has no option here, so equal files also need the command line to
    // take 16 when --hdl-input-bits is not given.
    QTest::newRow("Verilog decimator by 2")
        << 16 << "lowpass.v" << rate(1, "2") << QStringList{"--decimate", "2"};
    // The highest factor and input width the export takes; the refusal test goes one beyond each,
    // with 65 and 33.
    QTest::newRow("Verilog interpolator by 64, 32 input bits")
        << 12 << "lowpass.v" << rate(2, "64", "32")
        << QStringList{"--interpolate", "64", "--hdl-input-bits", "32"};
    QTest::newRow("VHDL decimator by 4, 8 input bits")
        << 16 << "lowpass.vhd" << rate(1, "4", "8")
        << QStringList{"--decimate", "4", "--hdl-input-bits", "8"};
    QTest::newRow("VHDL interpolator by 3")
        << 16 << "lowpass.vhd" << rate(2, "3") << QStringList{"--interpolate", "3"};
    // A single rate ignores the factor in its disabled field.
    QTest::newRow("Verilog single rate, 2 input bits")
        << 16 << "lowpass.v" << rate(0, "5", "2") << QStringList{"--hdl-input-bits", "2"};
}

void ExportCoefficientsAsTest::optionsWriteWhatTheCommandLineWrites() {
    QFETCH(int, bitWidth);
    QFETCH(QString, name);
    QFETCH(OptionsTyped, typed);
    QFETCH(QStringList, options);
    // Both exports get the same file name in different folders, so whatever a format derives from
    // the name comes out alike and the texts can be compared as a whole.
    QTemporaryDir desktopFolder;
    QTemporaryDir cliFolder;
    const QString path = desktopFolder.filePath(name);
    const QString specPath = desktopFolder.filePath(QStringLiteral("lowpass.fir"));
    FileDialogScript files;
    files.Choose(path);
    MessageBoxInterceptor messages;
    const OptionsAnswer answer(typed);
    DesignLowpass(
        bitWidth, [](CLumenDlg& display) { ExportAction(display)->trigger(); }, specPath);
    QCOMPARE(messages.Texts(), QStringList());
    QCOMPARE(answer.Shown(), 1);

    const QString cliPath = cliFolder.filePath(name);
    // The command line gets a log of its own, so it leaves the desktop's alone, and the bit width
    // as an option with the same value the dialog had. The specification saved by the dialog comes
    // last.
    const QStringList arguments =
        QStringList{"--log",      cliFolder.filePath(QStringLiteral("cli.log")),
                    "--bitwidth", QString::number(bitWidth),
                    "--export",   cliPath} +
        options + QStringList{specPath};
    // execute waits for the process and returns its exit code, or a negative number if it could
    // not be started or crashed, so 0 rules out both.
    QCOMPARE(QProcess::execute(QStringLiteral(TAPFORGE_CLI_PATH), arguments), 0);
    const QString written = ReadText(path);
    // Two files that both failed to appear would read as equal empty strings.
    QVERIFY(!written.isEmpty());
    QCOMPARE(written, ReadText(cliPath));
}

void ExportCoefficientsAsTest::optionsRefusedAreSaidAndNothingWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<OptionsTyped>("typed");
    QTest::addColumn<QString>("reason");   // why the export wrote nothing
    // The two texts differ in who objects. A `refused` text comes from the options dialog itself,
    // without the export's opening words, and the dialog stays up until OptionsAnswer cancels it;
    // a `reason` comes after the dialog was accepted.
    QTest::addColumn<QString>("refused");  // what the dialog says, staying up
    OptionsTyped typed;
    typed.phases = QStringLiteral("36");
    QTest::newRow("more phases than taps")
        << "lowpass.csv" << typed
        << "a polyphase bank of 36 phases needs at least 36 taps; the design has 35"
        << "";
    // Unlike "1", which asks for no bank, 0 is taken as a count and refused.
    typed.phases = QStringLiteral("0");
    QTest::newRow("no phases") << "lowpass.json" << typed
                               << "a polyphase bank has 2 to 64 phases, not 0"
                               << "";
    // The struct is reused from row to row, and each row stores a copy, so it is reset where the
    // next row should not inherit the fields set before.
    typed = OptionsTyped{};
    typed.rateItem = 1;
    typed.rate = QStringLiteral("65");
    const QString rateRefused =
        QStringLiteral("A decimator or interpolator changes the rate by 2 to 64.");
    QTest::newRow("decimator by 65") << "lowpass.v" << typed << "" << rateRefused;
    typed.rateItem = 2;
    typed.rate = QStringLiteral("1");
    QTest::newRow("interpolator by 1, not a single rate")
        << "lowpass.vhd" << typed << "" << rateRefused;
    typed = OptionsTyped{};
    typed.inputBits = QStringLiteral("33");
    QTest::newRow("input of 33 bits")
        << "lowpass.v" << typed << "the HDL input width must be 2 to 32 bits"
        << "";
    typed = OptionsTyped{};
    typed.phases = QStringLiteral("4");
    typed.ok = false;
    QTest::newRow("options cancelled") << "lowpass.h" << typed << ""
                                       << "";
}

void ExportCoefficientsAsTest::optionsRefusedAreSaidAndNothingWritten() {
    QFETCH(QString, name);
    QFETCH(OptionsTyped, typed);
    QFETCH(QString, reason);
    QFETCH(QString, refused);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\n") == 4);
    old.close();
    FileDialogScript files;
    files.Choose(path);
    MessageBoxInterceptor messages;
    const OptionsAnswer answer(typed);
    // A bit width of 16 gives integer taps, so the Verilog and VHDL rows are refused for their
    // options and not for lack of a bit width.
    DesignLowpass(16, [](CLumenDlg& display) { ExportAction(display)->trigger(); });
    QCOMPARE(answer.Shown(), 1);
    QStringList said;
    if (!refused.isEmpty()) {
        said << refused;
    }
    if (!reason.isEmpty()) {
        said << QStringLiteral("Could not export the coefficients: ") + reason;
    }
    // For the cancelled dialog both texts are empty, and the expected list with them: giving up is
    // no failure to report.
    QCOMPARE(messages.Texts(), said);
    QCOMPARE(ReadText(path), QStringLiteral("old\n"));
}

TAPFORGE_WIDGET_TEST_MAIN(ExportCoefficientsAsTest)
#include "export_coefficients_as_test.moc"

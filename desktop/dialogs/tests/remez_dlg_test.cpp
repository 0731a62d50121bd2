/*
 * Drives the Remez design dialog as a user would, through its sliders, boxes, lists and buttons,
 * and checks what comes out: message texts, the log file, the specification the session remembers
 * and the results handed to the recording host. Before each test and each data row init() replaces
 * the host and removes the log, so a test starts as a newly started program does. Design and
 * ReadControls move the controls into the remembered specification, and Save writes that
 * specification, so many tests click Design before Save. Results are checked against figures
 * worked out apart from the dialog: a direct DFT of the logged taps, formulas, or the log of the
 * command-line program run on the saved file.
 */
#include "dialogs/remez_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>

#include "dialogs/calc_progress_dialog_template.h"
#include "dialogs/calc_progress_dlg.h"
#include "dialogs/filter_kind_field.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/target_field.h"
#include "dialogs/tests/command_line_design.h"
#include "dialogs/tests/recording_host.h"
#include "length/requirement_check.h"
#include "spec/spec_fields.h"
#include "test_support/direct_response.h"
#include "testing/widget_test_support.h"
#include "ui/clip_player.h"
#include "ui/file_dialog.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"

namespace {

// Bands count from 1 here, as the dialog labels and the file do, while RemezBandFieldId counts
// rows from 0: FieldId(2, 0) asks for row 1, column 0, the lower edge of band 2. Columns stay 0 to
// 3: lower edge, upper edge, value, weight. The ids of target, achieved and shape fields are taken
// from the row directly, without this shift, so band 2 is slot 1 there.
int FieldId(int band, int column) {
    return RemezBandFieldId(band - 1, column);
}

// While it exists, no file of this process grows beyond `bytes`: a write past
// that fails (EFBIG) as it would on a full disk, for root as for anyone.
class FileSizeLimit {
public:
    // The signal has to be ignored before the limit is set: by default SIGXFSZ ends the process at
    // the first write beyond the limit, and only when it is ignored does the write return with an
    // error that the code under test can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Only the soft limit is lowered. An ordinary process may raise its soft limit again up to
        // the hard one, but not the hard one once lowered, so touching rlim_max would keep the
        // destructor from restoring the old state.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit holds for the whole process, the log and test files included, so an object of this
    // class should live just as long as the one write that is to fail.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    // A copy would restore the saved limit at its own end, while the first object is still meant
    // to hold files down; hence there is one owner per limit.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Both limits as they were before the constructor, soft and hard, so that the destructor can
    // put them back unchanged.
    rlimit saved_{};
};

// Replaces the file's contents with exactly these bytes: WriteOnly empties an existing file, and
// without the Text flag a "\r\n" or "\n" arrives as given, which the line-end row of loadRules
// relies on. A file that cannot be opened is recorded as a failure of the running test, but
// QVERIFY returns from this function only, so the caller goes on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The dialog with what Design would design open to the test.
class InspectedRemezDlg : public CRemezDlg {
public:
    using CRemezDlg::CRemezDlg;
    // Reads the controls, as Design does first, and says which designer the
    // request gets.
    EquirippleMethod MethodOfDesign() {
        // A successful reading also updates the session's remembered specification, which callers
        // compare afterwards. Settings that can only be seen before a reading, such as what Save
        // writes right after Load, must therefore be checked before this call.
        if (!ReadControls()) {
            // A refused reading gives kClassic too, so a caller that expects kClassic needs a
            // second sign that the reading went through, such as the remembered length.
            return EquirippleMethod::kClassic;
        }
        // The answer is taken from the request made of the specification, not from the check
        // boxes, so a test sees which designer would run and not merely what the dialog shows.
        return DesignRequestOf(spec_).method;
    }
    // Reads the controls and says which design method the request names.
    DesignMethod DesignMethodOfDesign() {
        if (!ReadControls()) {
            // As in MethodOfDesign, a refused reading falls back to a valid value: kEquiripple
            // alone does not prove that the controls were read.
            return DesignMethod::kEquiripple;
        }
        // The method is read from the specification packed into the request. std::get throws if
        // the request holds another kind of specification, which would end the test with an error
        // and not with a wrong answer.
        return std::get<RemezSpec>(DesignRequestOf(spec_).spec).method;
    }
};

// The first-opening Save file, line for line.
const QByteArray kProgramStartFile =
    "T#1\nL#35\nG#16\nB#0\n"
    "Band  1#  0           0.5         0           1         \n"
    "Band  2#  0           0           0           1         \n"
    "Band  3#  0           0           0           1         \n"
    "Band  4#  0           0           0           1         \n"
    "Band  5#  0           0           0           1         \n"
    "Band  6#  0           0           0           1         \n"
    "Band  7#  0           0           0           1         \n"
    "Band  8#  0           0           0           1         \n"
    "Band  9#  0           0           0           1         \n"
    "Band 10#  0           0           0           1         \n";

}  // namespace

// These let the types serve as columns of a test's data table, through addColumn and QFETCH. They
// have to stand outside the unnamed namespace and before the first test that uses them.
Q_DECLARE_METATYPE(EquirippleMethod)
Q_DECLARE_METATYPE(DesignMethod)
Q_DECLARE_METATYPE(FilterKindType)

class RemezDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settingsFolder_); }
    void init() {
        // Qt Test calls init() before each test function and again before each row of a data
        // table. The new host has an empty list of results, no default file name and a session
        // without a remembered specification of an earlier test, so tests may run alone or in any
        // order.
        host_ = RecordingHost{};
        QVERIFY(folder_.isValid());
        // Must follow the replacement of the host, which wipes the session and this path with it.
        host_.session.logFilePath = folder_.filePath(QStringLiteral("design.log"));
        // The folder is shared by all tests, so the log of the previous test or row would still
        // lie there, and the checks that a refused design writes no log would fail because of it.
        QFile::remove(host_.session.logFilePath);
    }

    // Qt Test finds its tests among the private slots and runs them in the order of this list, so
    // a new test must be declared here to run. A slot ending in _data is no test of its own: it
    // fills the table for the slot of the same name without the ending, which then runs once per
    // row.
    void firstOpening();
    void designAtOnceIsRefusedWithoutALog();
    void lengthKeptAfterCancel();
    void cancelForgetsUnreadChanges();
    void numberOfBandsEnablesRows();
    void alternateUncheckedAtNextOpening();
    void unreadableFieldStopsTheRequest_data();
    void unreadableFieldStopsTheRequest();
    void logInMissingFolderStillDisplays();
    void helpOpensContext3();
    void responseIsTheDftOfTheLoggedTaps();
    void integerTapsThatDoNotFitAreReported();
    void logMatchesTheCommandLine_data();
    void logMatchesTheCommandLine();
    void progressAnimatesWhileThePassLimitNoticeWaits();
    void closingDuringADesignKeepsTheLogAndShowsNothing();
    void saveRightAfterFirstOpening();
    void saveLoadRoundTripKeepsSixDigits();
    void loadRules_data();
    void loadRules();
    void longLengthsLoadAsWritten_data();
    void longLengthsLoadAsWritten();
    void longAndAlternateFollowEachOtherAndTheLength_data();
    void longAndAlternateFollowEachOtherAndTheLength();
    void typedLengthTheDesignersRefuse_data();
    void typedLengthTheDesignersRefuse();
    void achievedCellsStayMarkedWithoutConvergence_data();
    void achievedCellsStayMarkedWithoutConvergence();
    void failedWriteKeepsTheOldFile();
    void keyThatCannotBeCreatedIsReported();
    void targetFieldRules_data();
    void targetFieldRules();
    void targetsTravelWithSaveAndLoad();
    void shortestDesignsWhatTheCommandLineFinds();
    void designShowsWhatEachTargetAchieved();
    void integerTapsShowTheFloatDesignBeside();
    void shortestFindsALongFilter();
    void shortestWithoutAnAnswerChangesNothing_data();
    void shortestWithoutAnAnswerChangesNothing();
    void fewestBitsDesignsWhatTheCommandLineFinds_data();
    void fewestBitsDesignsWhatTheCommandLineFinds();
    void fewestBitsWithoutAnAnswerChangesNothing_data();
    void fewestBitsWithoutAnAnswerChangesNothing();
    void shapeFieldRules_data();
    void shapeFieldRules();
    void shapedBandsTheDesignersRefuse_data();
    void shapedBandsTheDesignersRefuse();
    void cicShapeReachesTheDesign();
    void methodChoiceEnablesTheEquiripplePart_data();
    void methodChoiceEnablesTheEquiripplePart();
    void shapesAndMethodTravelWithSaveAndLoad();
    void shortestWithMethodAndShapesIsTheCommandLines_data();
    void shortestWithMethodAndShapesIsTheCommandLines();
    void kindFillsTheLowpassTable_data();
    void kindFillsTheLowpassTable();
    void kindEdgesFollowTyping_data();
    void kindEdgesFollowTyping();
    void nyquistFieldRules_data();
    void nyquistFieldRules();
    void kindIsRememberedAndImpliesTypeAndMethod();
    void kindDesignsTheDesignersRefuse_data();
    void kindDesignsTheDesignersRefuse();
    void kindTravelsWithSaveAndLoad();

private:
    // Opens a dialog on the remembered specification, as the launcher does.
    void Open(CRemezDlg& dialog) { dialog.ShowModeless(); }
    // A two-band lowpass of `length` taps (into the length's box) typed into an
    // open dialog.
    void TypeLowpass(CRemezDlg& dialog, int length);
    // A specification that makes the alternate designer notify while it designs.
    void TypePassLimitSpec(CRemezDlg& dialog);

    // Both folders live as long as the test object and vanish with it. Nothing empties them
    // between tests, so folder_ gathers the files of all tests; tests that list a directory's
    // contents make a folder of their own.
    QTemporaryDir settingsFolder_;
    QTemporaryDir folder_;
    RecordingHost host_;
};

// Three bands on which the alternate designer (checked) reaches its pass limit.
void RemezDlgTest::TypePassLimitSpec(CRemezDlg& dialog) {
    dialog.Slider(kRemezFilterLengthSliderId)->setValue(5);
    dialog.Slider(kRemezGridDensitySliderId)->setValue(14);
    dialog.Slider(kRemezBandCountSliderId)->setValue(3);
    // The figures belong together: five taps, grid density 14 and three bands, the last two just
    // 0.411 - 0.408 = 0.003 apart. If a changed figure let the alternate designer converge, its
    // notice would not appear, and the two tests that act while the design waits for the answer
    // would lose their moment.
    const char* rows[3][4] = {{"0.035", "0.148", "1", "2"},
                              {"0.364", "0.408", "0.5", "2"},
                              {"0.411", "0.434", "0.5", "1"}};
    for (int band = 1; band <= 3; ++band) {
        for (int column = 0; column < 4; ++column) {
            dialog.Edit(FieldId(band, column))
                ->setText(QString::fromLatin1(rows[band - 1][column]));
        }
    }
    dialog.CheckBox(kRemezAlternateCheckId)->setChecked(true);
}

void RemezDlgTest::TypeLowpass(CRemezDlg& dialog, int length) {
    // The length goes into the box and not the slider, because the slider ends at 512 and callers
    // also ask for longer filters, such as 685 taps. Everything typed here may be overwritten by
    // the caller afterwards, as most tests do with single cells.
    dialog.Edit(kRemezFilterLengthBoxId)->setText(QString::number(length));
    dialog.Slider(kRemezBandCountSliderId)->setValue(2);
    // A pass band from 0 to 0.2 with value 1 and a stop band from 0.3 to 0.5 with value 0, both of
    // weight 1. Frequencies are fractions of the sampling rate, so 0.5 is the upper end. The 0.1
    // between the bands is left free for the transition.
    const char* rows[2][4] = {{"0", "0.2", "1", "1"}, {"0.3", "0.5", "0", "1"}};
    for (int band = 1; band <= 2; ++band) {
        for (int column = 0; column < 4; ++column) {
            dialog.Edit(FieldId(band, column))
                ->setText(QString::fromLatin1(rows[band - 1][column]));
        }
    }
}

// The defaults of a new specification reach the controls. The bit width shows as F, the sign for
// floating-point taps, where the file has B#0. Rows beyond the number of bands are filled too,
// though disabled, because their fields are read along with the others.
void RemezDlgTest::firstOpening() {
    CRemezDlg dialog(host_);
    Open(dialog);
    QCOMPARE(dialog.List(kRemezFilterTypeListId)->currentText(), QStringLiteral("Bandpass"));
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), 35);
    QCOMPARE(dialog.ControlText(kRemezFilterLengthBoxId), QStringLiteral("35"));
    QCOMPARE(dialog.ControlText(kRemezGridDensityLabelId), QStringLiteral("16"));
    QCOMPARE(dialog.ControlText(kRemezBitWidthLabelId), QStringLiteral("F"));
    QCOMPARE(dialog.ControlText(kRemezBandCountLabelId), QStringLiteral("1"));
    QVERIFY(!dialog.CheckBox(kRemezAlternateCheckId)->isChecked());
    const QStringList band1 = {"0", "0.5", "0", "1"};
    const QStringList otherBands = {"0", "0", "0", "1"};
    for (int band = 1; band <= 10; ++band) {
        for (int column = 0; column < 4; ++column) {
            QLineEdit* field = dialog.Edit(FieldId(band, column));
            // Band 1 covers the whole axis from 0 to 0.5 with value 0; the other nine rows hold
            // zeros and the weight 1. All forty cells are compared, and only the four of band 1
            // may be enabled.
            QCOMPARE(field->text(), (band == 1 ? band1 : otherBands)[column]);
            QCOMPARE(field->isEnabled(), band == 1);
        }
    }
    dialog.Finish(kIdCancel);
}

// The default table has one band, which is too few for a bandpass. Reading the controls succeeds,
// then the designer refuses: the message must be the only effect to be seen, with no log created
// and nothing displayed.
void RemezDlgTest::designAtOnceIsRefusedWithoutALog() {
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Bandpass requires definition of at least two Bands")});
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    QVERIFY(host_.shown.empty());
    // The values read are remembered even though the designer refused them.
    QCOMPARE(host_.session.RememberedSpec<RemezSpec>().bandCount, 1);
    dialog.Finish(kIdCancel);
}

// Cancel drops only what has not been read yet. The click on Design read the length of 200 into
// the session before, so it outlives both the Cancel and the dialog. The inner block destroys the
// first dialog before the second one opens, so the value can come from the session alone.
void RemezDlgTest::lengthKeptAfterCancel() {
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        TypeLowpass(dialog, 200);
        dialog.Button(kIdOk)->click();
        QCOMPARE(host_.shown.size(), std::size_t{1});
        dialog.Button(kIdCancel)->click();
    }
    CRemezDlg reopened(host_);
    Open(reopened);
    QCOMPARE(reopened.SliderPosition(kRemezFilterLengthSliderId), 200);
    QCOMPARE(reopened.ControlText(kRemezFilterLengthBoxId), QStringLiteral("200"));
    reopened.Finish(kIdCancel);
}

// The counterpart of lengthKeptAfterCancel: here no Design click reads the controls, so the
// reopened dialog shows the defaults 16, F and 0.5 and not the 40, 16 and 0.25 that were set. The
// labels still have to follow the sliders at once, before any reading.
void RemezDlgTest::cancelForgetsUnreadChanges() {
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        dialog.Slider(kRemezGridDensitySliderId)->setValue(40);
        QCOMPARE(dialog.ControlText(kRemezGridDensityLabelId), QStringLiteral("40"));
        dialog.Slider(kRemezBitWidthSliderId)->setValue(16);
        QCOMPARE(dialog.ControlText(kRemezBitWidthLabelId), QStringLiteral("16"));
        dialog.Edit(FieldId(1, 1))->setText(QStringLiteral("0.25"));
        dialog.Button(kIdCancel)->click();
    }
    CRemezDlg reopened(host_);
    Open(reopened);
    QCOMPARE(reopened.SliderPosition(kRemezGridDensitySliderId), 16);
    QCOMPARE(reopened.ControlText(kRemezBitWidthLabelId), QStringLiteral("F"));
    QCOMPARE(reopened.Edit(FieldId(1, 1))->text(), QStringLiteral("0.5"));
    reopened.Finish(kIdCancel);
}

void RemezDlgTest::numberOfBandsEnablesRows() {
    CRemezDlg dialog(host_);
    Open(dialog);
    dialog.Slider(kRemezBandCountSliderId)->setValue(3);
    QCOMPARE(dialog.ControlText(kRemezBandCountLabelId), QStringLiteral("3"));
    // Looks at both sides of the limit: with three bands, rows 1 to 3 must accept typing in all
    // four columns and rows 4 to 10 in none.
    for (int band = 1; band <= 10; ++band) {
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(dialog.Edit(FieldId(band, column))->isEnabled(), band <= 3);
        }
    }
    dialog.Finish(kIdCancel);
}

// The choice of the alternate designer belongs to the open dialog, not to the remembered
// specification, so a reopened dialog starts with the box unchecked even after a design that used
// it.
void RemezDlgTest::alternateUncheckedAtNextOpening() {
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        TypeLowpass(dialog, 35);
        dialog.CheckBox(kRemezAlternateCheckId)->setChecked(true);
        dialog.Button(kIdOk)->click();
        QCOMPARE(host_.shown.size(), std::size_t{1});
        // The classic designer reports every exchange pass; the alternate does not.
        const std::string log = ReadFileBytes(host_.session.logFilePath.toStdString());
        // An empty log would also contain no "Iteration", and the next check would then say
        // nothing about which designer ran.
        QVERIFY(!log.empty());
        QCOMPARE(log.find("Iteration"), std::string::npos);
        dialog.Button(kIdCancel)->click();
    }
    CRemezDlg reopened(host_);
    Open(reopened);
    QVERIFY(!reopened.CheckBox(kRemezAlternateCheckId)->isChecked());
    reopened.Finish(kIdCancel);
}

// Column 1 is the band's upper edge, column 3 its weight, column 0 its lower edge. The row for
// band 7 shows that fields of disabled rows are read as well and must hold numbers. The last row
// pins a rule of the dialog's own reader: ".0" is refused, though many parsers would take it as
// zero.
void RemezDlgTest::unreadableFieldStopsTheRequest_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("abc in band 2 To") << 2 << 1 << "abc";
    QTest::newRow("empty weight in disabled band 7") << 7 << 3 << "";
    QTest::newRow("zero with a leading point") << 3 << 0 << ".0";
}

void RemezDlgTest::unreadableFieldStopsTheRequest() {
    QFETCH(int, band);
    QFETCH(int, column);
    QFETCH(QString, text);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    // Keyboard focus takes effect only in the active window, so without this wait the later check
    // of the focus could fail although the dialog did set it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TypeLowpass(dialog, 41);
    QLineEdit* field = dialog.Edit(FieldId(band, column));
    field->setText(text);
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Please enter a number.")});
    // A disabled field cannot take the focus; an enabled one gets it.
    if (field->isEnabled()) {
        QCOMPARE(QApplication::focusWidget(), field);
    }
    QVERIFY(host_.shown.empty());
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    // Nothing of the failed reading is remembered.
    QCOMPARE(host_.session.RememberedSpec<RemezSpec>().filterLength, 35);
    dialog.Finish(kIdCancel);
}

// A log that cannot be written costs the user the log but not the design: the message appears and
// the response is displayed all the same. The missing folder must not be created on the way.
void RemezDlgTest::logInMissingFolderStillDisplays() {
    host_.session.logFilePath = folder_.filePath(QStringLiteral("missing/design.log"));
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Cannot open Logfile - Change Settings")});
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(!QDir(folder_.filePath(QStringLiteral("missing"))).exists());
    dialog.Finish(kIdCancel);
}

void RemezDlgTest::helpOpensContext3() {
    HelpRequestRecorder help;
    CRemezDlg dialog(host_);
    Open(dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.Button(kRemezHelpButtonId)->click();
    // The key goes to an edit field and not to the dialog itself, to show that F1 works wherever
    // the focus is. The request has to carry the same context number as the button's.
    QTest::keyClick(dialog.Edit(RemezBandFieldId(0, 0)), Qt::Key_F1);
    QCOMPARE(help.Contexts(), (std::vector<int>{3, 3}));  // the button, then F1
    dialog.Finish(kIdCancel);
}

void RemezDlgTest::responseIsTheDftOfTheLoggedTaps() {
    CRemezDlg dialog(host_);
    Open(dialog);
    // 512 taps are the most the classic designer takes, so this also tries the longest sum behind
    // each bin.
    TypeLowpass(dialog, 512);
    dialog.Slider(kRemezBandCountSliderId)->setValue(2);
    dialog.Button(kIdOk)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    // A reference into the host's vector, good only while no further result is shown: another
    // design could move the elements.
    const RecordingHost::Shown& shown = host_.shown.front();
    // The 1024 bins are the lower half of a 2048-point DFT: bin k lies at the frequency k / 2048,
    // so bin 0 is 0, bin 512 is 0.25 and bin 1023 is just below 0.5.
    QCOMPARE(shown.codes.count, 1024);
    QCOMPARE(static_cast<int>(shown.codes.look.display1), 0);
    QCOMPARE(static_cast<int>(shown.codes.look.y1Scale), 1);
    QCOMPARE(static_cast<int>(shown.codes.look.display2), 3);
    QCOMPARE(static_cast<int>(shown.codes.look.y2Scale), 0);
    QCOMPARE(static_cast<int>(shown.codes.look.globalMode), 0);
    const std::vector<double> taps =
        LoggedTaps(ReadFileBytes(host_.session.logFilePath.toStdString()));
    QCOMPARE(taps.size(), std::size_t{512});
    for (int k = 0; k < 1024; ++k) {
        const std::complex<double> expected = DirectDftBin(taps, k);
        // Only magnitudes are compared, so the test leaves open which phase the displayed response
        // has.
        const double magnitude = std::hypot(shown.re[k], shown.im[k]);
        // The bound also demands enough digits in the log: errors of up to 2e-12 in each of 512
        // taps add up to at most about 1e-9 in a bin, and taps printed much more coarsely could
        // miss it.
        QVERIFY2(std::abs(magnitude - std::abs(expected)) < 1e-9,
                 qPrintable(QStringLiteral("bin %1").arg(k)));
    }
    dialog.Finish(kIdCancel);
}

// A passband value of 1e100 at 16 bits gives integer taps far beyond 64 bits:
// the log cannot hold them, and the user is told before the display appears.
void RemezDlgTest::integerTapsThatDoNotFitAreReported() {
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    // Column 2 is the band's value. Integer taps of 16 bits are scaled by 2^16 = 65536, which
    // takes a value of 1e100 to about 6.6e104, while the largest 64-bit integer is about 9.2e18.
    dialog.Edit(FieldId(1, 2))->setText(QStringLiteral("1e100"));
    dialog.Slider(kRemezBitWidthSliderId)->setValue(16);
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts().size(), 1);
    // Only the fixed parts of the message are compared. The number of the tap named between them
    // depends on the design and is not pinned here.
    QVERIFY2(messages.Texts().front().startsWith(
                 QStringLiteral("The design produced integer taps that cannot be used: Tap ")),
             qPrintable(messages.Texts().front()));
    QVERIFY(messages.Texts().front().contains(QStringLiteral("does not fit a 64-bit integer")));
    // The taps cannot be logged, but the response is still handed to the display, exactly once,
    // after the message.
    QCOMPARE(host_.shown.size(), std::size_t{1});
    dialog.Finish(kIdCancel);
}

// The rows cross what can change the log: the designer, floating-point or integer taps, and a
// shaped pass band. A bit width of 0 stands for floating-point taps, and an empty shape for a flat
// band.
void RemezDlgTest::logMatchesTheCommandLine_data() {
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<int>("bitWidth");
    QTest::addColumn<DesignMethod>("method");
    QTest::addColumn<QString>("shape");  // band 1's
    QTest::newRow("classic, floating-point taps") << false << 0 << DesignMethod::kEquiripple << "";
    QTest::newRow("alternate, 16-bit taps") << true << 16 << DesignMethod::kEquiripple << "";
    QTest::newRow("classic, a CIC compensator")
        << false << 0 << DesignMethod::kEquiripple << "cic 8 1 4";
    QTest::newRow("least squares, 12-bit taps") << false << 12 << DesignMethod::kLeastSquares << "";
    QTest::newRow("least squares, a sloped pass band")
        << false << 0 << DesignMethod::kLeastSquares << "linear 0.5";
}

// The log of the dialog's design is the command line's of the file it saves;
// the file names the method and the shapes, so the command line needs no more.
void RemezDlgTest::logMatchesTheCommandLine() {
    QFETCH(bool, alternate);
    QFETCH(int, bitWidth);
    QFETCH(DesignMethod, method);
    QFETCH(QString, shape);
    const QString specPath = folder_.filePath(QStringLiteral("lowpass.fir"));
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    dialog.Slider(kRemezBitWidthSliderId)->setValue(bitWidth);
    dialog.CheckBox(kRemezAlternateCheckId)->setChecked(alternate);
    dialog.List(kRemezMethodListId)->setCurrentIndex(static_cast<int>(method));
    dialog.Edit(RemezShapeFieldId(0))->setText(shape);
    // Design comes before Save because Save writes the specification last read from the controls.
    // Without this click the file would hold the defaults and the command line would design
    // another filter.
    dialog.Button(kIdOk)->click();
    FileDialogScript files;
    files.Choose(specPath);
    dialog.Button(kRemezSaveButtonId)->click();
    dialog.Finish(kIdCancel);

    const QString cliLog = folder_.filePath(QStringLiteral("cli.log"));
    QStringList arguments = {QStringLiteral("--log"), cliLog, QStringLiteral("--bitwidth"),
                             QString::number(bitWidth)};
    // The alternate designer has to be asked for by an option, since the specification does not
    // carry that choice: a reopened dialog has forgotten it as well.
    if (alternate) {
        arguments << QStringLiteral("--alternate");
    }
    arguments << specPath;
    // QProcess::execute waits for the program to end and returns its exit code, or a negative
    // number if it could not be started or crashed, so 0 covers all three cases.
    QCOMPARE(QProcess::execute(QStringLiteral(TAPFORGE_CLI_PATH), arguments), 0);
    const QByteArray dialogLog = ReadAll(host_.session.logFilePath);
    // Two empty logs would be equal too, so the comparison at the end needs this check first.
    QVERIFY(!dialogLog.isEmpty());
    // Equality of the logs alone would not notice if the dialog and the command line both ignored
    // the chosen method. The heading line must be there for least squares and must be missing
    // otherwise.
    QCOMPARE(dialogLog.contains(";DESIGN METHOD: LEAST SQUARES\r\n"),
             method == DesignMethod::kLeastSquares);
    QCOMPARE(ReadAll(cliLog), dialogLog);
}

// The design has to leave the user interface alive while its notice waits for an answer. The
// responder stands in for the user: it runs while the notice is up, finds the visible progress
// window among the top-level windows and samples its animation.
void RemezDlgTest::progressAnimatesWhileThePassLimitNoticeWaits() {
    MessageBoxInterceptor messages;
    std::vector<int> framesWhileWaiting;
    bool progressShown = false;
    messages.SetResponder([&](const MessageBoxInterceptor::Message&) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<CCalcProgressDlg*>(window);
                progress != nullptr && progress->isVisible()) {
                progressShown = true;
                CClipPlayer* clip = progress->Clip(kCalcProgressClipId);
                for (int i = 0; i < 4; ++i) {
                    framesWhileWaiting.push_back(clip->CurrentFrame());
                    // The wait runs the event loop, and without it no timer could advance the
                    // clip. Four samples 150 ms apart give the animation about half a second to
                    // move between the first and the last.
                    QTest::qWait(150);
                }
            }
        }
        QVERIFY(host_.shown.empty());  // the design is still waiting for the answer
    });
    CRemezDlg dialog(host_);
    Open(dialog);
    TypePassLimitSpec(dialog);
    dialog.Button(kIdOk)->click();
    QCOMPARE(
        messages.Texts(),
        QStringList{QStringLiteral("Reached maximum iteration count.\nResults may be bad.\n")});
    QVERIFY(progressShown);
    // std::unique merges only equal neighbours, and a repeating clip can return to a frame, so the
    // samples are sorted first. Samples 3, 5, 3, 5 become 3, 3, 5, 5 and leave two different
    // frames, which is enough to prove movement.
    std::sort(framesWhileWaiting.begin(), framesWhileWaiting.end());
    QVERIFY(std::unique(framesWhileWaiting.begin(), framesWhileWaiting.end()) -
                framesWhileWaiting.begin() >=
            2);
    QCOMPARE(host_.shown.size(), std::size_t{1});
    dialog.Finish(kIdCancel);
}

// The dialog closed while its design waits (for the answer to its notice): the
// request ends with the dialog, the old log stays, nothing is shown and the
// design, which goes on after the answer, says nothing more.
void RemezDlgTest::closingDuringADesignKeepsTheLogAndShowsNothing() {
    // A folder of its own, because the test lists the folder's files at the end and folder_ may
    // hold files of other tests.
    const QTemporaryDir logFolder;
    host_.session.logFilePath = logFolder.filePath(QStringLiteral("design.log"));
    const QByteArray oldLog = "the last design's log\r\n";
    WriteAll(host_.session.logFilePath, oldLog);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    // Closing the dialog from inside the responder puts the close exactly where the design is
    // waiting for its answer. After the responder returns, the design receives that answer
    // although its dialog is gone.
    messages.SetResponder([&dialog](const MessageBoxInterceptor::Message&) { dialog.close(); });
    Open(dialog);
    TypePassLimitSpec(dialog);
    dialog.Button(kIdOk)->click();
    QVERIFY(dialog.isHidden());
    // The design goes on in the thread pool after the dialog has closed. It must have ended before
    // the checks below mean anything, and before the dialog and the host it was started with go
    // away.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    // Runs the event loop once, so that whatever the finished design posted to this thread is
    // delivered now and could show up in the checks as a second message or a result.
    QTest::qWait(0);
    QCOMPARE(messages.Texts().size(), 1);
    QVERIFY(host_.shown.empty());
    QCOMPARE(ReadAll(host_.session.logFilePath), oldLog);
    // Hidden files are listed too, so a temporary log left beside the old one would be noticed
    // even with a name that starts with a dot.
    QCOMPARE(QDir(logFolder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("design.log")});
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY(qobject_cast<CCalcProgressDlg*>(window) == nullptr || !window->isVisible());
    }
}

// Save without a Design click writes the remembered specification, here the defaults. The chosen
// name has no extension: ".fir" is added, and the completed path is both the file written and the
// default name handed to the host.
void RemezDlgTest::saveRightAfterFirstOpening() {
    const QString path = folder_.filePath(QStringLiteral("start"));
    FileDialogScript files;
    files.Choose(path);
    CRemezDlg dialog(host_);
    Open(dialog);
    dialog.Button(kRemezSaveButtonId)->click();
    QCOMPARE(ReadAll(path + QStringLiteral(".fir")), kProgramStartFile);
    QCOMPARE(files.Requests().front().filter, QStringLiteral("Remez Filter (.fir)|*.fir|"));
    QCOMPARE(host_.defaultFileName, path + QStringLiteral(".fir"));
    dialog.Finish(kIdCancel);
}

void RemezDlgTest::saveLoadRoundTripKeepsSixDigits() {
    const QString path = folder_.filePath(QStringLiteral("round.fir"));
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        TypeLowpass(dialog, 61);
        dialog.Edit(FieldId(1, 1))->setText(QStringLiteral("0.123456"));
        dialog.Edit(FieldId(2, 0))->setText(QStringLiteral("0.1234567"));
        dialog.Button(kIdOk)->click();  // the exchange that Save writes
        FileDialogScript files;
        files.Choose(path);
        dialog.Button(kRemezSaveButtonId)->click();
        dialog.Finish(kIdCancel);
    }
    // Wipes the remembered specification but not the host's default file name. What the second
    // dialog shows after Load can therefore come only from the file, while the file dialog still
    // starts at the path of the last Save.
    host_.session.RememberedSpec<RemezSpec>() = RemezSpec{};
    CRemezDlg dialog(host_);
    Open(dialog);
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(kRemezLoadButtonId)->click();
    QCOMPARE(files.Requests().front().initialName, path);
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), 61);
    QCOMPARE(dialog.ControlText(kRemezFilterLengthBoxId), QStringLiteral("61"));
    QCOMPARE(dialog.ControlText(kRemezBandCountLabelId), QStringLiteral("2"));
    QVERIFY(dialog.Edit(FieldId(2, 0))->isEnabled());
    QCOMPARE(dialog.Edit(FieldId(1, 1))->text(), QStringLiteral("0.123456"));
    QCOMPARE(dialog.Edit(FieldId(2, 0))->text(), QStringLiteral("0.123457"));
    dialog.Finish(kIdCancel);
}

// A file changes only what it names; the rest keeps the defaults, length 35, upper edge 0.5 in
// band 1 and lower edge 0 in band 3. In the short band line the two numbers present are taken,
// which gives 0.2 as the upper edge, and reading stops there, so the L#100 after it has no effect.
// A line starting with # is skipped, so the nines do not reach band 3.
void RemezDlgTest::loadRules_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("typeSelection");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("band1To");
    QTest::addColumn<QString>("band3From");
    QTest::newRow("only L#100") << QByteArray("L#100\n") << 0 << 100 << "0.5"
                                << "0";
    QTest::newRow("T#5 leaves no selection") << QByteArray("T#5\n") << -1 << 35 << "0.5"
                                             << "0";
    QTest::newRow("short band line ends the reading")
        << QByteArray("Band  1#  0.1  0.2\nL#100\n") << 0 << 35 << "0.2"
        << "0";
    QTest::newRow("comment, and CR LF line ends")
        << QByteArray("# Band  3#  9 9 9 9\r\nBand  3#  0.1  0.2  1  1\r\nL#99\r\n") << 0 << 99
        << "0.5"
        << "0.1";
}

void RemezDlgTest::loadRules() {
    QFETCH(QByteArray, file);
    QFETCH(int, typeSelection);
    QFETCH(int, length);
    QFETCH(QString, band1To);
    QFETCH(QString, band3From);
    const QString path = folder_.filePath(QStringLiteral("rules.fir"));
    WriteAll(path, file);
    CRemezDlg dialog(host_);
    Open(dialog);
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(kRemezLoadButtonId)->click();
    // The file counts filter types from 1 and the list from 0: the default T#1 is entry 0,
    // Bandpass. T#5 names no entry, which the list shows as -1, no selection.
    QCOMPARE(dialog.ListSelection(kRemezFilterTypeListId), typeSelection);
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), length);
    QCOMPARE(dialog.Edit(FieldId(1, 1))->text(), band1To);
    QCOMPARE(dialog.Edit(FieldId(3, 0))->text(), band3From);
    if (typeSelection == -1) {
        // A list without a selection passes type 0, which the designer refuses.
        MessageBoxInterceptor messages;
        dialog.Button(kIdOk)->click();
        QCOMPARE(messages.Texts().size(), 1);
        QCOMPARE(host_.session.RememberedSpec<RemezSpec>().filterType, -1);
        QVERIFY(!QFile::exists(host_.session.logFilePath));
    }
    dialog.Finish(kIdCancel);
}

// Box and slider part above 512: for L#600 the box shows 600 while the slider rests at 512. The
// last column is the length remembered once the controls have been read, which is the box's and
// not the slider's.
void RemezDlgTest::longLengthsLoadAsWritten_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("designsLong");
    QTest::addColumn<int>("designed");
    QTest::newRow("L#4096: the long designer's")
        << QByteArray("L#4096") << "4096" << 512 << true << 4096;
    QTest::newRow("L#600: just beyond the slider")
        << QByteArray("L#600") << "600" << 512 << true << 600;
    QTest::newRow("L#512: the classic's longest")
        << QByteArray("L#512") << "512" << 512 << false << 512;
    QTest::newRow("L#0: shown as 3, as a slider shows it")
        << QByteArray("L#0") << "3" << 3 << false << 3;
    QTest::newRow("L#70000: shown as the longest")
        << QByteArray("L#70000") << "65536" << 512 << true << 65536;
}

// The box shows what the file says (clamped to 3..65536); the slider rests at
// its end; a Save before the controls are read writes the file's value again;
// reading them gives the box's length, with the long designer above 512 taps.
void RemezDlgTest::longLengthsLoadAsWritten() {
    QFETCH(QByteArray, line);
    QFETCH(QString, box);
    QFETCH(int, slider);
    QFETCH(bool, designsLong);
    QFETCH(int, designed);
    const QString path = folder_.filePath(QStringLiteral("long.fir"));
    WriteAll(path, line + "\n");
    InspectedRemezDlg dialog(host_);
    Open(dialog);
    FileDialogScript files;
    // The scripted file dialog gives its answers in order: the first is for Load, the second for
    // Save, which thus writes over the file just loaded.
    files.Choose(path);
    files.Choose(path);
    dialog.Button(kRemezLoadButtonId)->click();
    QCOMPARE(dialog.ControlText(kRemezFilterLengthBoxId), box);
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), slider);
    QCOMPARE(dialog.CheckBox(kRemezLongCheckId)->isChecked(), designsLong);
    QCOMPARE(dialog.CheckBox(kRemezAlternateCheckId)->isEnabled(), !designsLong);
    // Save has to come before MethodOfDesign, because reading the controls would replace the
    // file's number by the box's. L#70000 must be written back as 70000 although the box already
    // shows 65536.
    dialog.Button(kRemezSaveButtonId)->click();
    QVERIFY(ReadAll(path).startsWith("T#1\n" + line + "\n"));
    QCOMPARE(dialog.MethodOfDesign(),
             designsLong ? EquirippleMethod::kLong : EquirippleMethod::kClassic);
    QCOMPARE(host_.session.RememberedSpec<RemezSpec>().filterLength, designed);
    dialog.Finish(kIdCancel);
}

// Each row is a list of user actions and the state they must lead to. Long and Alternate exclude
// each other, and a length above 512 checks Long and disables Alternate. Going back below only
// enables Alternate again: after "type 4096" and "slider 300" Long is still checked, so 300 taps
// go to the long designer until Alternate is clicked.
void RemezDlgTest::longAndAlternateFollowEachOtherAndTheLength_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("longChecked");
    QTest::addColumn<bool>("alternateChecked");
    QTest::addColumn<bool>("alternateEnabled");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("box");
    QTest::addColumn<EquirippleMethod>("method");
    QTest::newRow("nothing: the classic, as specified")
        << QStringList{} << false << false << true << 35 << "35" << EquirippleMethod::kClassic;
    QTest::newRow("Alternate, then Long: Long clears Alternate")
        << QStringList{"Alternate", "Long"} << true << false << true << 35 << "35"
        << EquirippleMethod::kLong;
    QTest::newRow("Long, then Alternate: Alternate clears Long")
        << QStringList{"Long", "Alternate"} << false << true << true << 35 << "35"
        << EquirippleMethod::kAlternate;
    QTest::newRow("Long clicked twice: the classic again")
        << QStringList{"Long", "Long"} << false << false << true << 35 << "35"
        << EquirippleMethod::kClassic;
    QTest::newRow("4096 typed: Long, Alternate off, the slider at its end")
        << QStringList{"Alternate", "type 4096"} << true << false << false << 512 << "4096"
        << EquirippleMethod::kLong;
    QTest::newRow("65536 typed: the longest") << QStringList{"type 65536"} << true << false << false
                                              << 512 << "65536" << EquirippleMethod::kLong;
    // Above 512 only the long designer can serve, so a click that would uncheck Long must have no
    // lasting effect.
    QTest::newRow("above 512 Long stays checked")
        << QStringList{"type 600", "Long"} << true << false << false << 512 << "600"
        << EquirippleMethod::kLong;
    QTest::newRow("512 typed: the classic, as specified")
        << QStringList{"type 512"} << false << false << true << 512 << "512"
        << EquirippleMethod::kClassic;
    QTest::newRow("the slider back to 300: Alternate enabled, Long kept")
        << QStringList{"type 4096", "slider 300"} << true << false << true << 300 << "300"
        << EquirippleMethod::kLong;
    QTest::newRow("then Alternate: the alternate designer at 300")
        << QStringList{"type 4096", "slider 300", "Alternate"} << false << true << true << 300
        << "300" << EquirippleMethod::kAlternate;
    QTest::newRow("the slider moved writes the box")
        << QStringList{"slider 200"} << false << false << true << 200 << "200"
        << EquirippleMethod::kClassic;
}

void RemezDlgTest::longAndAlternateFollowEachOtherAndTheLength() {
    QFETCH(QStringList, steps);
    QFETCH(bool, longChecked);
    QFETCH(bool, alternateChecked);
    QFETCH(bool, alternateEnabled);
    QFETCH(int, slider);
    QFETCH(QString, box);
    QFETCH(EquirippleMethod, method);
    InspectedRemezDlg dialog(host_);
    Open(dialog);
    for (const QString& step : steps) {
        if (step == QStringLiteral("Alternate")) {
            // click() acts as the user's mouse does, so each step toggles the box: "Long" twice
            // ends unchecked. setChecked could not express that.
            dialog.CheckBox(kRemezAlternateCheckId)->click();
        } else if (step == QStringLiteral("Long")) {
            dialog.CheckBox(kRemezLongCheckId)->click();
        } else if (step.startsWith(QStringLiteral("type "))) {
            QLineEdit* lengthBox = dialog.Edit(kRemezFilterLengthBoxId);
            lengthBox->clear();
            // The keys arrive one by one, so the box passes through 4, 40 and 409 on the way to
            // 4096, and the check boxes and the slider have to follow each of these texts and
            // still end right. mid(5) cuts off "type ".
            QTest::keyClicks(lengthBox, step.mid(5));
        } else {
            // The remaining action is "slider N"; mid(7) cuts off "slider ", its seven characters.
            dialog.Slider(kRemezFilterLengthSliderId)->setValue(step.mid(7).toInt());
        }
    }
    QCOMPARE(dialog.CheckBox(kRemezLongCheckId)->isChecked(), longChecked);
    QCOMPARE(dialog.CheckBox(kRemezAlternateCheckId)->isChecked(), alternateChecked);
    QCOMPARE(dialog.CheckBox(kRemezAlternateCheckId)->isEnabled(), alternateEnabled);
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), slider);
    QCOMPARE(dialog.ControlText(kRemezFilterLengthBoxId), box);
    QCOMPARE(dialog.MethodOfDesign(), method);
    // Box, slider and designer are compared above; this ties them to the length that would really
    // be designed, which is the number in the box.
    QCOMPARE(host_.session.RememberedSpec<RemezSpec>().filterLength, box.toInt());
    dialog.Finish(kIdCancel);
}

// The first two texts fail while the controls are read, the last two as lengths out of range. The
// range named follows the designer: a length of 2 leaves the classic one in place with its 3 to
// 512, whereas 65537 is above 512 and so meets the long one's limits, 3 to 65536.
void RemezDlgTest::typedLengthTheDesignersRefuse_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no integer") << "4096x"
                                << "Please enter an integer.";
    QTest::newRow("empty") << ""
                           << "Please enter an integer.";
    QTest::newRow("2: the classic's limits") << "2"
                                             << "Filter-Length must be between 3...512";
    QTest::newRow("65537: the long designer's limits") << "65537"
                                                       << "Filter-Length must be between 3...65536";
}

void RemezDlgTest::typedLengthTheDesignersRefuse() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TypeLowpass(dialog, 35);
    // The text is set after TypeLowpass, which has filled in a valid length of 35 and a usable
    // band table, so the length is the only thing left to refuse.
    dialog.Edit(kRemezFilterLengthBoxId)->setText(typed);
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts(), QStringList{message});
    QVERIFY(host_.shown.empty());
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    dialog.Finish(kIdCancel);
}

void RemezDlgTest::achievedCellsStayMarkedWithoutConvergence_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("stopEdge");
    QTest::addColumn<bool>("converges");
    QTest::newRow("converged, targets met: not marked") << 35 << "0.3" << true;
    // 0-0.1 / 0.11-0.5 at 512 taps: the classic designer ends at its pass
    // limit, with errors of about 5e-5 that meet the targets all the same.
    QTest::newRow("the classic at its pass limit: marked though met") << 512 << "0.11" << false;
}

// An Achieved cell is marked for either of two reasons: its target is missed, or the designer did
// not converge. The test recomputes the targets from the logged taps and finds them met in both
// rows, so a mark in the second row can come only from the failed convergence.
void RemezDlgTest::achievedCellsStayMarkedWithoutConvergence() {
    QFETCH(int, length);
    QFETCH(QString, stopEdge);
    QFETCH(bool, converges);
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, length);
    dialog.Edit(FieldId(1, 1))->setText(QStringLiteral("0.1"));
    dialog.Edit(FieldId(2, 0))->setText(stopEdge);
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.1"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("0.1"));
    dialog.Button(kIdOk)->click();
    QCOMPARE(host_.shown.size(), std::size_t{1});
    const std::string log = ReadFileBytes(host_.session.logFilePath.toStdString());
    // Checks the row's own premise in the log first. If a changed designer converged at 512 taps,
    // the test would fail here and not at the marks.
    QCOMPARE(log.find("FAILURE TO CONVERGE") == std::string::npos, converges);
    QVERIFY(host_.shown.front().mask);
    QCOMPARE(host_.shown.front().mask->verdict.starts_with("Design did not converge: classic, "),
             !converges);
    // The 0 says that these are floating-point taps; integer taps need their bit width here, as
    // integerTapsShowTheFloatDesignBeside shows.
    const RequirementCheck check =
        CheckRequirements(host_.session.RememberedSpec<RemezSpec>(), LoggedTaps(log), 0);
    for (int slot = 0; slot < 2; ++slot) {
        QVERIFY(check.results[static_cast<std::size_t>(slot)].Met());
        QVERIFY(!dialog.ControlText(RemezAchievedFieldId(slot)).isEmpty());
        QCOMPARE(dialog.ControlMarked(RemezAchievedFieldId(slot)), !converges);
    }
    dialog.Finish(kIdCancel);
}

// A Save that fails half-way must leave the old file untouched. The test uses a folder of its own,
// so that the listing at the end also proves that no partly written file was left beside it.
void RemezDlgTest::failedWriteKeepsTheOldFile() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.fir"));
    WriteAll(path, "L#77\n");
    MessageBoxInterceptor messages;
    FileDialogScript files;
    files.Choose(path);
    CRemezDlg dialog(host_);
    Open(dialog);
    {
        // Files may grow to 100 bytes only, as on a disk that is full: the
        // fourteen lines do not fit.
        const FileSizeLimit limit(100);
        // The whole file would have 588 bytes: 18 for the four short lines and 57 for each of the
        // ten bands. The block ends right after the click, so the limit covers the Save alone.
        dialog.Button(kRemezSaveButtonId)->click();
    }
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Could not write File")});
    QCOMPARE(ReadAll(path), QByteArray("L#77\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.fir")});
    dialog.Finish(kIdCancel);
}

// The host refuses to store the default file name, as it would when the settings cannot be
// written. That is reported, but it concerns only the name offered next time, so the specification
// must reach the file unharmed.
void RemezDlgTest::keyThatCannotBeCreatedIsReported() {
    host_.keyCreatable = false;
    const QString path = folder_.filePath(QStringLiteral("saved.fir"));
    MessageBoxInterceptor messages;
    FileDialogScript files;
    files.Choose(path);
    CRemezDlg dialog(host_);
    Open(dialog);
    dialog.Button(kRemezSaveButtonId)->click();
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Failure creating registry key")});
    QCOMPARE(ReadAll(path), kProgramStartFile);  // the Save goes on
    dialog.Finish(kIdCancel);
}

TAPFORGE_WIDGET_TEST_MAIN(RemezDlgTest)

void RemezDlgTest::targetFieldRules_data() {
    // A target is kept as the text typed, without the blanks around it and not turned into a
    // number: "60dB" stays "60dB". Empty is valid and means that the band has no target. The third
    // column counts only for accepted rows, since a refused reading stores nothing.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("attenuation") << "60dB" << true << "60dB";
    QTest::newRow("blanks around") << " 0.001 " << true << "0.001";
    QTest::newRow("empty is no target") << "" << true << "";
    QTest::newRow("not a number") << "abc" << false << "";
    QTest::newRow("negative") << "-0.1" << false << "";
    QTest::newRow("zero dB") << "0dB" << false << "";
    QTest::newRow("blank inside") << "60 dB" << false << "";
}

void RemezDlgTest::targetFieldRules() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, remembered);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TypeLowpass(dialog, 41);
    QLineEdit* field = dialog.Edit(RemezTargetFieldId(1));
    field->setText(text);
    dialog.Button(kIdOk)->click();
    if (accepted) {
        QVERIFY(messages.Texts().isEmpty());
        QCOMPARE(QString::fromStdString(host_.session.RememberedSpec<RemezSpec>().targets[1]),
                 remembered);
    } else {
        QCOMPARE(messages.Texts(), QStringList{QString::fromLatin1(kTargetMessage)});
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(host_.shown.empty());
    }
    dialog.Finish(kIdCancel);
}

// In the file, targets are counted from 1 and follow the bands as lines beginning with #: "#Target
// 2 60dB" belongs to slot 1 here.
void RemezDlgTest::targetsTravelWithSaveAndLoad() {
    const QString path = folder_.filePath(QStringLiteral("targets.fir"));
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        TypeLowpass(dialog, 61);
        dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.1dB"));
        dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("60dB"));
        dialog.Button(kIdOk)->click();  // the exchange that Save writes
        FileDialogScript files;
        files.Choose(path);
        dialog.Button(kRemezSaveButtonId)->click();
        dialog.Finish(kIdCancel);
    }
    QVERIFY(ReadAll(path).endsWith("#Target 1 0.1dB\n#Target 2 60dB\n"));
    host_.session.RememberedSpec<RemezSpec>() = RemezSpec{};
    CRemezDlg dialog(host_);
    Open(dialog);
    // The session was wiped, so the field must be empty at first; only then does the text found
    // after Load prove that it came from the file.
    QCOMPARE(dialog.Edit(RemezTargetFieldId(1))->text(), QString());
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(kRemezLoadButtonId)->click();
    QCOMPARE(dialog.Edit(RemezTargetFieldId(0))->text(), QStringLiteral("0.1dB"));
    QCOMPARE(dialog.Edit(RemezTargetFieldId(1))->text(), QStringLiteral("60dB"));
    QVERIFY(dialog.Edit(RemezTargetFieldId(1))->isEnabled());
    // The third target field has no band to belong to: the file has two bands, and target fields
    // are enabled together with their rows.
    QVERIFY(!dialog.Edit(RemezTargetFieldId(2))->isEnabled());
    dialog.Finish(kIdCancel);
}

// The worked example: pass band to 0.2, stop band from 0.25, targets 0.1dB and 60dB. Shortest has
// to put its answer into the controls, design it once and leave the same log as the command line,
// which searches from the same file, saved with 35 taps before the dialog's search.
void RemezDlgTest::shortestDesignsWhatTheCommandLineFinds() {
    const QString specPath = folder_.filePath(QStringLiteral("worked.fir"));
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    dialog.Edit(FieldId(2, 0))->setText(QStringLiteral("0.25"));
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.1dB"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("60dB"));
    dialog.Button(kIdOk)->click();  // the exchange that Save writes
    SaveSpecification(dialog, kRemezSaveButtonId, specPath);
    // The Design click above has shown a result already; clearing the list lets the check below
    // count what Shortest alone displays.
    host_.shown.clear();
    dialog.Button(kRemezShortestButtonId)->click();
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), 58);
    // The weights follow the allowed deviations. A ripple of 0.1 dB from lowest to highest is
    // (10^0.005 - 1) / (10^0.005 + 1) = 0.0057564 around the middle, and 60 dB is 0.001. The ratio
    // 0.001 / 0.0057564 = 0.17372 is the pass band's weight beside 1 for the stop band.
    QCOMPARE(dialog.Edit(FieldId(1, 3))->text(), QStringLiteral("0.17372"));
    QCOMPARE(dialog.Edit(FieldId(2, 3))->text(), QStringLiteral("1"));
    QCOMPARE(host_.shown.size(), std::size_t{1});
    dialog.Finish(kIdCancel);

    const CommandLineDesign cli = RunCommandLine({QStringLiteral("--minimum-length"), specPath},
                                                 folder_.filePath(QStringLiteral("cli.log")));
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(ReadAll(host_.session.logFilePath), cli.log);
}

// Targets that need more taps than the classic designer takes: Shortest goes on
// with the long designer, and its answer shows in the length's box with "Long"
// checked; the design is the one tapforge-cli --minimum-length finds.
void RemezDlgTest::shortestFindsALongFilter() {
    const QString specPath = folder_.filePath(QStringLiteral("narrow.fir"));
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    // The space between the bands shrinks to 0.004, from 0.05 in the worked example, which needed
    // 58 taps. The length needed grows roughly with the inverse of that width, to about 58 * 12.5
    // = 725, so the answer lies clearly above 512.
    dialog.Edit(FieldId(2, 0))->setText(QStringLiteral("0.204"));
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.1dB"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("60dB"));
    dialog.Button(kIdOk)->click();  // the exchange that Save writes
    SaveSpecification(dialog, kRemezSaveButtonId, specPath);
    host_.shown.clear();
    dialog.Button(kRemezShortestButtonId)->click();
    QVERIFY(messages.Texts().isEmpty());
    // The exact length is left to the comparison with the command line below; here it only has to
    // be beyond the classic designer, with the slider at its end.
    QVERIFY(dialog.ControlText(kRemezFilterLengthBoxId).toInt() > 512);
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), 512);
    QVERIFY(dialog.CheckBox(kRemezLongCheckId)->isChecked());
    QVERIFY(!dialog.CheckBox(kRemezAlternateCheckId)->isEnabled());
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(host_.shown.front().mask->verdict.starts_with("Meets all targets"));
    const QByteArray length = dialog.ControlText(kRemezFilterLengthBoxId).toLatin1();
    dialog.Finish(kIdCancel);

    const CommandLineDesign cli = RunCommandLine({QStringLiteral("--minimum-length"), specPath},
                                                 folder_.filePath(QStringLiteral("cli.log")));
    QCOMPARE(cli.exitCode, 0);
    QVERIFY(cli.log.contains("FILTER LENGTH = " + length));
    QCOMPARE(ReadAll(host_.session.logFilePath), cli.log);
}

// The second row asks for a pass band error of 1e-6 and 200 dB, that is 1e-10, in the stop band,
// across a transition of 0.1. The message names the closest design after the text compared here,
// so only its beginning is given.
void RemezDlgTest::shortestWithoutAnAnswerChangesNothing_data() {
    QTest::addColumn<QString>("passTarget");
    QTest::addColumn<QString>("stopTarget");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<QString>("messageStart");
    QTest::newRow("no target") << ""
                               << "" << false << "Shortest needs a target";
    // With "Alternate" the search keeps to the classic designer's lengths.
    QTest::newRow("out of reach of the classic designer")
        << "1e-6"
        << "200dB" << true << "No length up to 512 taps meets the targets: the closest, ";
}

// A search without an answer must leave everything as it was: the length at 35, the weights at 1,
// nothing displayed. Design is not clicked before, so any log found at the end would have been
// written by the search itself.
void RemezDlgTest::shortestWithoutAnAnswerChangesNothing() {
    QFETCH(QString, passTarget);
    QFETCH(QString, stopTarget);
    QFETCH(bool, alternate);
    QFETCH(QString, messageStart);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    dialog.CheckBox(kRemezAlternateCheckId)->setChecked(alternate);
    dialog.Edit(RemezTargetFieldId(0))->setText(passTarget);
    dialog.Edit(RemezTargetFieldId(1))->setText(stopTarget);
    dialog.Button(kRemezShortestButtonId)->click();
    QCOMPARE(messages.Texts().size(), 1);
    QVERIFY2(messages.Texts().front().startsWith(messageStart),
             qPrintable(messages.Texts().front()));
    QCOMPARE(dialog.SliderPosition(kRemezFilterLengthSliderId), 35);
    QCOMPARE(dialog.Edit(FieldId(1, 3))->text(), QStringLiteral("1"));
    QVERIFY(host_.shown.empty());
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    dialog.Finish(kIdCancel);
}

// The cells are compared with a check computed here from the logged taps, so text, marks and
// verdict have to fit the filter that was really written. One target is easy and one out of reach,
// so that both a plain and a marked cell occur.
void RemezDlgTest::designShowsWhatEachTargetAchieved() {
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);  // stop band from 0.3: about 50 dB down at 35 taps
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.5dB"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("80dB"));
    dialog.Button(kIdOk)->click();

    RemezSpec spec = host_.session.RememberedSpec<RemezSpec>();
    const std::vector<double> taps = LoggedTaps(ReadAll(host_.session.logFilePath).toStdString());
    const RequirementCheck check = CheckRequirements(spec, taps, 0);
    QCOMPARE(check.results.size(), std::size_t{2});
    for (int slot = 0; slot < 2; ++slot) {
        const RequirementResult& result = check.results[static_cast<std::size_t>(slot)];
        QCOMPARE(dialog.ControlText(RemezAchievedFieldId(slot)),
                 QString::fromStdString(result.AchievedText()));
        QCOMPARE(dialog.ControlMarked(RemezAchievedFieldId(slot)), !result.Met());
    }
    // These two lines pin that premise. If both targets were met or both missed, the loop above
    // would have tried only one of the two cases.
    QVERIFY(check.results[0].Met());
    QVERIFY(!check.results[1].Met());
    QVERIFY(dialog.ControlText(RemezAchievedFieldId(2)).isEmpty());
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(host_.shown.front().mask);
    QCOMPARE(host_.shown.front().mask->verdict, check.Verdict());

    // A design without targets shows no mask; loading a file clears the cells.
    dialog.Edit(RemezTargetFieldId(0))->setText(QString());
    dialog.Edit(RemezTargetFieldId(1))->setText(QString());
    dialog.Button(kIdOk)->click();
    // back() is the second design; the first one, with its mask, is still in the list.
    QVERIFY(!host_.shown.back().mask);
    QVERIFY(dialog.ControlText(RemezAchievedFieldId(1)).isEmpty());
    QVERIFY(!dialog.ControlMarked(RemezAchievedFieldId(1)));
    dialog.Finish(kIdCancel);
}

// At a bit width the display is offered the float design's magnitude in the
// integer taps' units, the verdict and the Achieved cells' tooltips give its
// figures; at bit width 0 there is nothing beside the taps.
void RemezDlgTest::integerTapsShowTheFloatDesignBeside() {
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.5dB"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("40dB"));
    dialog.Slider(kRemezBitWidthSliderId)->setValue(0);
    dialog.Button(kIdOk)->click();
    // The taps have to be read now, because the next design overwrites the log. They are the
    // floating-point filter against which the integer one is compared below.
    const std::vector<double> floatTaps =
        LoggedTaps(ReadAll(host_.session.logFilePath).toStdString());
    QVERIFY(host_.shown.back().floatMagnitude.empty());
    QCOMPARE(host_.shown.back().mask->verdict,
             CheckRequirements(host_.session.RememberedSpec<RemezSpec>(), floatTaps, 0).Verdict());
    QVERIFY(dialog.Control(RemezAchievedFieldId(0))->toolTip().isEmpty());

    dialog.Slider(kRemezBitWidthSliderId)->setValue(6);
    dialog.Button(kIdOk)->click();
    const RemezSpec spec = host_.session.RememberedSpec<RemezSpec>();
    const std::vector<double> integerTaps =
        LoggedTaps(ReadAll(host_.session.logFilePath).toStdString());
    const std::vector<double>& shown = host_.shown.back().floatMagnitude;
    QCOMPARE(shown.size(), std::size_t{1024});
    // A step of 31 samples 34 bins and ends exactly at the last one, since 33 * 31 = 1023, so both
    // ends of the axis are covered at a small part of the cost.
    for (int k = 0; k < 1024; k += 31) {
        // At bit width 6 the integer taps are larger than the floating-point ones by 2^6 = 64, so
        // the float design's magnitude has to be scaled by the same factor to lie on the same
        // axis.
        const double expected = std::abs(DirectDftBin(floatTaps, k)) * 64.0;
        QVERIFY2(std::fabs(shown[static_cast<std::size_t>(k)] - expected) < 1e-9,
                 qPrintable(QStringLiteral("bin %1").arg(k)));
    }
    // Each set of taps is checked with its own bit width, 6 for the integers and 0 for the floats,
    // so that both are measured in the units of the targets and their margins can stand side by
    // side.
    const RequirementCheck check = CheckRequirements(spec, integerTaps, 6);
    const RequirementCheck floatCheck = CheckRequirements(spec, floatTaps, 0);
    QCOMPARE(host_.shown.back().mask->verdict, check.VerdictBesideFloat(floatCheck));
    QVERIFY(host_.shown.back().mask->verdict.find("; float design: margin ") != std::string::npos);
    for (int slot = 0; slot < 2; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot);
        QCOMPARE(dialog.ControlText(RemezAchievedFieldId(slot)),
                 QString::fromStdString(check.results[i].AchievedText()));
        QCOMPARE(dialog.Control(RemezAchievedFieldId(slot))->toolTip(),
                 "Float design: " + QString::fromStdString(floatCheck.results[i].AchievedText()));
    }
    dialog.Finish(kIdCancel);
}

// The first row starts from what Shortest finds for the worked example, 58 taps. The second has a
// narrow transition and 685 taps, so the search for the bit width must work with the long designer
// too.
void RemezDlgTest::fewestBitsDesignsWhatTheCommandLineFinds_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("stopEdge");
    QTest::newRow("the worked example at its shortest length") << 58 << "0.25";
    QTest::newRow("a long filter: the long designer's") << 685 << "0.204";
}

void RemezDlgTest::fewestBitsDesignsWhatTheCommandLineFinds() {
    QFETCH(int, length);
    QFETCH(QString, stopEdge);
    const QString specPath = folder_.filePath(QStringLiteral("shortest.fir"));
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, length);
    // The pass band weight that Shortest derives from targets of 0.1dB and 60dB. With it the
    // floating-point filter meets both, which the search needs, as rounding to fewer bits can only
    // be judged against targets that are within reach.
    dialog.Edit(FieldId(1, 3))->setText(QStringLiteral("0.17372"));
    dialog.Edit(FieldId(2, 0))->setText(stopEdge);
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.1dB"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("60dB"));
    dialog.Button(kIdOk)->click();  // the exchange that Save writes
    SaveSpecification(dialog, kRemezSaveButtonId, specPath);
    host_.shown.clear();
    dialog.Button(kRemezFewestBitsButtonId)->click();
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(host_.shown.front().mask->verdict.starts_with("Meets all targets"));
    // The number of bits is not written into the test. It is taken from the slider and has to
    // agree with the first line the command line prints to its error output.
    const int fewest = dialog.SliderPosition(kRemezBitWidthSliderId);
    dialog.Finish(kIdCancel);

    const CommandLineDesign cli = RunCommandLine({QStringLiteral("--minimum-bitwidth"), specPath},
                                                 folder_.filePath(QStringLiteral("cli.log")));
    QCOMPARE(cli.exitCode, 0);
    QVERIFY(cli.err.startsWith(QStringLiteral("minimum bit width: %1\n").arg(fewest).toLatin1()));
    QCOMPARE(ReadAll(host_.session.logFilePath), cli.log);
}

// Two different refusals: without a target there is nothing to search for, and with 80dB the
// search has gone through the bit widths 1 to 32. The messages are compared whole.
void RemezDlgTest::fewestBitsWithoutAnAnswerChangesNothing_data() {
    QTest::addColumn<QString>("stopTarget");
    QTest::addColumn<QString>("message");
    QTest::newRow("no target")
        << ""
        << "Fewest bits needs a target: type one into the Target field of at least one band.";
    // 35 taps reach about 50 dB even with floating-point taps.
    QTest::newRow("out of reach") << "80dB"
                                  << "No bit width up to 32 meets the targets: the integer taps "
                                     "miss them at every bit width from 1 to 32.";
}

void RemezDlgTest::fewestBitsWithoutAnAnswerChangesNothing() {
    QFETCH(QString, stopTarget);
    QFETCH(QString, message);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    // 12 is neither the default 0 nor the search's last width 32, so a slider moved or reset by
    // the failed search would show.
    dialog.Slider(kRemezBitWidthSliderId)->setValue(12);
    dialog.Edit(RemezTargetFieldId(1))->setText(stopTarget);
    dialog.Button(kRemezFewestBitsButtonId)->click();
    QCOMPARE(messages.Texts(), QStringList{message});
    QCOMPARE(dialog.SliderPosition(kRemezBitWidthSliderId), 12);
    QVERIFY(host_.shown.empty());
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    dialog.Finish(kIdCancel);
}

// An accepted shape is remembered with single blanks between its parts and none around, but its
// numbers stay as typed: "4e0" does not become 4. Empty or blank text means a flat band. Words are
// compared with their case, the count of parameters must fit, and stages must be a whole number.
void RemezDlgTest::shapeFieldRules_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("CIC compensator") << 1 << "cic 8 1 4" << true << "cic 8 1 4";
    QTest::newRow("blanks dropped and made one") << 1 << "  linear   0.5 " << true << "linear 0.5";
    QTest::newRow("inverse sinc, numbers as typed")
        << 1 << "invsinc 1 4e0" << true << "invsinc 1 4e0";
    QTest::newRow("empty is flat") << 2 << "" << true << "";
    QTest::newRow("only blanks is flat") << 2 << "   " << true << "";
    QTest::newRow("unknown word") << 2 << "sinc 1 4" << false << "";
    QTest::newRow("a parameter missing") << 1 << "cic 8 1" << false << "";
    QTest::newRow("a number with a tail") << 1 << "linear 0.5x" << false << "";
    QTest::newRow("stages not whole") << 1 << "cic 8 1 4.5" << false << "";
    QTest::newRow("capitals are another word") << 1 << "CIC 8 1 4" << false << "";
    // Like its numbers, a disabled row's shape is read and must read.
    QTest::newRow("in disabled band 7") << 7 << "droop" << false << "";
}

void RemezDlgTest::shapeFieldRules() {
    QFETCH(int, band);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, remembered);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TypeLowpass(dialog, 41);
    QLineEdit* field = dialog.Edit(RemezShapeFieldId(band - 1));
    field->setText(text);
    dialog.Button(kIdOk)->click();
    // Taken after the click, and a reference to the session's own specification, so it shows what
    // the reading stored.
    const RemezSpec& spec = host_.session.RememberedSpec<RemezSpec>();
    if (accepted) {
        QVERIFY(messages.Texts().isEmpty());
        QCOMPARE(QString::fromStdString(spec.shapes[static_cast<std::size_t>(band - 1)]),
                 remembered);
        QCOMPARE(host_.shown.size(), std::size_t{1});
    } else {
        // The same message serves for an unknown word, a missing parameter and a bad number; it
        // only names the band, counted from 1, also when that band's row is disabled.
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Band %1: unknown shape").arg(band)});
        // A disabled field cannot take the focus; an enabled one gets it.
        if (field->isEnabled()) {
            QCOMPARE(QApplication::focusWidget(), field);
        }
        QCOMPARE(field->text(), text);  // left as typed, to be corrected
        QVERIFY(host_.shown.empty());
        QVERIFY(!QFile::exists(host_.session.logFilePath));
        // A refused shape leaves none behind: the specification keeps its empty shapes, as with a
        // number that cannot be read.
        QVERIFY(std::ranges::all_of(spec.shapes, &std::string::empty));
    }
    dialog.Finish(kIdCancel);
}

// All these shapes are well written and pass the reading; it is the combination with the filter
// type, the designer or the band's edges that is refused. Entry 1 of the type list is the
// differentiator and entry 0 the bandpass.
void RemezDlgTest::shapedBandsTheDesignersRefuse_data() {
    QTest::addColumn<int>("filterType");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<DesignMethod>("method");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("message");
    QTest::newRow("a shape on a differentiator")
        << 1 << false << DesignMethod::kEquiripple << 1 << "linear 0.5"
        << "Band 1: shapes apply to Bandpass and Hilbert-Transformer filters";
    QTest::newRow("a shape with the alternate designer")
        << 0 << true << DesignMethod::kEquiripple << 1 << "cic 8 1 4"
        << "Shaped bands need the classic or the long designer";
    // sin(pi M f) of a differential delay of 2 is 0 at f = 0.5, the band's end.
    QTest::newRow("a CIC zero at the band's upper edge")
        << 0 << false << DesignMethod::kEquiripple << 2 << "cic 8 2 4"
        << "Band 2: the shape has a zero inside the band";
    QTest::newRow("least squares, the same zero")
        << 0 << false << DesignMethod::kLeastSquares << 2 << "cic 8 2 4"
        << "Band 2: the shape has a zero inside the band";
    // Band 1 has the value 1 and would slope down to -0.5, so it would cross zero inside the band.
    QTest::newRow("a sloped band to a value below 0")
        << 0 << false << DesignMethod::kEquiripple << 1 << "linear -0.5"
        << "Value of Band 1 must be greater or equal 0.0";
}

// Unlike shapeFieldRules, the refusal comes after the reading. The shape is therefore remembered
// although no design, display or log results.
void RemezDlgTest::shapedBandsTheDesignersRefuse() {
    QFETCH(int, filterType);
    QFETCH(bool, alternate);
    QFETCH(DesignMethod, method);
    QFETCH(int, band);
    QFETCH(QString, shape);
    QFETCH(QString, message);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 41);
    dialog.List(kRemezFilterTypeListId)->setCurrentIndex(filterType);
    dialog.List(kRemezMethodListId)->setCurrentIndex(static_cast<int>(method));
    dialog.CheckBox(kRemezAlternateCheckId)->setChecked(alternate);
    dialog.Edit(RemezShapeFieldId(band - 1))->setText(shape);
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts(), QStringList{message});
    QVERIFY(host_.shown.empty());
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    // The values were read: what was typed is remembered, nothing lost.
    QCOMPARE(QString::fromStdString(
                 host_.session.RememberedSpec<RemezSpec>().shapes[static_cast<size_t>(band - 1)]),
             shape);
    dialog.Finish(kIdCancel);
}

// The compensator of a CIC decimator of rate change 8, delay 1 and 4 stages,
// typed into band 1 of a lowpass: the logged taps' amplitude in the pass band
// follows |H(0) / H(f)| = (8 sin(pi f / 8) / sin(pi f))^4, computed here from
// the decimator's formula, not by the engine; a flat band would stay near 1
// where the droop asks for 1.30 at 0.2.
void RemezDlgTest::cicShapeReachesTheDesign() {
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 61);
    dialog.Edit(FieldId(2, 3))->setText(QStringLiteral("10"));
    dialog.Edit(RemezShapeFieldId(0))->setText(QStringLiteral("cic 8 1 4"));
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.1dB"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("60dB"));
    dialog.Button(kIdOk)->click();
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(host_.shown.size(), std::size_t{1});
    const std::vector<double> taps = LoggedTaps(ReadAll(host_.session.logFilePath).toStdString());
    QCOMPARE(taps.size(), std::size_t{61});
    const double pi = std::acos(-1.0);
    // At f = 0 the formula would be 0 / 0, so its limit 1 is put in. At f = 0.2 it gives (0.5878 /
    // (8 * 0.07846))^4 = 0.769, and the filter has to make up for it with 1 / 0.769 = 1.30. A flat
    // band would leave the product at 0.77, far outside the tolerance of 0.01.
    for (const double f : {0.0, 0.05, 0.1, 0.15, 0.2}) {
        const double droop =
            f == 0.0 ? 1.0 : std::pow(std::sin(pi * f) / (8 * std::sin(pi * f / 8)), 4);
        const double amplitude = std::abs(DirectResponse(taps, f));
        QVERIFY2(std::abs(amplitude * droop - 1.0) < 0.01,
                 qPrintable(QStringLiteral("at %1 the cascade with the CIC is %2")
                                .arg(f)
                                .arg(amplitude * droop)));
    }
    // The targets are deviations from the shaped response: met, not marked.
    for (int slot = 0; slot < 2; ++slot) {
        QVERIFY(!dialog.ControlText(RemezAchievedFieldId(slot)).isEmpty());
        QVERIFY(!dialog.ControlMarked(RemezAchievedFieldId(slot)));
    }
    QVERIFY(host_.shown.front().mask->verdict.starts_with("Meets all targets"));
    dialog.Finish(kIdCancel);
}

// Two rules meet here. Least squares disables the grid density, Long and Alternate, while a length
// above 512 checks Long and disables Alternate. Alternate is enabled only when neither stands in
// its way: back to equiripple at 4096 it stays off, at 35 it returns. Long keeps its check mark
// while it is disabled.
void RemezDlgTest::methodChoiceEnablesTheEquiripplePart_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("gridEnabled");
    QTest::addColumn<bool>("longEnabled");
    QTest::addColumn<bool>("longChecked");
    QTest::addColumn<bool>("alternateEnabled");
    QTest::addColumn<DesignMethod>("method");
    QTest::newRow("equiripple: all enabled")
        << QStringList{} << true << true << false << true << DesignMethod::kEquiripple;
    QTest::newRow("least squares: grid, Long and Alternate disabled")
        << QStringList{"Least squares"} << false << false << false << false
        << DesignMethod::kLeastSquares;
    QTest::newRow("Long, then least squares: kept checked, disabled")
        << QStringList{"Long", "Least squares"} << false << false << true << false
        << DesignMethod::kLeastSquares;
    QTest::newRow("4096 typed with least squares: Long checked, Alternate stays off")
        << QStringList{"Least squares", "type 4096"} << false << false << true << false
        << DesignMethod::kLeastSquares;
    QTest::newRow("back to equiripple at 4096: Long enabled, Alternate not")
        << QStringList{"Least squares", "type 4096", "Equiripple"} << true << true << true << false
        << DesignMethod::kEquiripple;
    QTest::newRow("back to equiripple at 35: all enabled")
        << QStringList{"Least squares", "Equiripple"} << true << true << false << true
        << DesignMethod::kEquiripple;
}

void RemezDlgTest::methodChoiceEnablesTheEquiripplePart() {
    QFETCH(QStringList, steps);
    QFETCH(bool, gridEnabled);
    QFETCH(bool, longEnabled);
    QFETCH(bool, longChecked);
    QFETCH(bool, alternateEnabled);
    QFETCH(DesignMethod, method);
    InspectedRemezDlg dialog(host_);
    Open(dialog);
    QCOMPARE(dialog.List(kRemezMethodListId)->currentText(), QStringLiteral("Equiripple"));
    for (const QString& step : steps) {
        if (step == QStringLiteral("Long")) {
            dialog.CheckBox(kRemezLongCheckId)->click();
        } else if (step.startsWith(QStringLiteral("type "))) {
            QLineEdit* lengthBox = dialog.Edit(kRemezFilterLengthBoxId);
            lengthBox->clear();
            QTest::keyClicks(lengthBox, step.mid(5));
        } else {
            dialog.List(kRemezMethodListId)->setCurrentText(step);
            // In a list that cannot be edited, setCurrentText with an unknown text changes
            // nothing, so a misspelt step would pass unnoticed without this comparison.
            QCOMPARE(dialog.List(kRemezMethodListId)->currentText(), step);
        }
    }
    QCOMPARE(dialog.Slider(kRemezGridDensitySliderId)->isEnabled(), gridEnabled);
    QCOMPARE(dialog.Control(kRemezGridDensityLabelId)->isEnabled(), gridEnabled);
    QCOMPARE(dialog.CheckBox(kRemezLongCheckId)->isEnabled(), longEnabled);
    QCOMPARE(dialog.CheckBox(kRemezLongCheckId)->isChecked(), longChecked);
    QCOMPARE(dialog.CheckBox(kRemezAlternateCheckId)->isEnabled(), alternateEnabled);
    // Comes after the checks of the controls, since it reads them into the session; the grid
    // density compared next is the one stored by this reading.
    QCOMPARE(dialog.DesignMethodOfDesign(), method);
    // The grid density is kept for the file whichever method designs.
    QCOMPARE(host_.session.RememberedSpec<RemezSpec>().gridDensity, 16);
    dialog.Finish(kIdCancel);
}

// Shapes and the method are part of the specification: remembered for the
// next opening (with the method's controls disabled again), written by Save,
// read back by Load into a dialog that had neither.
void RemezDlgTest::shapesAndMethodTravelWithSaveAndLoad() {
    const QString path = folder_.filePath(QStringLiteral("shaped.fir"));
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        TypeLowpass(dialog, 61);
        // The two blanks after "cic" are typed on purpose: the reopened dialog and the file must
        // both show the form with single blanks.
        dialog.Edit(RemezShapeFieldId(0))->setText(QStringLiteral("cic  8 1 4"));
        dialog.Edit(RemezShapeFieldId(1))->setText(QStringLiteral("linear 0.25"));
        // Band 2 gets the value 0.5 so that its slope to 0.25 stays above zero; with the 0 that
        // TypeLowpass typed it would start from nothing.
        dialog.Edit(FieldId(2, 2))->setText(QStringLiteral("0.5"));
        dialog.List(kRemezMethodListId)->setCurrentIndex(1);
        dialog.Button(kIdOk)->click();  // the exchange that Save writes
        dialog.Finish(kIdCancel);
    }
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        QCOMPARE(dialog.List(kRemezMethodListId)->currentText(), QStringLiteral("Least squares"));
        QVERIFY(!dialog.Slider(kRemezGridDensitySliderId)->isEnabled());
        QCOMPARE(dialog.Edit(RemezShapeFieldId(0))->text(), QStringLiteral("cic 8 1 4"));
        // This second dialog has not been designed with. Save writes what the session remembers,
        // so the file shows that method and shapes outlived the first dialog.
        SaveSpecification(dialog, kRemezSaveButtonId, path);
        dialog.Finish(kIdCancel);
    }
    // The method comes first, then one line for each shaped band, counted from 1. Bands without a
    // shape get no line, since the file ends after band 2.
    QVERIFY(
        ReadAll(path).endsWith("#Method least-squares\n#Shape 1 cic 8 1 4\n"
                               "#Shape 2 linear 0.25\n"));
    host_.session.RememberedSpec<RemezSpec>() = RemezSpec{};
    CRemezDlg dialog(host_);
    Open(dialog);
    QCOMPARE(dialog.Edit(RemezShapeFieldId(0))->text(), QString());
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(kRemezLoadButtonId)->click();
    QCOMPARE(dialog.Edit(RemezShapeFieldId(0))->text(), QStringLiteral("cic 8 1 4"));
    QCOMPARE(dialog.Edit(RemezShapeFieldId(1))->text(), QStringLiteral("linear 0.25"));
    QVERIFY(!dialog.Edit(RemezShapeFieldId(2))->isEnabled());
    QCOMPARE(dialog.List(kRemezMethodListId)->currentText(), QStringLiteral("Least squares"));
    QVERIFY(!dialog.Slider(kRemezGridDensitySliderId)->isEnabled());
    QVERIFY(!dialog.CheckBox(kRemezLongCheckId)->isEnabled());
    dialog.Finish(kIdCancel);
}

// The rows leave out plain equiripple with a flat band, which
// shortestDesignsWhatTheCommandLineFinds covers.
void RemezDlgTest::shortestWithMethodAndShapesIsTheCommandLines_data() {
    QTest::addColumn<DesignMethod>("method");
    QTest::addColumn<QString>("shape");  // band 1's
    QTest::newRow("least squares, flat") << DesignMethod::kLeastSquares << "";
    QTest::newRow("equiripple CIC compensator") << DesignMethod::kEquiripple << "cic 8 1 4";
    QTest::newRow("least-squares CIC compensator") << DesignMethod::kLeastSquares << "cic 8 1 4";
}

// Shortest searches with the method and the shapes the dialog shows: its
// answer and its design are those of tapforge-cli --minimum-length on the file
// the dialog saved before (which names both), and meet the targets.
void RemezDlgTest::shortestWithMethodAndShapesIsTheCommandLines() {
    QFETCH(DesignMethod, method);
    QFETCH(QString, shape);
    const QString specPath = folder_.filePath(QStringLiteral("searched.fir"));
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 35);
    dialog.List(kRemezMethodListId)->setCurrentIndex(static_cast<int>(method));
    dialog.Edit(RemezShapeFieldId(0))->setText(shape);
    dialog.Edit(RemezTargetFieldId(0))->setText(QStringLiteral("0.1dB"));
    dialog.Edit(RemezTargetFieldId(1))->setText(QStringLiteral("60dB"));
    dialog.Button(kIdOk)->click();  // the exchange that Save writes
    SaveSpecification(dialog, kRemezSaveButtonId, specPath);
    host_.shown.clear();
    dialog.Button(kRemezShortestButtonId)->click();
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(host_.shown.size(), std::size_t{1});
    QVERIFY(host_.shown.front().mask->verdict.starts_with("Meets all targets"));
    const QByteArray length = dialog.ControlText(kRemezFilterLengthBoxId).toLatin1();
    dialog.Finish(kIdCancel);

    const CommandLineDesign cli = RunCommandLine({QStringLiteral("--minimum-length"), specPath},
                                                 folder_.filePath(QStringLiteral("cli.log")));
    QCOMPARE(cli.exitCode, 0);
    // The line end belongs to the match: without it a length of 58 would also be found in a log
    // that says 580.
    QVERIFY(cli.log.contains("FILTER LENGTH = " + length + "\r\n"));
    QCOMPARE(ReadAll(host_.session.logFilePath), cli.log);
}

// The Nyquist edges for L = 4 and roll-off 0.2 are 0.8 / 8 = 0.1 and 1.2 / 8 = 0.15; for L = 5 and
// 0.25 they are 0.75 / 10 = 0.075 and 1.25 / 10 = 0.125. The typed pass edge of 0.3 has no
// influence there. A half-band mirrors its edges around a quarter: 0.21 gives 0.5 - 0.21 = 0.29.
void RemezDlgTest::kindFillsTheLowpassTable_data() {
    QTest::addColumn<FilterKindType>("kind");
    QTest::addColumn<QString>("passEdgeTyped");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("rolloff");
    QTest::addColumn<QString>("passEdge");
    QTest::addColumn<QString>("stopEdge");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("remembered");
    // Expected edges by hand: 0.5 - fp, and (1 -/+ r) / (2L).
    QTest::newRow("half-band keeps a pass edge below a quarter")
        << FilterKindType::kHalfband << "0.21"
        << "4"
        << "0.2"
        << "0.21"
        << "0.29"
        << "Equiripple"
        << "halfband";
    // At 0.25 the mirrored stop edge would also be 0.25 and leave no transition, so the pass edge
    // falls back to 0.2 and the stop edge becomes 0.3.
    QTest::newRow("half-band replaces a pass edge beyond a quarter")
        << FilterKindType::kHalfband << "0.25"
        << "4"
        << "0.2"
        << "0.2"
        << "0.3"
        << "Equiripple"
        << "halfband";
    QTest::newRow("half-band highpass in the same lowpass form")
        << FilterKindType::kHalfbandHighpass << "0.1"
        << "4"
        << "0.2"
        << "0.1"
        << "0.4"
        << "Equiripple"
        << "halfband highpass";
    QTest::newRow("Nyquist L 4 roll-off 0.2") << FilterKindType::kNyquist << "0.3"
                                              << "4"
                                              << "0.2"
                                              << "0.1"
                                              << "0.15"
                                              << "Least squares"
                                              << "nyquist 4 0.2";
    QTest::newRow("Nyquist L 5 roll-off 0.25 typed first") << FilterKindType::kNyquist << "0.3"
                                                           << "5"
                                                           << "0.25"
                                                           << "0.075"
                                                           << "0.125"
                                                           << "Least squares"
                                                           << "nyquist 5 0.25";
}

void RemezDlgTest::kindFillsTheLowpassTable() {
    QFETCH(FilterKindType, kind);
    QFETCH(QString, passEdgeTyped);
    QFETCH(QString, band);
    QFETCH(QString, rolloff);
    QFETCH(QString, passEdge);
    QFETCH(QString, stopEdge);
    QFETCH(QString, method);
    QFETCH(QString, remembered);
    CRemezDlg dialog(host_);
    Open(dialog);
    // A differentiator by least squares with three bands: the kind overrides all.
    dialog.List(kRemezFilterTypeListId)->setCurrentIndex(1);
    dialog.List(kRemezMethodListId)->setCurrentIndex(1);
    dialog.Slider(kRemezBandCountSliderId)->setValue(3);
    dialog.Edit(FieldId(1, 1))->setText(passEdgeTyped);
    dialog.Edit(FieldId(2, 3))->setText(QStringLiteral("7"));
    // Both boxes are filled before the kind is chosen, while they are still disabled. Choosing
    // Nyquist has to pick up what they hold already.
    dialog.Edit(kRemezNyquistBandBoxId)->setText(band);
    dialog.Edit(kRemezRolloffBoxId)->setText(rolloff);
    // This one selection does all the work checked below: it rewrites the first two bands, sets
    // their number to 2 and takes over type and method.
    dialog.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(kind));
    const QStringList band1 = {"0", passEdge, "1", "1"};
    const QStringList band2 = {stopEdge, "0.5", "0", "7"};  // the weight as it was
    for (int column = 0; column < 4; ++column) {
        // Only the weight of band 2 survives from before, the 7. Edges and values belong to the
        // kind, weights to the user.
        QCOMPARE(dialog.ControlText(FieldId(1, column)), band1[column]);
        QCOMPARE(dialog.ControlText(FieldId(2, column)), band2[column]);
    }
    QCOMPARE(dialog.ControlText(kRemezBandCountLabelId), QStringLiteral("2"));
    QVERIFY(!dialog.Edit(FieldId(3, 0))->isEnabled());
    QCOMPARE(dialog.List(kRemezFilterTypeListId)->currentText(), QStringLiteral("Bandpass"));
    QCOMPARE(dialog.List(kRemezMethodListId)->currentText(), method);
    QVERIFY(!dialog.List(kRemezFilterTypeListId)->isEnabled());
    QVERIFY(!dialog.List(kRemezMethodListId)->isEnabled());
    const bool nyquist = kind == FilterKindType::kNyquist;
    QCOMPARE(dialog.Edit(kRemezNyquistBandBoxId)->isEnabled(), nyquist);
    QCOMPARE(dialog.Edit(kRemezRolloffBoxId)->isEnabled(), nyquist);
    // The grid density matters to equiripple designs only, and Nyquist implies least squares,
    // while both half-band kinds imply equiripple.
    QCOMPARE(dialog.Slider(kRemezGridDensitySliderId)->isEnabled(), !nyquist);
    // Reads without designing, so that the length of 35 and the designers' own conditions on the
    // kind play no part here.
    QVERIFY(dialog.ReadControls());
    const RemezSpec& spec = host_.session.RememberedSpec<RemezSpec>();
    QCOMPARE(QString::fromStdString(spec.kind), remembered);
    QCOMPARE(spec.filterType, 0);
    QCOMPARE(spec.bandCount, 2);
    QCOMPARE(spec.method, nyquist ? DesignMethod::kLeastSquares : DesignMethod::kEquiripple);
    dialog.Finish(kIdCancel);
}

// A half-band ties its two edges together in both directions, whereas Nyquist edges follow from L
// and the roll-off r: L = 8 with r = 0.2 gives 0.8 / 16 = 0.05 and 1.2 / 16 = 0.075, and L = 4
// with r = 0.6 gives 0.4 / 8 = 0.05 and 1.6 / 8 = 0.2.
void RemezDlgTest::kindEdgesFollowTyping_data() {
    QTest::addColumn<FilterKindType>("kind");
    QTest::addColumn<int>("typedId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("passEdge");
    QTest::addColumn<QString>("stopEdge");
    QTest::newRow("half-band: the pass edge moves the stop edge")
        << FilterKindType::kHalfband << FieldId(1, 1) << "0.15"
        << "0.15"
        << "0.35";
    QTest::newRow("half-band highpass: the stop edge moves the pass edge")
        << FilterKindType::kHalfbandHighpass << FieldId(2, 0) << "0.4"
        << "0.1"
        << "0.4";
    // 0.5 - 0.6 would be negative, so the stop edge keeps its 0.3. The typed text stays in place,
    // as the user may be in the middle of typing.
    QTest::newRow("half-band: an edge outside the band leaves the other")
        << FilterKindType::kHalfband << FieldId(1, 1) << "0.6"
        << "0.6"
        << "0.3";
    QTest::newRow("Nyquist: L moves both edges")
        << FilterKindType::kNyquist << kRemezNyquistBandBoxId << "8"
        << "0.05"
        << "0.075";
    QTest::newRow("Nyquist: the roll-off moves both edges")
        << FilterKindType::kNyquist << kRemezRolloffBoxId << "0.6"
        << "0.05"
        << "0.2";
    // With 17, beyond the largest L of 16, the edges stay at those of L = 4 and roll-off 0.2.
    QTest::newRow("Nyquist: an L out of range leaves them")
        << FilterKindType::kNyquist << kRemezNyquistBandBoxId << "17"
        << "0.1"
        << "0.15";
    QTest::newRow("general: edges are the user's")
        << FilterKindType::kGeneral << FieldId(1, 1) << "0.15"
        << "0.15"
        << "0.3";
}

void RemezDlgTest::kindEdgesFollowTyping() {
    QFETCH(FilterKindType, kind);
    QFETCH(int, typedId);
    QFETCH(QString, typed);
    QFETCH(QString, passEdge);
    QFETCH(QString, stopEdge);
    CRemezDlg dialog(host_);
    Open(dialog);
    TypeLowpass(dialog, 23);  // 0-0.2 and 0.3-0.5
    dialog.Edit(kRemezNyquistBandBoxId)->setText(QStringLiteral("4"));
    dialog.Edit(kRemezRolloffBoxId)->setText(QStringLiteral("0.2"));
    // The kind is chosen after the table and the boxes are filled, so the start is known: 0.2 and
    // 0.3 for a half-band, 0.1 and 0.15 for Nyquist. The text typed next then has to cause the
    // change on its own.
    dialog.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(kind));
    dialog.Edit(typedId)->setText(typed);
    QCOMPARE(dialog.ControlText(FieldId(1, 1)), passEdge);
    QCOMPARE(dialog.ControlText(FieldId(2, 0)), stopEdge);
    dialog.Finish(kIdCancel);
}

// L runs from 3 to 16 with both ends allowed, the roll-off lies strictly between 0 and 1. Blanks
// around a number are dropped before it is remembered, so " 16 " becomes "nyquist 16 0.999". The
// third column is the id of the box that must get the focus, with 0 for an accepted reading.
void RemezDlgTest::nyquistFieldRules_data() {
    QTest::addColumn<FilterKindType>("kind");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("rolloff");
    QTest::addColumn<int>("refusedId");  // 0: accepted
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("L 3 and roll-off 0.001, the smallest L") << FilterKindType::kNyquist << "3"
                                                            << "0.001" << 0 << ""
                                                            << "nyquist 3 0.001";
    QTest::newRow("L 16 and roll-off 0.999, the largest L") << FilterKindType::kNyquist << " 16 "
                                                            << "0.999" << 0 << ""
                                                            << "nyquist 16 0.999";
    QTest::newRow("L 2") << FilterKindType::kNyquist << "2"
                         << "0.2" << kRemezNyquistBandBoxId << kNyquistBandMessage << "";
    QTest::newRow("L 17") << FilterKindType::kNyquist << "17"
                          << "0.2" << kRemezNyquistBandBoxId << kNyquistBandMessage << "";
    QTest::newRow("L not an integer")
        << FilterKindType::kNyquist << "4.5"
        << "0.2" << kRemezNyquistBandBoxId << "Please enter an integer."
        << "";
    QTest::newRow("roll-off 0") << FilterKindType::kNyquist << "4"
                                << "0" << kRemezRolloffBoxId << kNyquistRolloffMessage << "";
    QTest::newRow("roll-off 1") << FilterKindType::kNyquist << "4"
                                << "1" << kRemezRolloffBoxId << kNyquistRolloffMessage << "";
    QTest::newRow("roll-off negative")
        << FilterKindType::kNyquist << "4"
        << "-0.2" << kRemezRolloffBoxId << kNyquistRolloffMessage << "";
    QTest::newRow("roll-off not a number")
        << FilterKindType::kNyquist << "4"
        << "0.2x" << kRemezRolloffBoxId << "Please enter a number."
        << "";
    // Both boxes are wrong here, but only one message may appear, and it belongs to L, which is
    // read first.
    QTest::newRow("L first when both are wrong")
        << FilterKindType::kNyquist << "1"
        << "2" << kRemezNyquistBandBoxId << kNyquistBandMessage << "";
    // The boxes hold unreadable text, but they are disabled and mean nothing for a half-band, so
    // the reading must succeed. This differs from the band rows, whose disabled fields do have to
    // be readable.
    QTest::newRow("a half-band does not read the Nyquist boxes")
        << FilterKindType::kHalfband << "abc"
        << "" << 0 << ""
        << "halfband";
}

void RemezDlgTest::nyquistFieldRules() {
    QFETCH(FilterKindType, kind);
    QFETCH(QString, band);
    QFETCH(QString, rolloff);
    QFETCH(int, refusedId);
    QFETCH(QString, message);
    QFETCH(QString, remembered);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(kind));
    dialog.Edit(kRemezNyquistBandBoxId)->setText(band);
    dialog.Edit(kRemezRolloffBoxId)->setText(rolloff);
    // Calls the reading directly and not through Design, so that a designer's refusal cannot be
    // mistaken for a refused field.
    QCOMPARE(dialog.ReadControls(), refusedId == 0);
    const RemezSpec& spec = host_.session.RememberedSpec<RemezSpec>();
    // For a refused field the expected text is empty: the kind chosen in the list is not
    // remembered either.
    QCOMPARE(QString::fromStdString(spec.kind), remembered);
    if (refusedId == 0) {
        QVERIFY(messages.Texts().isEmpty());
    } else {
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), dialog.Edit(refusedId));
    }
    dialog.Finish(kIdCancel);
}

// Goes through three openings on one session: the first stores a Nyquist filter, the second finds
// it and returns to the general kind, the third meets a specification whose type and method
// contradict its kind.
void RemezDlgTest::kindIsRememberedAndImpliesTypeAndMethod() {
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        dialog.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(FilterKindType::kNyquist));
        dialog.Edit(kRemezNyquistBandBoxId)->setText(QStringLiteral("6"));
        dialog.Edit(kRemezRolloffBoxId)->setText(QStringLiteral("0.3"));
        QVERIFY(dialog.ReadControls());
        dialog.Finish(kIdCancel);
    }
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        QCOMPARE(dialog.List(kRemezKindListId)->currentText(),
                 QStringLiteral("Nyquist (L-th band)"));
        QCOMPARE(dialog.ControlText(kRemezNyquistBandBoxId), QStringLiteral("6"));
        QCOMPARE(dialog.ControlText(kRemezRolloffBoxId), QStringLiteral("0.3"));
        QVERIFY(!dialog.List(kRemezMethodListId)->isEnabled());
        // Back to the general filter: the lists are the user's again.
        dialog.List(kRemezKindListId)->setCurrentIndex(0);
        QVERIFY(dialog.List(kRemezFilterTypeListId)->isEnabled());
        QVERIFY(dialog.List(kRemezMethodListId)->isEnabled());
        QVERIFY(!dialog.Edit(kRemezNyquistBandBoxId)->isEnabled());
        // Going back to the general kind disables the box but leaves its text, so choosing Nyquist
        // again would start from the same L.
        QCOMPARE(dialog.ControlText(kRemezNyquistBandBoxId), QStringLiteral("6"));  // kept
        QVERIFY(dialog.ReadControls());
        // The general kind is stored as an empty string, not as a word.
        QCOMPARE(host_.session.RememberedSpec<RemezSpec>().kind, std::string());
        dialog.Finish(kIdCancel);
    }
    // A remembered half-band with another type and method (as a hand-edited
    // file could give) shows as the kind implies and is read so.
    RemezSpec& remembered = host_.session.RememberedSpec<RemezSpec>();
    // The specification is changed behind the dialog's back, before it opens. The kind has to win:
    // type 2 shows as Bandpass, and least squares as Equiripple with the grid density enabled.
    remembered.kind = "halfband";
    remembered.filterType = 2;
    remembered.method = DesignMethod::kLeastSquares;
    CRemezDlg dialog(host_);
    Open(dialog);
    QCOMPARE(dialog.List(kRemezKindListId)->currentText(), QStringLiteral("Half-band Lowpass"));
    QCOMPARE(dialog.List(kRemezFilterTypeListId)->currentText(), QStringLiteral("Bandpass"));
    QCOMPARE(dialog.List(kRemezMethodListId)->currentText(), QStringLiteral("Equiripple"));
    QVERIFY(dialog.Slider(kRemezGridDensitySliderId)->isEnabled());
    QVERIFY(!dialog.Edit(kRemezRolloffBoxId)->isEnabled());
    dialog.Finish(kIdCancel);
}

// Half-band lengths are 4K - 1, so 19 and 23 are valid, while 21 = 4 * 5 + 1 and 25 = 4 * 6 + 1
// are not. For the last row the stop edge would have to be 1.2 / 8 = 0.15 and not 0.2. L = 4 and
// roll-off 0.2 are what the boxes hold without any typing.
void RemezDlgTest::kindDesignsTheDesignersRefuse_data() {
    QTest::addColumn<FilterKindType>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("stopEdge");  // typed after the kind filled the table
    QTest::addColumn<QString>("message");
    QTest::newRow("half-band of 21 taps, not 4K - 1")
        << FilterKindType::kHalfband << 21 << ""
        << "A half-band filter needs a length of 4K - 1";
    QTest::newRow("half-band highpass of 25 taps") << FilterKindType::kHalfbandHighpass << 25 << ""
                                                   << "A half-band filter needs a length of 4K - 1";
    QTest::newRow("Nyquist of an even length") << FilterKindType::kNyquist << 60 << ""
                                               << "A Nyquist filter needs an odd length";
    QTest::newRow("Nyquist with a stop edge off (1 + r) / (2L)")
        << FilterKindType::kNyquist << 61 << "0.2"
        << "A Nyquist filter of L = 4 and roll-off 0.2";
}

void RemezDlgTest::kindDesignsTheDesignersRefuse() {
    QFETCH(FilterKindType, kind);
    QFETCH(int, length);
    QFETCH(QString, stopEdge);
    QFETCH(QString, message);
    MessageBoxInterceptor messages;
    CRemezDlg dialog(host_);
    Open(dialog);
    dialog.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(kind));
    dialog.Edit(kRemezFilterLengthBoxId)->setText(QString::number(length));
    if (!stopEdge.isEmpty()) {
        // Typed last, because choosing the kind fills in the table and would overwrite an edge set
        // before it. In a Nyquist filter the edges can still be typed over, and it is then the
        // designer that objects.
        dialog.Edit(FieldId(2, 0))->setText(stopEdge);
    }
    dialog.Button(kIdOk)->click();
    QCOMPARE(messages.Texts().size(), 1);
    QVERIFY2(messages.Texts().front().startsWith(message), qPrintable(messages.Texts().front()));
    QVERIFY(host_.shown.empty());
    QVERIFY(!QFile::exists(host_.session.logFilePath));
    dialog.Finish(kIdCancel);
}

void RemezDlgTest::kindTravelsWithSaveAndLoad() {
    const QString path = folder_.filePath(QStringLiteral("nyquist.fir"));
    {
        CRemezDlg dialog(host_);
        Open(dialog);
        dialog.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(FilterKindType::kNyquist));
        dialog.Edit(kRemezNyquistBandBoxId)->setText(QStringLiteral("5"));
        dialog.Edit(kRemezRolloffBoxId)->setText(QStringLiteral("0.25"));
        // 61 is odd, as a Nyquist filter requires; the default 35 would do as well but could not
        // be told apart from a length that was not saved.
        dialog.Edit(kRemezFilterLengthBoxId)->setText(QStringLiteral("61"));
        dialog.Button(kIdOk)->click();  // designed: the exchange that Save writes
        QCOMPARE(host_.shown.size(), std::size_t{1});
        SaveSpecification(dialog, kRemezSaveButtonId, path);
        dialog.Finish(kIdCancel);
    }
    const QByteArray saved = ReadAll(path);
    QVERIFY(saved.startsWith("T#1\nL#61\n"));
    // The edges in the file are those the kind filled in: 0.75 / 10 = 0.075 and 1.25 / 10 = 0.125.
    // The band lines are therefore complete on their own, and the kind follows in a line of its
    // own after the method.
    QVERIFY(saved.contains("Band  1#  0           0.075       1           1         \n"));
    QVERIFY(saved.contains("Band  2#  0.125       0.5         0           1         \n"));
    QVERIFY(saved.contains("\n#Method least-squares\n#Kind nyquist 5 0.25\n"));
    host_.session.RememberedSpec<RemezSpec>() = RemezSpec{};
    CRemezDlg dialog(host_);
    Open(dialog);
    // Shows that the wiped session really gives a general filter, so that the kind found after
    // Load must come from the file.
    QCOMPARE(dialog.List(kRemezKindListId)->currentText(), QStringLiteral("General"));
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(kRemezLoadButtonId)->click();
    QCOMPARE(dialog.List(kRemezKindListId)->currentText(), QStringLiteral("Nyquist (L-th band)"));
    QCOMPARE(dialog.ControlText(kRemezNyquistBandBoxId), QStringLiteral("5"));
    QCOMPARE(dialog.ControlText(kRemezRolloffBoxId), QStringLiteral("0.25"));
    QVERIFY(dialog.Edit(kRemezRolloffBoxId)->isEnabled());
    QCOMPARE(dialog.List(kRemezMethodListId)->currentText(), QStringLiteral("Least squares"));
    // Loading a kind has to lock the method's list just as choosing it by hand does, not merely
    // select the right entry.
    QVERIFY(!dialog.List(kRemezMethodListId)->isEnabled());
    dialog.Finish(kIdCancel);
}

#include "remez_dlg_test.moc"

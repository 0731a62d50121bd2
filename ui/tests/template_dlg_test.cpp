/*
 * Tests CTemplateDlg by building sample dialogs from tables and comparing the resulting widgets,
 * sizes and return values with what is expected of those tables. Small subclasses override the
 * handlers and DoDataExchange, so a test can see which calls arrive and which values move. Modal
 * tests queue a lambda with a zero timer before calling DoModal; it runs inside the dialog's event
 * loop, plays the user and ends the dialog, after which the result is checked.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <cmath>

#include "ui/clip_player.h"
#include "ui/template_dlg.h"
#include "ui/tests/widget_test_support.h"

namespace {

// The ids must differ from each other and from kIdOk, kIdCancel and kNoControlId, because the
// tests find controls by them.
constexpr int kMoreId = 10;
constexpr int kEditId = 20;
constexpr int kSliderId = 21;
constexpr int kListId = 22;
constexpr int kCheckId = 23;
constexpr int kValueId = 24;
constexpr int kIconId = 25;
constexpr int kClipId = 26;

// Each row gives id, kind and text, then x, y, width and height in dialog units, then optional
// style flags. controlsStandWhereTheTableSays_data repeats several rows as literals, so a change
// here must be made there too. OK has to stay first, because firstControlTakesTheFocus expects the
// focus on it.
constexpr ControlTemplate kSampleControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 103, 7, 50, 14},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 103, 24, 50, 14},
    {kMoreId, ControlKind::kPushButton, "More...", 103, 41, 50, 15},
    {kNoControlId, ControlKind::kTextRight, "Value", 7, 10, 30, 8},
    {kEditId, ControlKind::kEdit, "", 41, 7, 48, 14},
    {kSliderId, ControlKind::kSlider, nullptr, 37, 25, 61, 15, kTickEveryStep},
    {kListId, ControlKind::kDropDownList, "One\nTwo\nThree", 41, 45, 57, 47},
    {kCheckId, ControlKind::kCheckBox, "Flag", 41, 62, 44, 10, kDisabled},
    {kValueId, ControlKind::kTextCentre, "7", 7, 75, 18, 12, kSunkenEdge | kCentreVertically},
    {kIconId, ControlKind::kIcon, nullptr, 7, 91, 20, 20},
    {kClipId, ControlKind::kAnimation, nullptr, 41, 91, 20, 20, kThinBorder},
};
// baseUnitsComeFromTheFontsLetters repeats the size of 160 x 121 units and the 8 points as
// literals. The font named here is expected to come out as Liberation Sans.
constexpr DialogTemplate kSampleDialog{500,       "Sample",       160, 121, "MS Sans Serif", 8,
                                       kCloseBox, kSampleControls};

constexpr int kTextBoxId = 40;
constexpr ControlTemplate kViewerControls[] = {
    {kTextBoxId, ControlKind::kMultiLineEdit, "", 7, 7, 310, 193, kReadOnly},
};
constexpr DialogTemplate kViewerDialog{145,           "Viewer", 324,       207,
                                       "Courier New", 8,        kCloseBox, kViewerControls};

// A dialog without buttons whose one member is the text of its text box.
class ViewerDlg : public CTemplateDlg {
public:
    ViewerDlg() : CTemplateDlg(kViewerDialog) {}
    QString text;

protected:
    // This one call serves both directions: it fills the text box when the dialog opens and reads
    // it back on OK.
    void DoDataExchange(DataExchange& exchange) override { exchange.Text(kTextBoxId, text); }
};

// Counts what reaches the handlers.
class SampleDlg : public CTemplateDlg {
public:
    SampleDlg() : CTemplateDlg(kSampleDialog) {}
    QList<int> clicked;
    bool refuseCancel = false;

protected:
    void OnClicked(int id) override { clicked.append(id); }
    void OnCancel() override {
        // Only the base handler ends the dialog, so skipping it keeps the dialog open.
        if (!refuseCancel) {
            CTemplateDlg::OnCancel();
        }
    }
};

// Dialog units to pixels as dialog templates define it: units times the base
// unit over 4 (horizontal) or 8 (vertical), rounded to the nearest pixel.
int Pixels(int units, int base, int divisor) {
    // Dividing as a double keeps the fraction until rounding: 41 units at a base width of 6 give
    // 61.5 and so 62, where integer division would give 61.
    return static_cast<int>(std::lround(units * static_cast<double>(base) / divisor));
}

}  // namespace

class TemplateDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. A slot whose name ends in _data supplies the rows for the slot
    // of the same name without that ending.
    void initTestCase() { UseTestEnvironment(settings_); }

    void dialogFontIsTheAliasedLiberationSans();
    void baseUnitsComeFromTheFontsLetters();
    void controlsStandWhereTheTableSays_data();
    void controlsStandWhereTheTableSays();
    void controlsAreFoundByIdWithTheirKind();
    void firstControlTakesTheFocus();
    void keysAndCloseBoxEndTheDialog_data();
    void keysAndCloseBoxEndTheDialog();
    void otherButtonsReachTheirHandler();
    void exchangeWritesAreNotReportedAsChanges();
    void dialogWithoutButtonsTakesEnterAsOk();

private:
    QTemporaryDir settings_;
};

void TemplateDlgTest::dialogFontIsTheAliasedLiberationSans() {
    SampleDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sample"));
    // QFontInfo names the font actually used; dialog.font().family() would only repeat the name
    // that was asked for.
    QCOMPARE(QFontInfo(dialog.font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(dialog.Edit(kEditId)->font()).family(), QStringLiteral("Liberation Sans"));
}

void TemplateDlgTest::baseUnitsComeFromTheFontsLetters() {
    SampleDlg dialog;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    // Measuring for the dialog as paint device gives the same resolution as the dialog's own text.
    const QFontMetrics metrics(font, &dialog);
    // The 52 letters are measured as one string and averaged: a total of 330 pixels gives 6.35 and
    // so a base width of 6.
    const double letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogBaseUnits base = dialog.BaseUnits();
    // Average letter width rounded to whole pixels, and the font's full height.
    QCOMPARE(base.charWidth, static_cast<int>(std::lround(letters / 52.0)));
    QCOMPARE(base.charHeight, metrics.ascent() + metrics.descent());
    // With base units of 6 x 13 the dialog would be 240 pixels wide and 197 high, the latter
    // rounded from 196.625.
    QCOMPARE(dialog.width(), Pixels(160, base.charWidth, 4));
    QCOMPARE(dialog.height(), Pixels(121, base.charHeight, 8));
    qInfo("Liberation Sans 8 pt: %d x %d pixels per 4 x 8 dialog units", base.charWidth,
          base.charHeight);
}

void TemplateDlgTest::controlsStandWhereTheTableSays_data() {
    QTest::addColumn<int>("id");
    // The QRect merely carries x, y, width and height in dialog units; the test converts each of
    // them by itself.
    QTest::addColumn<QRect>("units");
    QTest::addColumn<bool>("keepsOwnHeight");
    // The column holds int and Qt Test checks the type of each streamed value, hence the cast.
    QTest::newRow("default button") << int(kIdOk) << QRect(103, 7, 50, 14) << false;
    QTest::newRow("button of odd height") << kMoreId << QRect(103, 41, 50, 15) << false;
    QTest::newRow("edit") << kEditId << QRect(41, 7, 48, 14) << false;
    QTest::newRow("slider") << kSliderId << QRect(37, 25, 61, 15) << false;
    QTest::newRow("list keeps its closed height") << kListId << QRect(41, 45, 57, 47) << true;
    QTest::newRow("sunken value label") << kValueId << QRect(7, 75, 18, 12) << false;
}

void TemplateDlgTest::controlsStandWhereTheTableSays() {
    QFETCH(int, id);
    QFETCH(QRect, units);
    QFETCH(bool, keepsOwnHeight);
    SampleDlg dialog;
    const DialogBaseUnits base = dialog.BaseUnits();
    // geometry() counts from the parent widget's corner, as the table counts from the dialog's.
    const QRect place = dialog.Control(id)->geometry();
    QCOMPARE(place.x(), Pixels(units.x(), base.charWidth, 4));
    QCOMPARE(place.y(), Pixels(units.y(), base.charHeight, 8));
    QCOMPARE(place.width(), Pixels(units.width(), base.charWidth, 4));
    if (!keepsOwnHeight) {
        QCOMPARE(place.height(), Pixels(units.height(), base.charHeight, 8));
    } else {
        // In a dialog template the height of a drop-down list includes its opened part, so the
        // closed box must be lower than the table's 47 units.
        QVERIFY(place.height() < Pixels(units.height(), base.charHeight, 8));
    }
}

void TemplateDlgTest::controlsAreFoundByIdWithTheirKind() {
    SampleDlg dialog;
    QVERIFY(dialog.Button(kIdOk)->isDefault());
    QVERIFY(!dialog.Button(kIdCancel)->isDefault());
    QCOMPARE(dialog.ControlText(kMoreId), QStringLiteral("More..."));
    QVERIFY(dialog.Edit(kEditId) != nullptr);
    QCOMPARE(dialog.Slider(kSliderId)->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(dialog.Slider(kSliderId)->tickInterval(), 1);
    QCOMPARE(dialog.List(kListId)->count(), 3);
    QCOMPARE(dialog.List(kListId)->itemText(2), QStringLiteral("Three"));
    // QComboBox selects its first entry by itself when an empty list is filled, so -1 shows that
    // the dialog undoes this.
    QCOMPARE(dialog.ListSelection(kListId), -1);
    QVERIFY(!dialog.CheckBox(kCheckId)->isEnabled());
    QCOMPARE(dialog.Label(kValueId)->frameShadow(), QFrame::Sunken);
    QVERIFY(dialog.Label(kValueId)->alignment() & Qt::AlignVCenter);
    // The icon keeps 32 x 32 pixels whatever its 20 x 20 units come to; at base units of 6 x 13
    // they would be 30 x 33.
    QCOMPARE(dialog.Label(kIconId)->pixmap().size(), QSize(32, 32));
    QCOMPARE(dialog.Clip(kClipId)->FrameCount(), 0);
    // A caption without id is built but cannot be addressed; unknown ids give null.
    QCOMPARE(dialog.Control(kNoControlId), nullptr);
    QCOMPARE(dialog.Control(999), nullptr);
    QCOMPARE(dialog.Edit(kIdOk), nullptr);  // wrong kind
}

void TemplateDlgTest::firstControlTakesTheFocus() {
    SampleDlg dialog;
    QTimer::singleShot(0, &dialog, [&] {
        // focusWidget() is the dialog's own record of its focused child, so the check does not
        // depend on the window being active.
        QCOMPARE(dialog.focusWidget(), dialog.Button(kIdOk));
        dialog.Finish(kIdOk);
    });
    QCOMPARE(dialog.DoModal(), kIdOk);
}

void TemplateDlgTest::keysAndCloseBoxEndTheDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter presses the default button") << "enter" << int(kIdOk);
    QTest::newRow("Escape cancels") << "escape" << int(kIdCancel);
    QTest::newRow("close box cancels") << "close" << int(kIdCancel);
    QTest::newRow("Cancel button cancels") << "cancel" << int(kIdCancel);
}

void TemplateDlgTest::keysAndCloseBoxEndTheDialog() {
    QFETCH(QString, action);
    QFETCH(int, result);
    SampleDlg dialog;
    QTimer::singleShot(0, &dialog, [&] {
        if (action == QLatin1String("enter")) {
            // The key goes to the edit field and not to the button, so the dialog itself has to
            // turn Enter into a press of its default button.
            QTest::keyClick(dialog.Edit(kEditId), Qt::Key_Return);
        } else if (action == QLatin1String("escape")) {
            QTest::keyClick(dialog.Edit(kEditId), Qt::Key_Escape);
        } else if (action == QLatin1String("close")) {
            dialog.close();
        } else {
            dialog.Button(kIdCancel)->click();
        }
    });
    QCOMPARE(dialog.DoModal(), result);
    QVERIFY(!dialog.isVisible());
}

void TemplateDlgTest::otherButtonsReachTheirHandler() {
    SampleDlg dialog;
    dialog.refuseCancel = true;
    QSignalSpy clicks(&dialog, &CTemplateDlg::controlClicked);
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(dialog.Button(kMoreId), Qt::LeftButton);
        // A refused cancel leaves the dialog open.
        QTest::keyClick(dialog.Edit(kEditId), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // Cancelling is refused here, so Finish is what ends the loop. It also shows that DoModal
        // can return an id other than OK or Cancel.
        dialog.Finish(kMoreId);
    });
    QCOMPARE(dialog.DoModal(), kMoreId);
    // Neither Escape nor Finish may count as a click: the handler and the signal each report the
    // one press of "More..." and nothing else.
    QCOMPARE(dialog.clicked, QList<int>{kMoreId});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), kMoreId);
}

// Data exchange towards the controls must not wake the handlers; the user's
// (or the code's own) changes must.
class CountingDlg : public SampleDlg {
public:
    // The list starts at -1 and the edit field empty, so writing 1 and 0.5 really changes both; a
    // write that changed nothing would not prove that the handlers stay quiet.
    int position = 5;
    int index = 1;
    double value = 0.5;
    QList<int> notified;

protected:
    void DoDataExchange(DataExchange& exchange) override {
        exchange.SliderPosition(kSliderId, position);
        exchange.ListIndex(kListId, index);
        exchange.Number(kEditId, value);
    }
    // The three handlers share one list, so the test can check the order of the notifications as
    // well as their number.
    void OnSliderMoved(int id) override { notified.append(id); }
    void OnSelectionChanged(int id) override { notified.append(id); }
    void OnTextChanged(int id) override { notified.append(id); }
};

void TemplateDlgTest::exchangeWritesAreNotReportedAsChanges() {
    CountingDlg dialog;
    // The range comes first, because a slider clamps a written position into the range it has at
    // that moment.
    dialog.SetSliderRange(kSliderId, 0, 10);
    dialog.WriteControls();
    QCOMPARE(dialog.notified, QList<int>{});
    // One step from 5 stays within 0 to 10, so the position really changes; at 10 the key would
    // move nothing.
    QTest::keyClick(dialog.Slider(kSliderId), Qt::Key_Right);
    dialog.List(kListId)->setCurrentIndex(2);
    // Just one character is typed, since each further one would change the text again.
    QTest::keyClicks(dialog.Edit(kEditId), "1");
    QCOMPARE(dialog.notified, (QList<int>{kSliderId, kListId, kEditId}));
}

void TemplateDlgTest::dialogWithoutButtonsTakesEnterAsOk() {
    ViewerDlg dialog;
    QCOMPARE(QFontInfo(dialog.font()).family(), QStringLiteral("Liberation Mono"));
    QPlainTextEdit* box = dialog.TextBox(kTextBoxId);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The text is set after construction, so the check inside the lambda passes only if the box is
    // filled when the dialog opens.
    dialog.text = QStringLiteral("; report\n1.5E-01");
    QTimer::singleShot(0, &dialog, [&] {
        QCOMPARE(box->toPlainText(), dialog.text);
        // Emptying the member makes the last check meaningful: the text can only come back from
        // the box.
        dialog.text.clear();
        // The read-only box receives Enter and there is no default button to press, yet the dialog
        // must still end with kIdOk.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(dialog.DoModal(), kIdOk);
    // OK read the text box back into the member.
    QCOMPARE(dialog.text, QStringLiteral("; report\n1.5E-01"));
}

TAPFORGE_WIDGET_TEST_MAIN(TemplateDlgTest)
#include "template_dlg_test.moc"

/*
 * Moves values between the members of a small dialog and its controls, in both directions, and
 * checks what happens when a field cannot be read. ExchangeDlg names its members in one fixed
 * order, and the tests rely on that order: the slider comes before the edits and the check box
 * after them, so these two show how far an exchange got. Reading is tried in three ways:
 * confirming, which reports a bad field; quietly, which only fails; and as typed, which tolerates
 * the start of a number where the field allows it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include "testing/widget_test_support.h"
#include "ui/message_box.h"
#include "ui/template_dlg.h"

namespace {

constexpr int kWidthId = 30;
constexpr int kLengthSliderId = 31;
constexpr int kTypeListId = 32;
constexpr int kAlternateId = 33;
constexpr int kLowId = 34;
constexpr int kHighId = 35;

// The list's items are separated by newlines, so valid indices run from 0 to 2.
constexpr ControlTemplate kControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "Design", 150, 7, 50, 14},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 150, 24, 50, 14},
    {kTypeListId, ControlKind::kDropDownList, "Lowpass\nHighpass\nBandpass", 7, 7, 100, 50},
    {kLengthSliderId, ControlKind::kSlider, nullptr, 7, 29, 100, 15, kTickEveryStep},
    {kWidthId, ControlKind::kEdit, "", 7, 50, 48, 14},
    {kLowId, ControlKind::kEdit, "", 7, 70, 48, 14},
    {kHighId, ControlKind::kEdit, "", 60, 70, 48, 14},
    {kAlternateId, ControlKind::kCheckBox, "Alternate", 7, 90, 44, 10},
};
constexpr DialogTemplate kDialog{600, "Exchange", 210,      110, "MS Sans Serif",
                                 8,   kCloseBox,  kControls};

// A dialog shaped like the design dialogs: members exchanged in a fixed order.
class ExchangeDlg : public CTemplateDlg {
public:
    // The range has to be set before the first write, because a written position is clamped into
    // it: 0 becomes 3 and 9999 becomes 512.
    ExchangeDlg() : CTemplateDlg(kDialog) { SetSliderRange(kLengthSliderId, 3, 512); }

    // The tests compare against these starting values; low and high, for example, must still be
    // 0.1 and 0.3 after a field was not read.
    int type = 1;
    int length = 35;
    int width = 16;
    double low = 0.1;
    double high = 0.3;
    bool alternate = false;
    int completed = 0;  // exchanges that ran to the end

    // Reads the controls as a live check does (DataExchange::kFromControlsQuietly).
    bool ReadQuietly() {
        // Builds the exchange itself instead of calling ReadControls, since the direction is what
        // makes the read silent.
        DataExchange exchange(*this, DataExchange::Direction::kFromControlsQuietly);
        DoDataExchange(exchange);
        return !exchange.Failed();
    }

protected:
    // There is no early return: after a failed field the remaining calls still run, and the
    // exchange object must leave their members alone. Moving a line changes which members are
    // already updated when a field fails, and the tests check exactly that.
    void DoDataExchange(DataExchange& exchange) override {
        exchange.ListIndex(kTypeListId, type);
        exchange.SliderPosition(kLengthSliderId, length);
        exchange.Integer(kWidthId, width);
        exchange.Number(kLowId, low);
        // Only this field may wait for the rest of a number; the one above reports incomplete text
        // at once, which gives the as-typed test both cases.
        exchange.Number(kHighId, high, DataExchange::Incomplete::kWait);
        exchange.Check(kAlternateId, alternate);
        // The end of this function is reached after a failure too, so the count has to depend on
        // Failed().
        if (!exchange.Failed()) {
            ++completed;
        }
    }
};

}  // namespace

class DataExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }

    void writesMembersIntoControls();
    void writingClampsSlidersAndDropsBadIndices_data();
    void writingClampsSlidersAndDropsBadIndices();
    void readsControlsIntoMembers();
    void unreadableFieldStopsTheExchange_data();
    void unreadableFieldStopsTheExchange();
    // Shares the rows of the reporting test; the message column is simply not fetched, as a quiet
    // read shows none.
    void quietReadStopsWithoutTelling_data() { unreadableFieldStopsTheExchange_data(); }
    void quietReadStopsWithoutTelling();
    void okStaysOpenOnAnUnreadableField();
    void readAsTypedWaitsForTheRestOfANumber_data();
    void readAsTypedWaitsForTheRestOfANumber();

private:
    QTemporaryDir settings_;
};

void DataExchangeTest::writesMembersIntoControls() {
    ExchangeDlg dialog;
    // Differs from the member's default, so the check below fails if the write leaves the box out.
    dialog.alternate = true;
    dialog.WriteControls();
    QCOMPARE(dialog.ListSelection(kTypeListId), 1);
    QCOMPARE(dialog.SliderPosition(kLengthSliderId), 35);
    QCOMPARE(dialog.ControlText(kWidthId), QStringLiteral("16"));
    QCOMPARE(dialog.ControlText(kLowId), QStringLiteral("0.1"));
    QCOMPARE(dialog.ControlText(kHighId), QStringLiteral("0.3"));
    QVERIFY(dialog.CheckBox(kAlternateId)->isChecked());
    QCOMPARE(dialog.completed, 1);
}

void DataExchangeTest::writingClampsSlidersAndDropsBadIndices_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("shownLength");
    QTest::addColumn<int>("shownType");
    QTest::newRow("inside the ranges") << 200 << 2 << 200 << 2;
    QTest::newRow("length below the slider") << 0 << 0 << 3 << 0;
    QTest::newRow("length above the slider") << 9999 << 0 << 512 << 0;
    // Three items end at index 2, so 3 is the first index that selects nothing.
    QTest::newRow("index past the list") << 35 << 3 << 35 << -1;
    QTest::newRow("negative index") << 35 << -1 << 35 << -1;
}

void DataExchangeTest::writingClampsSlidersAndDropsBadIndices() {
    QFETCH(int, length);
    QFETCH(int, type);
    QFETCH(int, shownLength);
    QFETCH(int, shownType);
    ExchangeDlg dialog;
    dialog.List(kTypeListId)->setCurrentIndex(1);  // a selection the write must replace
    dialog.length = length;
    dialog.type = type;
    dialog.WriteControls();
    QCOMPARE(dialog.SliderPosition(kLengthSliderId), shownLength);
    QCOMPARE(dialog.ListSelection(kTypeListId), shownType);
    // Reading back gives what the controls show, -1 for no selection.
    QVERIFY(dialog.ReadControls());
    // A write followed by a read can change a member: a length of 9999 is shown as 512 and comes
    // back as 512.
    QCOMPARE(dialog.length, shownLength);
    QCOMPARE(dialog.type, shownType);
}

void DataExchangeTest::readsControlsIntoMembers() {
    ExchangeDlg dialog;
    dialog.WriteControls();
    MessageBoxInterceptor messages;
    dialog.List(kTypeListId)->setCurrentIndex(2);
    dialog.Slider(kLengthSliderId)->setValue(100);
    // Blanks and tabs around a number are ignored.
    dialog.Edit(kWidthId)->setText(QStringLiteral(" 24\t"));
    // Exponent notation is accepted: 5e-2 is read as 0.05.
    dialog.Edit(kLowId)->setText(QStringLiteral("5e-2"));
    dialog.Edit(kHighId)->setText(QStringLiteral("0"));
    dialog.CheckBox(kAlternateId)->setChecked(true);
    QVERIFY(dialog.ReadControls());
    QCOMPARE(dialog.type, 2);
    QCOMPARE(dialog.length, 100);
    QCOMPARE(dialog.width, 24);
    QCOMPARE(dialog.low, 0.05);
    QCOMPARE(dialog.high, 0.0);
    QVERIFY(dialog.alternate);
    QVERIFY(messages.Messages().empty());
}

void DataExchangeTest::unreadableFieldStopsTheExchange_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("integer field with a point") << kWidthId << "1.5"
                                                << "Please enter an integer.";
    // An empty field is an error, not a zero.
    QTest::newRow("empty integer field") << kWidthId << ""
                                         << "Please enter an integer.";
    QTest::newRow("number field with letters") << kLowId << "abc"
                                               << "Please enter a number.";
    // A plain 0 is readable, as readsControlsIntoMembers shows, but .0 is not.
    QTest::newRow("zero with a leading point") << kHighId << ".0"
                                               << "Please enter a number.";
}

// The first unreadable field is reported once, gets the focus with its text
// selected, and ends the exchange: fields before it are read, later ones not.
void DataExchangeTest::unreadableFieldStopsTheExchange() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    ExchangeDlg dialog;
    dialog.show();
    // QApplication::focusWidget() names a widget only while a window of the program is active, so
    // the focus check further down needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // show() alone does not run OnInitDialog, so the members are written here. This is also the
    // one completed exchange counted at the end.
    dialog.WriteControls();
    // The slider and the check box now differ from their members (35 and false), so each member
    // tells whether the read reached it.
    dialog.Slider(kLengthSliderId)->setValue(99);
    dialog.CheckBox(kAlternateId)->setChecked(true);
    dialog.Edit(field)->setText(text);

    MessageBoxInterceptor messages;
    QVERIFY(!dialog.ReadControls());
    QCOMPARE(messages.Texts(), QStringList{message});
    QCOMPARE(messages.Messages().front().caption, ProgramName());
    QCOMPARE(QApplication::focusWidget(), dialog.Edit(field));
    QCOMPARE(dialog.Edit(field)->selectedText(), text);
    QCOMPARE(dialog.length, 99);        // read before the failure
    QCOMPARE(dialog.alternate, false);  // not reached
    QCOMPARE(dialog.completed, 1);      // only the first write completed
}

// Read quietly, the same field stops the exchange at the same place, but
// nobody is told and the focus stays where the user is typing.
void DataExchangeTest::quietReadStopsWithoutTelling() {
    QFETCH(int, field);
    QFETCH(QString, text);
    ExchangeDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.WriteControls();
    dialog.Slider(kLengthSliderId)->setValue(99);
    dialog.CheckBox(kAlternateId)->setChecked(true);
    dialog.Edit(field)->setText(text);
    // Puts the focus away from the bad field; otherwise a read that wrongly moved it there would
    // go unnoticed.
    dialog.List(kTypeListId)->setFocus();

    MessageBoxInterceptor messages;
    QVERIFY(!dialog.ReadQuietly());
    QVERIFY(messages.Messages().empty());
    QCOMPARE(QApplication::focusWidget(), dialog.List(kTypeListId));
    QCOMPARE(dialog.length, 99);
    QCOMPARE(dialog.alternate, false);
    QCOMPARE(dialog.completed, 1);
}

void DataExchangeTest::okStaysOpenOnAnUnreadableField() {
    ExchangeDlg dialog;
    MessageBoxInterceptor messages;
    // DoModal blocks until the dialog ends, so the typing is queued first and runs inside its
    // event loop. By then OnInitDialog has filled the other fields, leaving kLowId as the only
    // unreadable one.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.Edit(kLowId)->setText(QStringLiteral("1.5x"));
        // Enter in an edit presses the default button, which leads to OnOK and ReadControls; as
        // the read fails, Finish is not called and the dialog stays up.
        QTest::keyClick(dialog.Edit(kLowId), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        dialog.Edit(kLowId)->setText(QStringLiteral("0.2"));
        QTest::keyClick(dialog.Edit(kLowId), Qt::Key_Return);
    });
    QCOMPARE(dialog.DoModal(), kIdOk);
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Please enter a number.")});
    QCOMPARE(dialog.low, 0.2);
}

void DataExchangeTest::readAsTypedWaitsForTheRestOfANumber_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("waits");
    QTest::newRow("waiting field, lone minus") << kHighId << "-" << true;
    // More typing can complete this text, for example to 2e3, whereas no ending turns 2x into a
    // number.
    QTest::newRow("waiting field, exponent mark") << kHighId << "2e" << true;
    QTest::newRow("waiting field, emptied") << kHighId << "" << true;
    QTest::newRow("waiting field, stray letter") << kHighId << "2x" << false;
    QTest::newRow("reporting field, lone minus") << kLowId << "-" << false;
}

// Read as typed, a field exchanged with Incomplete::kWait keeps its member
// while its text is only the start of a number, silently, and the exchange
// goes on; anything else is reported as always. Confirming reports it either
// way.
void DataExchangeTest::readAsTypedWaitsForTheRestOfANumber() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, waits);
    ExchangeDlg dialog;
    dialog.WriteControls();
    dialog.CheckBox(kAlternateId)->setChecked(true);
    dialog.Edit(field)->setText(text);

    MessageBoxInterceptor messages;
    // `waits` is also the expected result: a field that waits does not count as a failure.
    QCOMPARE(dialog.ReadControlsAsTyped(), waits);
    QCOMPARE(messages.Texts().size(), waits ? 0 : 1);
    // Neither member changes in any row, whether the field waits or is reported.
    QCOMPARE(dialog.low, 0.1);
    QCOMPARE(dialog.high, 0.3);
    QCOMPARE(dialog.alternate, waits);  // read after the field

    QVERIFY(!dialog.ReadControls());
    // The messages add up over both reads: a waiting field is reported only now, making 1, while
    // the other rows were already reported once, making 2.
    QCOMPARE(messages.Texts().size(), waits ? 1 : 2);
}

TAPFORGE_WIDGET_TEST_MAIN(DataExchangeTest)
#include "data_exchange_test.moc"

// The design dialogs at a sampling rate: what they show and read in Hz, kHz
// and MHz, what a change of unit or rate does to the fields, and the messages.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include "dialogs/frequency_fields.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/remez_dlg.h"
#include "dialogs/tests/recording_host.h"
#include "dialogs/window_dialog_template.h"
#include "dialogs/window_dlg.h"
#include "testing/widget_test_support.h"
#include "ui/message_box.h"

namespace {

// The dialogs with the specification the controls hold open to the test.
template <class Dialog, class Spec>
class Inspected : public Dialog {
public:
    using Dialog::Dialog;
    // Gives the specification only after ReadControls has accepted the fields, so a refused entry
    // comes back as nullopt rather than as a half-read spec. The result is a copy, which a later
    // read of the dialog does not change. The this-> is required because the base class depends on
    // a template parameter.
    std::optional<Spec> Read() {
        if (!this->ReadControls()) {
            return std::nullopt;
        }
        return this->spec_;
    }
};
using InspectedRemez = Inspected<CRemezDlg, RemezSpec>;
using InspectedWindow = Inspected<CWindowDlg, WindowSpec>;

// Both indices count from 0: band 1, second column. What is typed here arrives in
// bands[0].upperEdge.
constexpr int kBand1UpperEdgeId = RemezBandFieldId(0, 1);

// Types `text` into the rate field and leaves it, as a user does.
void TypeRate(CTemplateDlg& dialog, int rateId, const QString& text) {
    // setText alone does not emit editingFinished, so the signal is sent by hand; without it the
    // dialog would not learn that the rate field was left.
    dialog.Edit(rateId)->setText(text);
    emit dialog.Edit(rateId)->editingFinished();
}

// A lowpass 0 to `passEdge`, `stopEdge` to 0.5 (normalised) at `rateHz`.
RemezSpec Lowpass(double passEdge, double stopEdge, double rateHz) {
    // Each band is lower edge, upper edge, wanted gain, weight. The edges stay normalised whatever
    // the rate, so 0.1 at 48000 stands for 4.8 kHz; a rate of 0 means none is set.
    RemezSpec spec;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, passEdge, 1.0, 1.0};
    spec.bands[1] = {stopEdge, 0.5, 0.0, 1.0};
    spec.sampleRate = rateHz;
    return spec;
}

}  // namespace

// QFETCH takes its values out of a QVariant, which needs the type declared. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<FrequencyUnit>)

class FrequencyFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settingsFolder_); }
    void init() {
        // Qt Test runs init before each data row too, so no remembered unit, specification or
        // recorded result leaks from one row into the next.
        host_ = RecordingHost{};
        host_.session.logFilePath = folder_.filePath(QStringLiteral("design.log"));
    }

    void typedInTheUnitReadsNormalised_data();
    void typedInTheUnitReadsNormalised();
    void fieldsFollowUnitAndRate_data();
    void fieldsFollowUnitAndRate();
    void windowCaptionsAndTransitionInTheUnit();
    void messagesNameTheRateAndTheEdge_data();
    void messagesNameTheRateAndTheEdge();

private:
    QTemporaryDir settingsFolder_;
    QTemporaryDir folder_;
    RecordingHost host_;
};

void FrequencyFieldsTest::typedInTheUnitReadsNormalised_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<double>("normalised");
    QTest::addColumn<double>("rateHz");
    // The enum values double as indices into the unit list: the test passes them to
    // setCurrentIndex and casts them back to compare, so the list order has to match the enum.
    const int hz = static_cast<int>(FrequencyUnit::kHertz);
    const int khz = static_cast<int>(FrequencyUnit::kKilohertz);
    const int mhz = static_cast<int>(FrequencyUnit::kMegahertz);
    // Scaled before the division: 4.8 kHz at 48 kHz is exactly a tenth.
    QTest::newRow("4.8 kHz at 48 kHz is exactly 0.1") << khz << "48"
                                                      << "4.8" << 0.1 << 48000.0;
    // 3.4 / 48 reduced to whole numbers is 17 / 240, about 0.0708333.
    QTest::newRow("3.4 kHz at 48 kHz") << khz << "48"
                                       << "3.4" << 17.0 / 240.0 << 48000.0;
    QTest::newRow("hertz") << hz << "48000"
                           << "12000" << 0.25 << 48000.0;
    QTest::newRow("megahertz") << mhz << "2"
                               << "0.5" << 0.25 << 2e6;
    QTest::newRow("fractional rate in kHz") << khz << "22.05"
                                            << "5.5125" << 0.25 << 22050.0;
    QTest::newRow("blanks around the rate") << khz << " 48 "
                                            << "12" << 0.25 << 48000.0;
    // With no rate the chosen unit has no effect on the reading: 0.2 is taken as already
    // normalised, and the sample rate reads as 0.
    QTest::newRow("empty rate is normalised") << khz << ""
                                              << "0.2" << 0.2 << 0.0;
}

void FrequencyFieldsTest::typedInTheUnitReadsNormalised() {
    QFETCH(int, unit);
    QFETCH(QString, rate);
    QFETCH(QString, edge);
    QFETCH(double, normalised);
    QFETCH(double, rateHz);
    host_.session.RememberedSpec<RemezSpec>() = Lowpass(0.1, 0.3, 0.0);
    InspectedRemez dialog(host_);
    dialog.ShowModeless();
    // The unit comes first, then the rate, and the edge last, because a change of unit or rate can
    // rewrite the frequency fields. An edge typed earlier might be converted before it is read.
    dialog.List(kRemezUnitListId)->setCurrentIndex(unit);
    TypeRate(dialog, kRemezSampleRateBoxId, rate);
    dialog.Edit(kBand1UpperEdgeId)->setText(edge);
    const std::optional<RemezSpec> read = dialog.Read();
    QVERIFY(read);
    QCOMPARE(read->bands[0].upperEdge, normalised);
    QCOMPARE(read->sampleRate, rateHz);
    // The remembered specification is what a .fir file keeps.
    QCOMPARE(host_.session.RememberedSpec<RemezSpec>().bands[0].upperEdge, normalised);
    // Choosing the entry that is already current emits no change signal, so the host may not have
    // been told a unit in the hertz row; value_or counts that as hertz.
    QCOMPARE(host_.unit.value_or(FrequencyUnit::kHertz), static_cast<FrequencyUnit>(unit));
    dialog.Finish(kIdCancel);
}

// Starting from a specification at `startRate` whose band 1 ends at 0.0708333
// (a .fir file's six decimals of 3.4 kHz at 48 kHz), an action, then what the
// fields show.
void FrequencyFieldsTest::fieldsFollowUnitAndRate_data() {
    QTest::addColumn<double>("startRate");
    QTest::addColumn<std::optional<FrequencyUnit>>("remembered");
    QTest::addColumn<int>("chooseUnit");    // -1: none
    QTest::addColumn<QString>("typeRate");  // "-": none
    QTest::addColumn<QString>("rateShown");
    QTest::addColumn<QString>("edgeShown");
    QTest::addColumn<double>("edgeRead");
    const std::optional<FrequencyUnit> none;
    // At 48 kHz this is 3399.9984 Hz. It is shown as 3.4 kHz and read back as 17 / 240, so the
    // rows with a rate expect the repaired value, and only the row that never has a rate expects
    // the six decimals unchanged.
    const double edge = 0.0708333;
    QTest::newRow("a loaded rate shows in the unit it reads best in")
        << 48000.0 << none << -1 << "-"
        << "48"
        << "3.4" << 17.0 / 240.0;
    QTest::newRow("a remembered unit wins over the rate's")
        << 48000.0 << std::optional(FrequencyUnit::kHertz) << -1 << "-"
        << "48000"
        << "3400" << 17.0 / 240.0;
    QTest::newRow("a unit change keeps the frequencies")
        << 48000.0 << none << static_cast<int>(FrequencyUnit::kHertz) << "-"
        << "48000"
        << "3400" << 17.0 / 240.0;
    QTest::newRow("a unit change without a rate keeps the normalised values")
        << 0.0 << none << static_cast<int>(FrequencyUnit::kMegahertz) << "-"
        << ""
        << "0.0708333" << edge;
    QTest::newRow("a rate typed into the empty field shows the values in the unit")
        << 0.0 << std::optional(FrequencyUnit::kKilohertz) << -1 << "48"
        << "48"
        << "3.4" << 17.0 / 240.0;
    // The frequency in kHz is what stays, so the normalised edge moves from 3400 / 48000 to 3400 /
    // 44100, about 0.0771.
    QTest::newRow("another rate keeps the values typed in the unit")
        << 48000.0 << none << -1 << "44.1"
        << "44.1"
        << "3.4" << 3400.0 / 44100.0;
    // The text has 15 significant digits, which is about 3e-17 away from 17 / 240.
    QTest::newRow("clearing the rate shows the normalised values")
        << 48000.0 << none << -1 << ""
        << ""
        << "0.0708333333333333" << 17.0 / 240.0;
}

void FrequencyFieldsTest::fieldsFollowUnitAndRate() {
    QFETCH(double, startRate);
    QFETCH(std::optional<FrequencyUnit>, remembered);
    QFETCH(int, chooseUnit);
    QFETCH(QString, typeRate);
    QFETCH(QString, rateShown);
    QFETCH(QString, edgeShown);
    QFETCH(double, edgeRead);
    // Unit and specification go into the host before the dialog is built from it, so that they are
    // its opening state and not a later change.
    host_.unit = remembered;
    host_.session.RememberedSpec<RemezSpec>() = Lowpass(0.0708333, 0.3, startRate);
    InspectedRemez dialog(host_);
    dialog.ShowModeless();
    if (chooseUnit >= 0) {
        dialog.List(kRemezUnitListId)->setCurrentIndex(chooseUnit);
    }
    // An empty string is a real action here, clearing the rate, so "no action" needs the separate
    // mark "-".
    if (typeRate != QLatin1String("-")) {
        TypeRate(dialog, kRemezSampleRateBoxId, typeRate);
    }
    QCOMPARE(dialog.ControlText(kRemezSampleRateBoxId), rateShown);
    QCOMPARE(dialog.ControlText(kBand1UpperEdgeId), edgeShown);
    const std::optional<RemezSpec> read = dialog.Read();
    QVERIFY(read);
    // The tolerance lets a value pass through 15-digit text, yet still tells 17 / 240 from
    // 0.0708333, which are about 3e-8 apart.
    QVERIFY(std::abs(read->bands[0].upperEdge - edgeRead) <= 1e-15);
    dialog.Finish(kIdCancel);
}

void FrequencyFieldsTest::windowCaptionsAndTransitionInTheUnit() {
    WindowSpec spec;
    spec.cutOffFrequency = 0.1;
    spec.targets.transition = "0.05";
    spec.sampleRate = 48000.0;
    host_.session.RememberedSpec<WindowSpec>() = spec;
    InspectedWindow dialog(host_);
    dialog.ShowModeless();
    const int cutOffCaption = kWindowHertzCaptionIds[0];
    QCOMPARE(dialog.ControlText(cutOffCaption), QStringLiteral("Cut-Off Frequency (kHz)"));
    QCOMPARE(dialog.ControlText(kWindowHertzCaptionIds[3]),
             QStringLiteral("Chebyshev Transition (kHz)"));
    // Normalised values times the rate: 0.1 * 48 gives 4.8 and the 0.05 target gives 2.4. The
    // field at index 6 was not set above, so it shows what a new WindowSpec holds.
    QCOMPARE(dialog.ControlText(kWindowNumberFieldIds[0]), QStringLiteral("4.8"));
    QCOMPARE(dialog.ControlText(kWindowNumberFieldIds[6]), QStringLiteral("2.4"));
    QCOMPARE(dialog.ControlText(kWindowTargetFieldIds[0]), QStringLiteral("2.4"));
    // A transition target typed in kHz is kept normalised, as a .wfir file has it.
    dialog.Edit(kWindowTargetFieldIds[0])->setText(QStringLiteral("1.2"));
    // 1.2 / 48 is 0.025, kept as text. The cut-off was not touched and must come back as 0.1,
    // unharmed by its trip through kHz.
    std::optional<WindowSpec> read = dialog.Read();
    QVERIFY(read);
    QCOMPARE(read->targets.transition, std::string("0.025"));
    QCOMPARE(read->cutOffFrequency, 0.1);
    // Without a rate the captions say "(Hz)" again, as they always did.
    TypeRate(dialog, kWindowSampleRateBoxId, QString());
    QCOMPARE(dialog.ControlText(cutOffCaption), QStringLiteral("Cut-Off Frequency (Hz)"));
    QCOMPARE(dialog.ControlText(kWindowTargetFieldIds[0]), QStringLiteral("0.025"));
    // Reading again without a rate must leave 0.025 alone; dividing a second time would shrink it.
    read = dialog.Read();
    QVERIFY(read);
    QCOMPARE(read->targets.transition, std::string("0.025"));
    QCOMPARE(read->sampleRate, 0.0);
    dialog.Finish(kIdCancel);
}

void FrequencyFieldsTest::messagesNameTheRateAndTheEdge_data() {
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QString>("message");
    // 30 / 48 is 0.625, above the limit of 0.5. The message gives the range normalised but the
    // entry as typed, with its unit and rate.
    QTest::newRow("Remez edge above half the rate")
        << false << "48"
        << "30"
        << "High Frequency of Band 2 must be between 0...0.5 (30 kHz at 48 kHz)";
    QTest::newRow("Window cut-off above half the rate")
        << true << "48"
        << "30"
        << "Cut-Off Frequency must be between 0...0.5 (30 kHz at 48 kHz)";
    // The blank at the end belongs to the designer's message; with a rate, the text in brackets
    // follows it.
    QTest::newRow("without a rate the designer's message alone")
        << false << ""
        << "0.6"
        << "High Frequency of Band 2 must be between 0...0.5 ";
    // In the rate rows the edge of 3 would be out of range if taken as normalised, yet the rate
    // message is the one expected. A typed 0 is refused, unlike an empty field, which means no
    // rate.
    QTest::newRow("a negative rate") << false << "-48"
                                     << "3" << kRateMessage;
    QTest::newRow("a rate of 0") << true << "0"
                                 << "3" << kRateMessage;
    QTest::newRow("a rate that is no number") << false << "48k"
                                              << "3" << kRateMessage;
    QTest::newRow("an infinite rate") << true << "inf"
                                      << "3" << kRateMessage;
}

void FrequencyFieldsTest::messagesNameTheRateAndTheEdge() {
    QFETCH(bool, window);
    QFETCH(QString, rate);
    QFETCH(QString, edge);
    QFETCH(QString, message);
    host_.unit = FrequencyUnit::kKilohertz;
    host_.session.RememberedSpec<RemezSpec>() = Lowpass(0.1, 0.3, 0.0);
    const WindowSpec windowBefore = host_.session.RememberedSpec<WindowSpec>();
    // Has to be in place before the click below, since it collects the texts that are compared
    // afterwards.
    MessageBoxInterceptor messages;
    std::unique_ptr<CTemplateDlg> dialog;
    if (window) {
        dialog = std::make_unique<CWindowDlg>(host_);
    } else {
        dialog = std::make_unique<CRemezDlg>(host_);
    }
    dialog->ShowModeless();
    // QApplication::focusWidget is null while no window of the application is active, so the focus
    // check at the end depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const int rateId = window ? kWindowSampleRateBoxId : kRemezSampleRateBoxId;
    const int edgeId = window ? kWindowNumberFieldIds[0] : RemezBandFieldId(1, 1);
    TypeRate(*dialog, rateId, rate);
    dialog->Edit(edgeId)->setText(edge);
    dialog->Button(kIdOk)->click();
    // Comparing the whole list also proves that one refusal brings exactly one message.
    QCOMPARE(messages.Texts(), QStringList{message});
    QVERIFY(host_.shown.empty());
    if (message == QLatin1String(kRateMessage)) {
        // Nothing of the refused reading is remembered.
        QCOMPARE(host_.session.RememberedSpec<RemezSpec>().bands[1].upperEdge, 0.5);
        QCOMPARE(host_.session.RememberedSpec<WindowSpec>().cutOffFrequency,
                 windowBefore.cutOffFrequency);
        QCOMPARE(QApplication::focusWidget(), dialog->Edit(rateId));
    }
    dialog->Finish(kIdCancel);
}

// The test class is declared in a .cpp file, so the moc output has to be included here for its
// slots to be found and run.
QTEST_MAIN(FrequencyFieldsTest)
#include "frequency_fields_test.moc"

/*
 * Builds dialogs from the sample tables and compares the resulting widgets with the tables: fonts,
 * base units, places, kinds and the map of ids. BuildDialog measures the dialog's font and returns
 * the base units along with the controls; the tests turn table units into pixels with those same
 * units, so the expected places follow the font instead of being fixed pixel numbers. Each test
 * that needs the sample dialog builds a fresh one through BuiltSample.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "testing/widget_test_support.h"
#include "ui/clip_player.h"
#include "ui/dialog_builder.h"
#include "ui/tests/sample_dialogs.h"

namespace {

// Dialog units to pixels as dialog templates define them: units times the
// base unit over 4 (horizontal) or 8 (vertical), rounded to the nearest pixel.
int Pixels(int units, int base, int divisor) {
    // The cast keeps the division from dropping the fraction: 7 units at a base of 5 are 35 / 4 =
    // 8.75, so 9 pixels, where integer division would give 8. Halves round away from zero.
    return static_cast<int>(std::lround(units * static_cast<double>(base) / divisor));
}

// A dialog with the sample table built into it.
struct BuiltSample {
    // `dialog` and `base` are already constructed when the body runs; BuildDialog puts the
    // controls into the first and fills in the second.
    BuiltSample() { controls = BuildDialog(dialog, kSampleDialog, base); }
    template <class W>
    W* Get(int id) const {
        const auto found = controls.find(id);
        // Gives nullptr both for an id that is not in the map and for a control of another type.
        return found == controls.end() ? nullptr : qobject_cast<W*>(found->second);
    }
    QDialog dialog;
    DialogBaseUnits base;
    std::map<int, QWidget*> controls;
};

}  // namespace

class DialogBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }

    void dialogFontsAreTheAliasedLiberationFonts_data();
    void dialogFontsAreTheAliasedLiberationFonts();
    void baseUnitsComeFromTheFontsLetters();
    void controlsStandWhereTheTableSays_data();
    void controlsStandWhereTheTableSays();
    void everyKindIsBuiltAsTheTableSays();
    void onlyControlsWithIdsAreListed();

private:
    QTemporaryDir settings_;
};

void DialogBuilderTest::dialogFontsAreTheAliasedLiberationFonts_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("dialog font") << "MS Sans Serif"
                                 << "Liberation Sans";
    QTest::newRow("plot font") << "Times New Roman"
                               << "Liberation Serif";
    QTest::newRow("log viewer font") << "Courier New"
                                     << "Liberation Mono";
}

void DialogBuilderTest::dialogFontsAreTheAliasedLiberationFonts() {
    QFETCH(QString, asked);
    QFETCH(QString, resolved);
    // QFont keeps the name that was asked for; QFontInfo gives the family actually used, so the
    // alias becomes visible.
    QCOMPARE(QFontInfo(QFont(asked, 8)).family(), resolved);
}

void DialogBuilderTest::baseUnitsComeFromTheFontsLetters() {
    BuiltSample sample;
    QCOMPARE(sample.dialog.windowTitle(), QStringLiteral("Sample"));
    QCOMPARE(QFontInfo(sample.dialog.font()).family(), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    // Measured for the dialog as paint device, so that the point size is turned into pixels at the
    // dialog's own resolution.
    const QFontMetrics metrics(font, &sample.dialog);
    const double letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average letter width rounded to whole pixels, and the font's full height.
    QCOMPARE(sample.base.charWidth, static_cast<int>(std::lround(letters / 52.0)));
    QCOMPARE(sample.base.charHeight, metrics.ascent() + metrics.descent());
    QCOMPARE(sample.dialog.width(), Pixels(160, sample.base.charWidth, 4));
    QCOMPARE(sample.dialog.height(), Pixels(121, sample.base.charHeight, 8));
    qInfo("Liberation Sans 8 pt: %d x %d pixels per 4 x 8 dialog units", sample.base.charWidth,
          sample.base.charHeight);
}

void DialogBuilderTest::controlsStandWhereTheTableSays_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("units");
    QTest::newRow("default button") << int(kIdOk) << QRect(103, 7, 50, 14);
    // Odd sizes rarely divide evenly, so they exercise the rounding: at a base height of 13, 15
    // units are 24.375 pixels and become 24.
    QTest::newRow("button of odd height") << kMoreId << QRect(103, 41, 50, 15);
    QTest::newRow("edit") << kEditId << QRect(41, 7, 48, 14);
    QTest::newRow("slider at an odd x") << kSliderId << QRect(37, 25, 61, 15);
    QTest::newRow("sunken value label") << kValueId << QRect(7, 75, 18, 12);
    QTest::newRow("group box") << kGroupId << QRect(100, 60, 55, 55);
}

void DialogBuilderTest::controlsStandWhereTheTableSays() {
    QFETCH(int, id);
    QFETCH(QRect, units);
    BuiltSample sample;
    const QRect place = sample.controls.at(id)->geometry();
    QCOMPARE(place.x(), Pixels(units.x(), sample.base.charWidth, 4));
    QCOMPARE(place.y(), Pixels(units.y(), sample.base.charHeight, 8));
    // Width and height are rounded on their own, not derived from a rounded right or bottom edge.
    // At a base width of 6, x = 37 and width = 61 become 56 and 92, which end at 148, while the
    // edge at 98 units would round to 147.
    QCOMPARE(place.width(), Pixels(units.width(), sample.base.charWidth, 4));
    QCOMPARE(place.height(), Pixels(units.height(), sample.base.charHeight, 8));
}

void DialogBuilderTest::everyKindIsBuiltAsTheTableSays() {
    BuiltSample sample;
    QVERIFY(sample.Get<QPushButton>(kIdOk)->isDefault());
    QVERIFY(!sample.Get<QPushButton>(kIdCancel)->isDefault());
    QCOMPARE(sample.Get<QPushButton>(kMoreId)->text(), QStringLiteral("More..."));
    QVERIFY(!sample.Get<QLineEdit>(kEditId)->isReadOnly());
    QCOMPARE(sample.Get<QSlider>(kSliderId)->orientation(), Qt::Horizontal);
    QCOMPARE(sample.Get<QSlider>(kSliderId)->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(sample.Get<QSlider>(kSliderId)->tickInterval(), 1);

    // A list holds its items, has nothing selected, stands at the table's
    // place and width with its own closed height, and opens downwards.
    auto* list = sample.Get<QComboBox>(kListId);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(2), QStringLiteral("Three"));
    QCOMPARE(list->currentIndex(), -1);
    QVERIFY(!list->isEditable());
    QCOMPARE(list->geometry().topLeft(),
             QPoint(Pixels(41, sample.base.charWidth, 4), Pixels(45, sample.base.charHeight, 8)));
    QCOMPARE(list->width(), Pixels(57, sample.base.charWidth, 4));
    // The table's height of 47 units serves only as an upper limit here; at a base height of 13
    // that is 76 pixels.
    QVERIFY(list->height() < Pixels(47, sample.base.charHeight, 8));

    QVERIFY(!sample.Get<QCheckBox>(kCheckId)->isEnabled());
    auto* value = sample.Get<QLabel>(kValueId);
    QCOMPARE(value->frameShadow(), QFrame::Sunken);
    // Compared for equality, so an additional alignment flag fails the test as well.
    QCOMPARE(value->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(sample.Get<QLabel>(kIconId)->pixmap().size(), QSize(32, 32));
    auto* clip = sample.Get<CClipPlayer>(kClipId);
    QCOMPARE(clip->frameShape(), QFrame::Box);
    QCOMPARE(clip->FrameCount(), 0);  // the dialog opens its clip itself
    QCOMPARE(sample.Get<QGroupBox>(kGroupId)->title(), QStringLiteral("Range"));

    // The viewer table gets base units of its own, since BuildDialog writes into the object it is
    // given.
    QDialog viewer;
    DialogBaseUnits base;
    const auto controls = BuildDialog(viewer, kViewerDialog, base);
    auto* box = qobject_cast<QPlainTextEdit*>(controls.at(kTextBoxId));
    QVERIFY(box != nullptr);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("Liberation Mono"));
}

void DialogBuilderTest::onlyControlsWithIdsAreListed() {
    BuiltSample sample;
    // Exactly one entry of the table has no id. A second such entry, or an id used twice, would
    // make the map smaller and break this count.
    QCOMPARE(sample.controls.size(), std::size(kSampleControls) - 1);
    QCOMPARE(sample.controls.count(kNoControlId), std::size_t{0});
    // The caption without id exists all the same, right-aligned.
    const auto labels = sample.dialog.findChildren<QLabel*>();
    // Without an id the caption cannot be looked up in the map, so it is found by its text among
    // the dialog's child labels.
    const auto caption = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Value");
    });
    QVERIFY(caption != labels.end());
    // Tests the one flag only, because the label's alignment may hold a vertical flag too.
    QVERIFY((*caption)->alignment() & Qt::AlignRight);
}

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included at
// the end, after the definition.
TAPFORGE_WIDGET_TEST_MAIN(DialogBuilderTest)
#include "dialog_builder_test.moc"

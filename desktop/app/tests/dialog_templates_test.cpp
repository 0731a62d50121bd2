// Builds every template of the program and checks each control against its
// row: widget kind and what its style flags ask for, place in pixels, text or
// list items, default button, enabled state, tab order; and across the rows:
// ids used once, every control inside the dialog and clear of the others. The
// conversion from dialog units is checked against measured figures in
// ui/tests/dialog_builder_test.cpp; here it only maps rows to pixels.
#include "app/dialog_templates.h"

#include "testing/widget_test_support.h"
#include "ui/clip_player.h"
#include "ui/dialog_units.h"
#include "ui/template_dlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <set>

namespace {

// The text a control shows, for the kinds that show their row's text.
QString ShownText(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    return QString();
}

bool ShowsRowText(ControlKind kind) {
    switch (kind) {
        case ControlKind::kPushButton:
        case ControlKind::kDefaultPushButton:
        case ControlKind::kTextLeft:
        case ControlKind::kTextCentre:
        case ControlKind::kTextRight:
        case ControlKind::kGroupBox:
        case ControlKind::kCheckBox:
            return true;
        default:
            return false;
    }
}

// The frame a style asks for: sunken panel, thin box, or none.
bool FrameMatches(const QFrame& frame, unsigned style) {
    if (style & kSunkenEdge) {
        return frame.frameShape() == QFrame::Panel && frame.frameShadow() == QFrame::Sunken;
    }
    if (style & kThinBorder) {
        return frame.frameShape() == QFrame::Box;
    }
    return frame.frameShape() == QFrame::NoFrame;
}

Qt::Alignment TextAlignment(const ControlTemplate& row) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (row.kind == ControlKind::kTextCentre) {
        horizontal = Qt::AlignHCenter;
    } else if (row.kind == ControlKind::kTextRight) {
        horizontal = Qt::AlignRight;
    }
    return horizontal | ((row.style & kCentreVertically) ? Qt::AlignVCenter : Qt::AlignTop);
}

// Whether `control` is the widget its row's kind makes, with what the row's
// style flags and items ask for.
bool BuiltAsItsKind(const ControlTemplate& row, const QWidget* control) {
    const bool readOnly = row.style & kReadOnly;
    switch (row.kind) {
        case ControlKind::kPushButton:
        case ControlKind::kDefaultPushButton:
            return qobject_cast<const QPushButton*>(control) != nullptr;
        case ControlKind::kEdit: {
            const auto* edit = qobject_cast<const QLineEdit*>(control);
            return edit != nullptr && edit->isReadOnly() == readOnly;
        }
        case ControlKind::kMultiLineEdit: {
            const auto* box = qobject_cast<const QPlainTextEdit*>(control);
            return box != nullptr && box->isReadOnly() == readOnly &&
                   box->lineWrapMode() == QPlainTextEdit::NoWrap;
        }
        case ControlKind::kTextLeft:
        case ControlKind::kTextCentre:
        case ControlKind::kTextRight: {
            const auto* label = qobject_cast<const QLabel*>(control);
            return label != nullptr && label->alignment() == TextAlignment(row) &&
                   FrameMatches(*label, row.style);
        }
        case ControlKind::kGroupBox:
            return qobject_cast<const QGroupBox*>(control) != nullptr;
        case ControlKind::kProgressBar:
            return qobject_cast<const QProgressBar*>(control) != nullptr;
        case ControlKind::kDropDownList: {
            const auto* list = qobject_cast<const QComboBox*>(control);
            if (list == nullptr || list->isEditable() || list->currentIndex() != -1) {
                return false;
            }
            QStringList items;
            for (int i = 0; i < list->count(); ++i) {
                items << list->itemText(i);
            }
            return items == QString::fromUtf8(row.text).split(QLatin1Char('\n'));
        }
        case ControlKind::kSlider: {
            const auto* slider = qobject_cast<const QSlider*>(control);
            if (slider == nullptr || slider->orientation() != Qt::Horizontal) {
                return false;
            }
            return (row.style & kTickEveryStep) ? slider->tickPosition() == QSlider::TicksBelow &&
                                                      slider->tickInterval() == 1
                                                : slider->tickPosition() == QSlider::NoTicks;
        }
        case ControlKind::kCheckBox:
            return qobject_cast<const QCheckBox*>(control) != nullptr;
        case ControlKind::kIcon: {
            const auto* icon = qobject_cast<const QLabel*>(control);
            return icon != nullptr && !icon->pixmap().isNull();
        }
        case ControlKind::kAnimation: {
            const auto* clip = qobject_cast<const CClipPlayer*>(control);
            return clip != nullptr && FrameMatches(*clip, row.style);
        }
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(const DialogTemplate*)

class DialogTemplatesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }
    void everyControlStandsAsItsRowSays_data();
    void everyControlStandsAsItsRowSays();

private:
    QTemporaryDir settings_;
};

void DialogTemplatesTest::everyControlStandsAsItsRowSays_data() {
    QTest::addColumn<const DialogTemplate*>("dialogTemplate");
    for (const DialogTemplate* dialogTemplate : AllDialogTemplates()) {
        QTest::newRow(QStringLiteral("%1 %2")
                          .arg(dialogTemplate->number)
                          .arg(QString::fromUtf8(dialogTemplate->caption))
                          .toUtf8()
                          .constData())
            << dialogTemplate;
    }
}

void DialogTemplatesTest::everyControlStandsAsItsRowSays() {
    QFETCH(const DialogTemplate*, dialogTemplate);
    CTemplateDlg dialog(*dialogTemplate);
    dialog.ShowModeless();
    const DialogBaseUnits& base = dialog.BaseUnits();
    QCOMPARE(dialog.TemplateNumber(), dialogTemplate->number);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8(dialogTemplate->caption));
    QCOMPARE(dialog.size(),
             DialogUnitsToPixels(0, 0, dialogTemplate->width, dialogTemplate->height, base).size());

    // The builder makes one child per row, in the table's order.
    const QList<QWidget*> built = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(built.size(), qsizetype(dialogTemplate->controls.size()));
    QList<QWidget*> focusable;
    std::set<int> ids;
    for (qsizetype i = 0; i < built.size(); ++i) {
        const ControlTemplate& row = dialogTemplate->controls[size_t(i)];
        QWidget* control = built[i];
        const QByteArray where = QStringLiteral("row %1 (id %2, \"%3\")")
                                     .arg(i)
                                     .arg(row.id)
                                     .arg(QString::fromUtf8(row.text ? row.text : ""))
                                     .toUtf8();
        if (row.id != kNoControlId) {
            QVERIFY2(ids.insert(row.id).second, (where + " uses an id twice").constData());
            QVERIFY2(dialog.Control(row.id) == control, where.constData());
        }
        QVERIFY2(BuiltAsItsKind(row, control), (where + " is not built as its kind").constData());
        QVERIFY2(dialog.rect().contains(control->geometry()),
                 (where + " reaches outside the dialog").constData());
        const QRect place = DialogUnitsToPixels(row.x, row.y, row.w, row.h, base);
        switch (row.kind) {
            case ControlKind::kIcon:
            case ControlKind::kAnimation:  // its picture's size, at the row's corner
                QVERIFY2(control->pos() == place.topLeft(), where.constData());
                break;
            case ControlKind::kDropDownList:  // h is the opened list's height
                QVERIFY2(control->pos() == place.topLeft() && control->width() == place.width(),
                         where.constData());
                break;
            default:
                QVERIFY2(control->geometry() == place, where.constData());
        }
        if (ShowsRowText(row.kind)) {
            QVERIFY2(ShownText(control) == QString::fromUtf8(row.text), where.constData());
        }
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            QVERIFY2(button->isDefault() == (row.kind == ControlKind::kDefaultPushButton),
                     where.constData());
        }
        QVERIFY2(control->isEnabled() == !(row.style & kDisabled), where.constData());
        if (control->focusPolicy() & Qt::TabFocus) {
            focusable << control;
        }
    }

    // Nothing hides part of another control; only group boxes frame others.
    // Borders may share a dialog unit: the band rows of "Remez FIR" were
    // placed by hand, some 13 units apart with edits 14 units high.
    const QSize sharedBorder(HorizontalUnitsToPixels(1, base), VerticalUnitsToPixels(1, base));
    for (qsizetype i = 0; i < built.size(); ++i) {
        for (qsizetype j = i + 1; j < built.size(); ++j) {
            const bool frames =
                dialogTemplate->controls[size_t(i)].kind == ControlKind::kGroupBox ||
                dialogTemplate->controls[size_t(j)].kind == ControlKind::kGroupBox;
            const QRect shared = built[i]->geometry().intersected(built[j]->geometry());
            const bool hides =
                shared.width() > sharedBorder.width() && shared.height() > sharedBorder.height();
            QVERIFY2(frames || !hides,
                     qPrintable(QStringLiteral("rows %1 and %2 overlap").arg(i).arg(j)));
        }
    }

    // Tab goes through the controls that take the focus in the table's order.
    QList<QWidget*> tabOrder;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (focusable.contains(w)) {
            tabOrder << w;
        }
    }
    QCOMPARE(tabOrder, focusable);
    dialog.Finish(kIdOk);
}

TAPFORGE_WIDGET_TEST_MAIN(DialogTemplatesTest)
#include "dialog_templates_test.moc"

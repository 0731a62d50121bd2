// Builds every template of the program and checks each control against its
// row: place in pixels, text, default button, enabled state, tab order. The
// conversion from dialog units is checked against measured figures in
// ui/tests/dialog_builder_test.cpp; here it only maps rows to pixels.
#include "app/dialog_templates.h"

#include "ui/dialog_units.h"
#include "ui/template_dlg.h"
#include "ui/tests/widget_test_support.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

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
    for (qsizetype i = 0; i < built.size(); ++i) {
        const ControlTemplate& row = dialogTemplate->controls[size_t(i)];
        QWidget* control = built[i];
        const QByteArray where = QStringLiteral("row %1 (id %2, \"%3\")")
                                     .arg(i)
                                     .arg(row.id)
                                     .arg(QString::fromUtf8(row.text ? row.text : ""))
                                     .toUtf8();
        if (row.id != kNoControlId) {
            QVERIFY2(dialog.Control(row.id) == control, where.constData());
        }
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

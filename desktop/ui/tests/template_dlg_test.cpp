/*
 * Exercises CTemplateDlg through small subclasses that record what reaches their handlers: finding
 * controls by id, data exchange, the ways a dialog ends, a child run from its parent, and F1 help.
 * DoModal blocks, so each test that runs a dialog first queues a timer that acts as the user and
 * then ends the dialog. The result of DoModal is the id the dialog was finished with, and the
 * members are compared after it returns.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include "testing/widget_test_support.h"
#include "ui/clip_player.h"
#include "ui/help_viewer.h"
#include "ui/template_dlg.h"
#include "ui/tests/sample_dialogs.h"

namespace {

// A dialog without buttons whose one member is the text of its text box.
class ViewerDlg : public CTemplateDlg {
public:
    ViewerDlg() : CTemplateDlg(kViewerDialog) {}
    QString text;

protected:
    // One declaration serves both directions: it fills the box from the member when the dialog
    // starts and reads the box back on OK.
    void DoDataExchange(DataExchange& exchange) override { exchange.Text(kTextBoxId, text); }
};

// Counts what reaches the handlers.
class SampleDlg : public CTemplateDlg {
public:
    explicit SampleDlg(int helpContext = kApplicationHelpContext) : CTemplateDlg(kSampleDialog) {
        // The context is set only when it differs from the application's, so the default row tests
        // what the base class does by itself.
        if (helpContext != kApplicationHelpContext) {
            SetHelpContext(helpContext);
        }
    }
    QList<int> clicked;
    bool refuseCancel = false;

protected:
    void OnClicked(int id) override { clicked.append(id); }
    // The base class ends the dialog here; not calling it is how a dialog refuses to be cancelled.
    void OnCancel() override {
        if (!refuseCancel) {
            CTemplateDlg::OnCancel();
        }
    }
};

}  // namespace

class TemplateDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }

    void controlsAreFoundById();
    void firstControlTakesTheFocus();
    void keysAndCloseBoxEndTheDialog_data();
    void keysAndCloseBoxEndTheDialog();
    void otherButtonsReachTheirHandler();
    void exchangeWritesAreNotReportedAsChanges();
    void dialogWithoutButtonsTakesEnterAsOk();
    void childRunLeavesTheParentsRunGoing();
    void f1OpensTheDialogsHelpContext_data();
    void f1OpensTheDialogsHelpContext();

private:
    QTemporaryDir settings_;
};

void TemplateDlgTest::controlsAreFoundById() {
    SampleDlg dialog;
    QCOMPARE(dialog.TemplateNumber(), 500);
    QCOMPARE(dialog.Button(kIdOk)->text(), QStringLiteral("OK"));
    QVERIFY(dialog.Edit(kEditId) != nullptr);
    QVERIFY(dialog.Slider(kSliderId) != nullptr);
    QVERIFY(dialog.List(kListId) != nullptr);
    QVERIFY(dialog.CheckBox(kCheckId) != nullptr);
    QVERIFY(dialog.Clip(kClipId) != nullptr);
    QCOMPARE(dialog.ControlText(kValueId), QStringLiteral("7"));
    dialog.SetControlText(kValueId, QStringLiteral("F"));
    QCOMPARE(dialog.Label(kValueId)->text(), QStringLiteral("F"));
    dialog.EnableControl(kEditId, false);
    QVERIFY(!dialog.Edit(kEditId)->isEnabled());
    // A slider range moves the position inside it; the page step is a fifth.
    dialog.SetSliderRange(kSliderId, 3, 512);
    QCOMPARE(dialog.SliderPosition(kSliderId), 3);
    // The span is 512 - 3 = 509, and a fifth of it in whole numbers is 101.
    QCOMPARE(dialog.Slider(kSliderId)->pageStep(), 101);
    // Nothing has been chosen yet, which is reported as -1 rather than as the first entry.
    QCOMPARE(dialog.ListSelection(kListId), -1);
    // Unknown ids and the wrong kind give null.
    QCOMPARE(dialog.Control(kNoControlId), nullptr);
    QCOMPARE(dialog.Control(999), nullptr);
    // The id exists but belongs to a push button, so asking for an edit field gives null.
    QCOMPARE(dialog.Edit(kIdOk), nullptr);
}

void TemplateDlgTest::firstControlTakesTheFocus() {
    SampleDlg dialog;
    // Giving the dialog as context ties the callback to its lifetime: if the dialog is destroyed
    // first, the callback is dropped.
    QTimer::singleShot(0, &dialog, [&] {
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
            // The key goes to the edit field, not to the button, so it has to find its way to the
            // default button.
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
        // The result need not be OK or Cancel; the id passed here is what DoModal returns.
        dialog.Finish(kMoreId);
    });
    QCOMPARE(dialog.DoModal(), kMoreId);
    // Escape went to OnCancel alone, so neither the handler nor the signal counts it as a click.
    QCOMPARE(dialog.clicked, QList<int>{kMoreId});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), kMoreId);
}

// Data exchange towards the controls and slider ranges must not wake the
// handlers; the user's (or the code's own) changes must.
class CountingDlg : public SampleDlg {
public:
    int position = 5;
    int index = 1;
    double value = 0.5;
    QList<int> notified;

protected:
    // The order of the calls does not matter to the test; each ties one member to one control by
    // its id.
    void DoDataExchange(DataExchange& exchange) override {
        exchange.SliderPosition(kSliderId, position);
        exchange.ListIndex(kListId, index);
        exchange.Number(kEditId, value);
    }
    void OnSliderMoved(int id) override { notified.append(id); }
    void OnSelectionChanged(int id) override { notified.append(id); }
    void OnTextChanged(int id) override { notified.append(id); }
};

void TemplateDlgTest::exchangeWritesAreNotReportedAsChanges() {
    CountingDlg dialog;
    dialog.SetSliderRange(kSliderId, 20, 30);  // moves the position from 0 to 20
    // Copies the members into the controls without running the dialog.
    dialog.WriteControls();
    QCOMPARE(dialog.notified, QList<int>{});
    QTest::keyClick(dialog.Slider(kSliderId), Qt::Key_Right);
    // The exchange left the list at index 1. A combo box reports only a real change, so the new
    // index has to be a different one.
    dialog.List(kListId)->setCurrentIndex(2);
    // A single character, because each typed one changes the text and would be reported again.
    QTest::keyClicks(dialog.Edit(kEditId), "1");
    // One entry for each change, in the order made, with nothing left over from the range or the
    // exchange.
    QCOMPARE(dialog.notified, (QList<int>{kSliderId, kListId, kEditId}));
}

void TemplateDlgTest::dialogWithoutButtonsTakesEnterAsOk() {
    ViewerDlg dialog;
    QPlainTextEdit* box = dialog.TextBox(kTextBoxId);
    dialog.text = QStringLiteral("; report\n1.5E-01");
    QTimer::singleShot(0, &dialog, [&] {
        // By the time the callback runs, DoModal has already copied the member into the box.
        QCOMPARE(box->toPlainText(), dialog.text);
        // Emptied so that the text found after the run can only have come from the box.
        dialog.text.clear();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(dialog.DoModal(), kIdOk);
    // OK read the text box back into the member.
    QCOMPARE(dialog.text, QStringLiteral("; report\n1.5E-01"));
}

// A dialog hidden while its child runs must still be running modally when the
// child closes: only its own Finish ends it.
void TemplateDlgTest::childRunLeavesTheParentsRunGoing() {
    // Two runs are nested here: the parent's callback starts the child, and a second timer closes
    // the child from within the child's own loop.
    SampleDlg parent;
    bool parentHiddenDuringChild = false;
    bool parentBackAfterChild = false;
    QTimer::singleShot(0, &parent, [&] {
        const QPoint place = parent.pos();
        ViewerDlg child;
        QTimer::singleShot(0, &child, [&] {
            parentHiddenDuringChild = !parent.isVisible();
            child.close();
        });
        QCOMPARE(parent.RunChildModal(child), kIdCancel);
        // The parent was hidden and shown again, and must return to where it stood.
        QCOMPARE(parent.pos(), place);
        // A later event, handed out by the parent's own loop, ends it: had the
        // child's run ended that loop, this would never come.
        QTimer::singleShot(0, &parent, [&] {
            parentBackAfterChild = parent.isVisible();
            parent.Finish(kMoreId);
        });
    });
    // The result is the id from the parent's own Finish, not the child's cancel.
    QCOMPARE(parent.DoModal(), kMoreId);
    QVERIFY(parentHiddenDuringChild);
    QVERIFY(parentBackAfterChild);
}

void TemplateDlgTest::f1OpensTheDialogsHelpContext_data() {
    QTest::addColumn<int>("declared");
    QTest::newRow("no context of its own: the application's") << kApplicationHelpContext;
    QTest::newRow("a context of its own") << 4;
}

void TemplateDlgTest::f1OpensTheDialogsHelpContext() {
    QFETCH(int, declared);
    SampleDlg dialog(declared);
    QCOMPARE(dialog.HelpContext(), declared);
    // Set up before the dialog runs, so that F1 is recorded and no help is opened.
    HelpRequestRecorder recorder;
    QTimer::singleShot(0, &dialog, [&] {
        // Key handling depends on the active window, and activation may arrive later than the
        // first event.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The focus may be anywhere in the dialog.
        dialog.Edit(kEditId)->setFocus();
        QTest::keyClick(dialog.Edit(kEditId), Qt::Key_F1);
        QTest::keyClick(dialog.Slider(kSliderId), Qt::Key_F1);
        dialog.Finish(kIdOk);
    });
    dialog.DoModal();
    // Two presses from two different controls give two requests, both with the dialog's context.
    QCOMPARE(recorder.Contexts(), (std::vector<int>{declared, declared}));
}

TAPFORGE_WIDGET_TEST_MAIN(TemplateDlgTest)
#include "template_dlg_test.moc"

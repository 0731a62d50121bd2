/*
 * Drives the launcher dialog with simulated clicks, keys and a context menu event, and checks what
 * it opens and how it behaves meanwhile. Modal dialogs and menus hold up the code that opens them,
 * so each such test first queues an action on a timer, then triggers the opening, and afterwards
 * checks what the action recorded in local variables. One application object, and with it one
 * design session, serves all the tests.
 */
#include "app/main_dlg.h"

#include "app/about_dlg.h"
#include "app/designer_app.h"
#include "app/settings_dialog_template.h"
#include "app/settings_dlg.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/window_dialog_template.h"
#include "settings/tests/temporary_settings.h"
#include "testing/widget_test_support.h"
#include "ui/help_viewer.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs `action` on the modal dialog that opens next, once it is on the screen.
void WhenModalOpens(std::function<void(QWidget*)> action) {
    // The zero timer fires only when an event loop runs, which is normally the modal dialog's own,
    // so this must be called before the click or key that opens the dialog. If no modal appears,
    // QTRY_VERIFY returns from the lambda alone: the action is skipped and the caller's own checks
    // have to notice.
    QTimer::singleShot(0, [action] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        action(QApplication::activeModalWidget());
    });
}

}  // namespace

class MainDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The temporary settings come first so that they are in place when the application object
        // is constructed. The members are declared in the same order, so destruction runs the
        // other way and the application goes first.
        settings_ = std::make_unique<TemporarySettings>();
        app_ = std::make_unique<CDesignerApp>();
    }

    void showsTheApplicationIcon();
    void hiddenWhileADialogRuns_data();
    void hiddenWhileADialogRuns();
    void dialogsStartFromTheApplicationsSession_data();
    void dialogsStartFromTheApplicationsSession();
    void helpButtonAndF1OpenContext100();
    void contextMenuOpensAbout();

private:
    std::unique_ptr<TemporarySettings> settings_;
    std::unique_ptr<CDesignerApp> app_;
};

// Layout, texts, tab order and the ways out come from the template
// (dialog_templates_test, dialog_ways_out_test); what the launcher adds is its icon.
void MainDlgTest::showsTheApplicationIcon() {
    CMainDlg dialog(*app_);
    dialog.ShowModeless();
    QVERIFY(!dialog.windowIcon().isNull());
    dialog.Finish(1);
}

void MainDlgTest::hiddenWhileADialogRuns_data() {
    QTest::addColumn<int>("buttonId");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("closingButtonId");  // -1: the close box
    QTest::newRow("Settings closed with OK") << 1065 << "Settings" << 1;
    QTest::newRow("Settings closed with the close box") << 1065 << "Settings" << -1;
    QTest::newRow("Remez FIR closed with Cancel") << 1000 << "Remez FIR" << 2;
    QTest::newRow("Window FIR closed with the close box") << 1001 << "Window FIR" << -1;
}

void MainDlgTest::hiddenWhileADialogRuns() {
    QFETCH(int, buttonId);
    QFETCH(QString, caption);
    QFETCH(int, closingButtonId);
    CMainDlg dialog(*app_);
    dialog.ShowModeless();
    const QPoint place = dialog.pos();

    // Both start with values that fail the checks below, so an action that never ran cannot pass
    // for a hidden launcher.
    QString opened;
    bool launcherVisibleMeanwhile = true;
    WhenModalOpens([&](QWidget* modal) {
        auto* child = qobject_cast<CTemplateDlg*>(modal);
        if (child == nullptr) {
            return;
        }
        opened = child->windowTitle();
        launcherVisibleMeanwhile = dialog.isVisible();
        if (closingButtonId == -1) {
            child->close();
        } else {
            QTest::mouseClick(child->Button(closingButtonId), Qt::LeftButton);
        }
    });
    // The action holds references to this function's locals, and the checks read them straight
    // afterwards, so the modal dialog has to open and close within this click.
    QTest::mouseClick(dialog.Button(buttonId), Qt::LeftButton);

    QCOMPARE(opened, caption);
    QVERIFY(!launcherVisibleMeanwhile);
    QVERIFY(dialog.isVisible());
    // Hiding and showing a window again can let the window system place it anew, so the position
    // is compared as well as the visibility.
    QCOMPARE(dialog.pos(), place);
}

// What one dialog left in the run's session is what the next one the launcher
// opens starts from: the remembered specifications and the log file path.
void MainDlgTest::dialogsStartFromTheApplicationsSession_data() {
    QTest::addColumn<int>("buttonId");
    QTest::addColumn<int>("controlId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Remez FIR: its remembered length") << 1000 << kRemezFilterLengthSliderId << "77";
    QTest::newRow("Window FIR: its remembered length")
        << 1001 << kWindowFilterLengthSliderId << "41";
    QTest::newRow("Settings: the log file path")
        << 1065 << kSettingsLogPathTextId << "/data/designs/log.txt";
}

void MainDlgTest::dialogsStartFromTheApplicationsSession() {
    QFETCH(int, buttonId);
    QFETCH(int, controlId);
    QFETCH(QString, expected);
    DesignSession& session = app_->Session();
    // Two different lengths, so a dialog that picked up the other one's specification would show
    // 41 where 77 is expected, or the reverse. The values stay in the shared session after this
    // test.
    session.RememberedSpec<RemezSpec>().filterLength = 77;
    session.RememberedSpec<WindowSpec>().filterLength = 41;
    session.logFilePath = QStringLiteral("/data/designs/log.txt");
    CMainDlg dialog(*app_);
    dialog.ShowModeless();
    QString shown;
    WhenModalOpens([&](QWidget* modal) {
        auto* child = qobject_cast<CTemplateDlg*>(modal);
        if (child == nullptr) {
            return;
        }
        // The log path is read as text and the lengths as slider positions. Turning the number
        // into a string, 77 into "77", lets one expected column serve all the rows.
        shown = controlId == kSettingsLogPathTextId
                    ? child->ControlText(controlId)
                    : QString::number(child->SliderPosition(controlId));
        child->close();
    });
    QTest::mouseClick(dialog.Button(buttonId), Qt::LeftButton);
    QCOMPARE(shown, expected);
    dialog.Finish(1);
}

void MainDlgTest::helpButtonAndF1OpenContext100() {
    CMainDlg dialog(*app_);
    dialog.ShowModeless();
    // Key events go to the active window, so F1 is sent only after activation. The recorder is
    // created before the first request so that it catches both.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    HelpRequestRecorder recorder;
    QTest::mouseClick(dialog.Button(57670), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_F1);
    // One entry from the button and one from F1, so a request that was lost or sent twice fails
    // too.
    QCOMPARE(recorder.Contexts(), (std::vector<int>{100, 100}));
}

void MainDlgTest::contextMenuOpensAbout() {
    CMainDlg dialog(*app_);
    dialog.ShowModeless();

    QStringList entries;
    bool sawAbout = false;
    // Queued before the event is sent, since an open popup menu can keep sendEvent from returning
    // until it is closed.
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions()) {
            entries << action->text();
        }
        // Armed before Return is pressed, because that key triggers the entry and the dialog may
        // already be running when keyClick returns.
        WhenModalOpens([&](QWidget* modal) {
            sawAbout = qobject_cast<CAboutDlg*>(modal) != nullptr;
            modal->close();
        });
        menu->setActiveAction(menu->actions().constLast());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            dialog.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&dialog, &event);

    QCOMPARE(entries, QStringList{"&About Tapforge..."});
    // Retried, as the dialog may open only after the menu has closed and sendEvent has returned.
    QTRY_VERIFY(sawAbout);
}

TAPFORGE_WIDGET_TEST_MAIN(MainDlgTest)
#include "main_dlg_test.moc"

/*
 * Drives the launcher with simulated clicks and keys and checks what opens: Settings, help and the
 * About box. One settings folder and one application object serve the whole run, while each test
 * builds its own launcher. Settings, the context menu and the About box block the test body in
 * nested event loops, so the steps that inspect and close them are queued on a timer beforehand.
 * Their findings come back through locals captured by reference.
 */
#include "app/main_dlg.h"

#include "app/about_dlg.h"
#include "app/designer_app.h"
#include "app/settings_dlg.h"
#include "app/tests/temporary_settings.h"
#include "ui/help_viewer.h"
#include "ui/tests/widget_test_support.h"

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
    // The timer fires after this function has returned, so the lambda keeps its own copy of
    // action. Whatever action captured by reference must still be alive then.
    QTimer::singleShot(0, [action] {
        // Keeps the event loop turning until a modal dialog is up. On a timeout the macro fails
        // the test and leaves the lambda, so action never gets a null widget.
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        action(QApplication::activeModalWidget());
    });
}

}  // namespace

class MainDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        settings_ = std::make_unique<TemporarySettings>();
        app_ = std::make_unique<CDesignerApp>();
    }

    void designButtonsWaitForTheirDialogs();
    void hiddenWhileSettingsRuns_data();
    void hiddenWhileSettingsRuns();
    void helpButtonAndF1OpenContext100();
    void contextMenuOpensAbout();

private:
    std::unique_ptr<TemporarySettings> settings_;
    std::unique_ptr<CDesignerApp> app_;
};

// Layout, texts and tab order come from the template (dialog_templates_test);
// what the launcher adds is its icon, and no design dialog exists yet: its
// button is there but cannot be pressed.
void MainDlgTest::designButtonsWaitForTheirDialogs() {
    CMainDlg dialog;
    dialog.ShowModeless();
    QVERIFY(!dialog.windowIcon().isNull());
    // 1065 is the button that opens Settings; 1000 and 1001 are the two design buttons that
    // OnInitDialog disables.
    QVERIFY(dialog.Button(1065)->isEnabled());
    QVERIFY(!dialog.Button(1000)->isEnabled());
    QVERIFY(!dialog.Button(1001)->isEnabled());
    dialog.Finish(1);
}

void MainDlgTest::hiddenWhileSettingsRuns_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Settings closed with OK") << false;
    QTest::newRow("Settings closed with the close box") << true;
}

void MainDlgTest::hiddenWhileSettingsRuns() {
    QFETCH(bool, byCloseBox);
    CMainDlg dialog;
    dialog.ShowModeless();
    const QPoint place = dialog.pos();

    bool sawSettings = false;
    // Starts as true so that the test fails if the queued action never runs.
    bool launcherVisibleMeanwhile = true;
    WhenModalOpens([&](QWidget* modal) {
        auto* settings = qobject_cast<CSettingsDlg*>(modal);
        sawSettings = settings != nullptr;
        launcherVisibleMeanwhile = dialog.isVisible();
        if (settings == nullptr) {
            return;
        }
        if (byCloseBox) {
            settings->close();
        } else {
            QTest::mouseClick(settings->Button(1), Qt::LeftButton);
        }
    });
    // Comes back only after Settings has been closed by the action queued above, so the checks
    // below see the launcher restored.
    QTest::mouseClick(dialog.Button(1065), Qt::LeftButton);

    QVERIFY(sawSettings);
    QVERIFY(!launcherVisibleMeanwhile);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.pos(), place);
}

void MainDlgTest::helpButtonAndF1OpenContext100() {
    CMainDlg dialog;
    dialog.ShowModeless();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    HelpRequestRecorder recorder;
    QTest::mouseClick(dialog.Button(57670), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_F1);
    // One entry from the button and one from F1, both for the launcher's context.
    QCOMPARE(recorder.Contexts(), (std::vector<int>{100, 100}));
}

void MainDlgTest::contextMenuOpensAbout() {
    CMainDlg dialog;
    dialog.ShowModeless();

    QStringList entries;
    bool sawAbout = false;
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions()) {
            entries << action->text();
        }
        // Queued before the entry is chosen, because the About box then runs a modal loop of its
        // own and needs something waiting to close it.
        WhenModalOpens([&](QWidget* modal) {
            sawAbout = qobject_cast<CAboutDlg*>(modal) != nullptr;
            modal->close();
        });
        // Return triggers the active entry. The menu holds just one, as the comparison of entries
        // below confirms, so the last is the About entry.
        menu->setActiveAction(menu->actions().constLast());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            dialog.mapToGlobal(QPoint(10, 10)));
    // sendEvent delivers at once, so it returns only when the menu and the About box opened from
    // it are both closed.
    QApplication::sendEvent(&dialog, &event);

    QCOMPARE(entries, QStringList{"&About Tapforge..."});
    QTRY_VERIFY(sawAbout);
}

TAPFORGE_WIDGET_TEST_MAIN(MainDlgTest)
#include "main_dlg_test.moc"

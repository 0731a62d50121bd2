/*
 * Runs CDesignerApp::InitInstance for real and acts on the launcher from inside it. That call
 * blocks until the launcher ends, so each test queues its clicks beforehand with zero-delay
 * timers, which fire once the modal run hands out events. One settings store serves the whole
 * class and is emptied before each test, so a path stored by one does not reach the next.
 */
#include "app/designer_app.h"

#include "app/main_dlg.h"
#include "app/settings_dlg.h"
#include "settings/settings_store.h"
#include "settings/tests/temporary_settings.h"
#include "testing/widget_test_support.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

class DesignerAppTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { settings_ = std::make_unique<TemporarySettings>(); }
    void init() { settings_->Clear(); }

    void startUpReadsTheLogPathAndRunsTheLauncher_data();
    void startUpReadsTheLogPathAndRunsTheLauncher();
    void closingADialogOfTheLauncherDoesNotEndTheProgram();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void DesignerAppTest::startUpReadsTheLogPathAndRunsTheLauncher_data() {
    QTest::addColumn<QString>("stored");  // empty: nothing stored
    QTest::addColumn<QString>("expected");
    QTest::newRow("no settings at all") << QString() << "FIRDesignLog.txt";
    QTest::newRow("a chosen path") << "/data/designs/log.txt"
                                   << "/data/designs/log.txt";
}

void DesignerAppTest::startUpReadsTheLogPathAndRunsTheLauncher() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    if (!stored.isEmpty()) {
        QCOMPARE(WriteSetting(kLogFileNameSetting, stored), SettingWriteResult::Written);
    }
    CDesignerApp app;
    QString pathWhileRunning;
    bool launcherShown = false;
    // The lambda only records what it sees and presses Quit, without which InitInstance would not
    // return; the checks follow once it has.
    QTimer::singleShot(0, [&] {
        auto* launcher = qobject_cast<CMainDlg*>(QApplication::activeModalWidget());
        launcherShown = launcher != nullptr && launcher->isVisible();
        pathWhileRunning = app.LogFilePath();
        if (launcher != nullptr) {
            QTest::mouseClick(launcher->Button(1), Qt::LeftButton);
        }
    });
    QCOMPARE(app.InitInstance(), false);
    QVERIFY(launcherShown);
    QCOMPARE(pathWhileRunning, expected);
}

void DesignerAppTest::closingADialogOfTheLauncherDoesNotEndTheProgram() {
    CDesignerApp app;
    bool quitPressedOnTheLauncher = false;
    QTimer::singleShot(0, [&] {
        auto* launcher = qobject_cast<CMainDlg*>(QApplication::activeModalWidget());
        QVERIFY(launcher != nullptr);
        // Queued before the Settings button is pressed, because that press returns only when the
        // Settings dialog has closed: this timer fires inside the dialog's own run and closes it.
        QTimer::singleShot(0, [] {
            auto* settings = qobject_cast<CSettingsDlg*>(QApplication::activeModalWidget());
            QVERIFY(settings != nullptr);
            settings->close();  // the only visible window goes
        });
        QTest::mouseClick(launcher->Button(1065), Qt::LeftButton);
        // Quit comes as a later event, which only the launcher's own run hands
        // out: had closing Settings ended that run, the program would be over.
        QTimer::singleShot(0, launcher, [&quitPressedOnTheLauncher, launcher] {
            quitPressedOnTheLauncher = launcher->isVisible();
            QTest::mouseClick(launcher->Button(1), Qt::LeftButton);
        });
    });
    // If Quit is never pressed, this ends the launcher after five seconds; the flag is then still
    // false, and the test fails instead of hanging.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    failsafe.callOnTimeout([] {
        if (auto* dialog = qobject_cast<CMainDlg*>(QApplication::activeModalWidget())) {
            dialog->Finish(1);
        }
    });
    failsafe.start(5000);
    app.InitInstance();
    QVERIFY(quitPressedOnTheLauncher);
}

TAPFORGE_WIDGET_TEST_MAIN(DesignerAppTest)
#include "designer_app_test.moc"

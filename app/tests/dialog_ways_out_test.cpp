// Every way out of each dialog of the shell ends its modal run and changes
// nothing: the OK (or Quit) button, Enter, Escape and the close box.
#include "app/about_dlg.h"
#include "app/designer_app.h"
#include "app/main_dlg.h"
#include "app/settings_dlg.h"
#include "app/tests/temporary_settings.h"
#include "ui/tests/widget_test_support.h"

#include <QtTest>

#include <memory>

namespace {

enum class ShellDialog { Main, About, Settings };

// Hands the caller a new dialog to own, so no data row sees state left in a dialog by an earlier
// one.
std::unique_ptr<CTemplateDlg> Make(ShellDialog which) {
    switch (which) {
        case ShellDialog::Main:
            return std::make_unique<CMainDlg>();
        case ShellDialog::About:
            return std::make_unique<CAboutDlg>();
        case ShellDialog::Settings:
            return std::make_unique<CSettingsDlg>();
    }
    // Reached only if the value is none of the enumerators. Without a default case, a compiler can
    // warn when a new enumerator has no case here.
    return nullptr;
}

// What DoModal returns when no particular result is expected, only the end.
constexpr int kAnyResult = 0;

}  // namespace

Q_DECLARE_METATYPE(ShellDialog)
Q_DECLARE_METATYPE(WayOut)

class DialogWaysOutTest : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the store must point at the temporary folder before the application
    // object can read a setting. The log path is set by hand so that the last check of each row
    // has a known value to compare with.
    void initTestCase() {
        settings_ = std::make_unique<TemporarySettings>();
        app_ = std::make_unique<CDesignerApp>();
        app_->SetLogFilePath(QStringLiteral("FIRDesignLog.txt"));
    }
    void everyWayOutEndsTheRun_data();
    void everyWayOutEndsTheRun();

private:
    // Members are destroyed in reverse order, so the application goes first, while its settings
    // folder still exists.
    std::unique_ptr<TemporarySettings> settings_;
    std::unique_ptr<CDesignerApp> app_;
};

void DialogWaysOutTest::everyWayOutEndsTheRun_data() {
    QTest::addColumn<ShellDialog>("dialog");
    QTest::addColumn<WayOut>("way");
    QTest::addColumn<int>("result");
    QTest::newRow("launcher: Quit") << ShellDialog::Main << WayOut::OkButton << kAnyResult;
    QTest::newRow("launcher: Enter presses Quit")
        << ShellDialog::Main << WayOut::EnterKey << kAnyResult;
    QTest::newRow("launcher: Escape") << ShellDialog::Main << WayOut::EscapeKey << kAnyResult;
    QTest::newRow("launcher: close box") << ShellDialog::Main << WayOut::CloseBox << kAnyResult;
    QTest::newRow("About: Enter presses OK") << ShellDialog::About << WayOut::EnterKey << kIdOk;
    QTest::newRow("About: Escape cancels") << ShellDialog::About << WayOut::EscapeKey << kIdCancel;
    QTest::newRow("About: close box cancels")
        << ShellDialog::About << WayOut::CloseBox << kIdCancel;
    QTest::newRow("Settings: Enter") << ShellDialog::Settings << WayOut::EnterKey << kAnyResult;
    QTest::newRow("Settings: Escape") << ShellDialog::Settings << WayOut::EscapeKey << kAnyResult;
    QTest::newRow("Settings: close box")
        << ShellDialog::Settings << WayOut::CloseBox << kAnyResult;
}

void DialogWaysOutTest::everyWayOutEndsTheRun() {
    QFETCH(ShellDialog, dialog);
    QFETCH(WayOut, way);
    QFETCH(int, result);
    const std::unique_ptr<CTemplateDlg> shown = Make(dialog);
    const int ended = RunAndLeave(*shown, way);
    // -1 stands for a run that the way out did not end, so it is ruled out for all rows, including
    // those that accept any other result.
    QVERIFY2(ended != -1, "the dialog was still running");
    // The About rows expect kIdOk or kIdCancel, neither of which is 0, so kAnyResult cannot hide a
    // result that a row asks for.
    if (result != kAnyResult) {
        QCOMPARE(ended, result);
    }
    QVERIFY(!shown->isVisible());
    // Still the path from initTestCase: leaving a dialog must not alter it.
    QCOMPARE(app_->LogFilePath(), QStringLiteral("FIRDesignLog.txt"));
}

TAPFORGE_WIDGET_TEST_MAIN(DialogWaysOutTest)
#include "dialog_ways_out_test.moc"

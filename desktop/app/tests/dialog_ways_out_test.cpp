// Every way out of each modal dialog ends its modal run, leaves no window of
// its own behind (the display's plot window goes with it) and changes
// nothing: the OK (or Quit) and Cancel buttons, Enter, Escape and the close
// box. In the design dialogs Enter presses Design, so it is no way out there.
#include "app/about_dlg.h"
#include "app/design_host.h"
#include "app/designer_app.h"
#include "app/main_dlg.h"
#include "app/settings_dlg.h"
#include "dialogs/remez_dlg.h"
#include "dialogs/window_dlg.h"
#include "display/lumen_dlg.h"
#include "settings/tests/temporary_settings.h"
#include "testing/widget_test_support.h"

#include <QtTest>

#include <array>
#include <memory>

namespace {

// Selects the dialog a data row runs; each value has its own case in Make.
enum class ModalDialog { Main, About, Settings, Remez, Window, Display };

// What the display dialog shows: a few points, as after a short design.
const std::array<double, 16> kDisplayedRe{1.0, 0.5, 0.25};
// Stays as long as kDisplayedRe, because Make passes one count, taken from kDisplayedRe, for both
// arrays. Here that is 16 points: three given values and 13 zeros in the real part, 16 zeros in
// this one.
const std::array<double, 16> kDisplayedIm{};

// The dialogs of the design kinds get `remezHost` and `windowHost`, which must
// outlive them; all of them the session of `app`.
std::unique_ptr<CTemplateDlg> Make(ModalDialog which, CDesignerApp& app, CAppDesignHost& remezHost,
                                   CAppDesignHost& windowHost) {
    switch (which) {
        case ModalDialog::Main:
            return std::make_unique<CMainDlg>(app);
        case ModalDialog::About:
            return std::make_unique<CAboutDlg>();
        case ModalDialog::Settings:
            return std::make_unique<CSettingsDlg>(app.Session());
        case ModalDialog::Remez:
            return std::make_unique<CRemezDlg>(remezHost);
        case ModalDialog::Window:
            return std::make_unique<CWindowDlg>(windowHost);
        case ModalDialog::Display: {
            auto display = std::make_unique<CLumenDlg>(app.Session());
            display->SetData(kDisplayedRe.data(), kDisplayedIm.data(), int(kDisplayedRe.size()));
            return display;
        }
    }
    return nullptr;
}

// The top-level windows on the screen.
int VisibleWindowCount() {
    // Qt also lists top-level widgets that are hidden, such as a dialog built but not yet shown,
    // so only visible ones count.
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        count += window->isVisible() ? 1 : 0;
    }
    return count;
}

// What DoModal returns when no particular result is expected, only the end.
constexpr int kAnyResult = 0;

}  // namespace

// QTest stores column values by their meta-type. These declarations must stand at global scope,
// after the enums they name.
Q_DECLARE_METATYPE(ModalDialog)
Q_DECLARE_METATYPE(WayOut)

class DialogWaysOutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        settings_ = std::make_unique<TemporarySettings>();
        app_ = std::make_unique<CDesignerApp>();
        app_->SetLogFilePath(QStringLiteral("FIRDesignLog.txt"));
        remezHost_ = std::make_unique<CAppDesignHost>(app_->Session(), kRemezFilterFileSetting);
        windowHost_ = std::make_unique<CAppDesignHost>(app_->Session(), kWindowFilterFileSetting);
    }
    void everyWayOutEndsTheRun_data();
    void everyWayOutEndsTheRun();

private:
    std::unique_ptr<TemporarySettings> settings_;
    std::unique_ptr<CDesignerApp> app_;
    std::unique_ptr<CAppDesignHost> remezHost_;
    std::unique_ptr<CAppDesignHost> windowHost_;
};

void DialogWaysOutTest::everyWayOutEndsTheRun_data() {
    QTest::addColumn<ModalDialog>("dialog");
    QTest::addColumn<WayOut>("way");
    QTest::addColumn<int>("result");
    QTest::newRow("launcher: Quit") << ModalDialog::Main << WayOut::OkButton << kAnyResult;
    QTest::newRow("launcher: Enter presses Quit")
        << ModalDialog::Main << WayOut::EnterKey << kAnyResult;
    QTest::newRow("launcher: Escape") << ModalDialog::Main << WayOut::EscapeKey << kAnyResult;
    QTest::newRow("launcher: close box") << ModalDialog::Main << WayOut::CloseBox << kAnyResult;
    QTest::newRow("About: Enter presses OK") << ModalDialog::About << WayOut::EnterKey << kIdOk;
    QTest::newRow("About: Escape cancels") << ModalDialog::About << WayOut::EscapeKey << kIdCancel;
    QTest::newRow("About: close box cancels")
        << ModalDialog::About << WayOut::CloseBox << kIdCancel;
    QTest::newRow("Settings: Enter") << ModalDialog::Settings << WayOut::EnterKey << kAnyResult;
    QTest::newRow("Settings: Escape") << ModalDialog::Settings << WayOut::EscapeKey << kAnyResult;
    QTest::newRow("Settings: close box") << ModalDialog::Settings << WayOut::CloseBox << kAnyResult;
    QTest::newRow("Remez FIR: Cancel") << ModalDialog::Remez << WayOut::CancelButton << kIdCancel;
    QTest::newRow("Remez FIR: Escape") << ModalDialog::Remez << WayOut::EscapeKey << kIdCancel;
    QTest::newRow("Remez FIR: close box") << ModalDialog::Remez << WayOut::CloseBox << kIdCancel;
    QTest::newRow("Window FIR: Cancel") << ModalDialog::Window << WayOut::CancelButton << kIdCancel;
    QTest::newRow("Window FIR: Escape") << ModalDialog::Window << WayOut::EscapeKey << kIdCancel;
    QTest::newRow("Window FIR: close box") << ModalDialog::Window << WayOut::CloseBox << kIdCancel;
    QTest::newRow("display: OK") << ModalDialog::Display << WayOut::OkButton << kIdOk;
    QTest::newRow("display: Enter presses OK") << ModalDialog::Display << WayOut::EnterKey << kIdOk;
    QTest::newRow("display: Cancel") << ModalDialog::Display << WayOut::CancelButton << kIdCancel;
    QTest::newRow("display: Escape cancels")
        << ModalDialog::Display << WayOut::EscapeKey << kIdCancel;
    QTest::newRow("display: close box cancels")
        << ModalDialog::Display << WayOut::CloseBox << kIdCancel;
}

void DialogWaysOutTest::everyWayOutEndsTheRun() {
    QFETCH(ModalDialog, dialog);
    QFETCH(WayOut, way);
    QFETCH(int, result);
    const std::unique_ptr<CTemplateDlg> shown = Make(dialog, *app_, *remezHost_, *windowHost_);
    const int windowsBefore = VisibleWindowCount();
    const int ended = RunAndLeave(*shown, way);
    QVERIFY2(ended != -1, "the dialog was still running");
    if (result != kAnyResult) {
        QCOMPARE(ended, result);
    }
    QVERIFY(!shown->isVisible());
    QCOMPARE(VisibleWindowCount(), windowsBefore);
    QCOMPARE(app_->LogFilePath(), QStringLiteral("FIRDesignLog.txt"));
}

TAPFORGE_WIDGET_TEST_MAIN(DialogWaysOutTest)
#include "dialog_ways_out_test.moc"

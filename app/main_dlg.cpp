/*
 * Runs the launcher window, which opens help and Settings from its buttons and the About box from
 * its context menu. Clicks arrive in OnClicked by control id; ids it does not know go on to
 * CTemplateDlg.
 */
#include "app/main_dlg.h"

#include "app/about_dlg.h"
#include "app/designer_app.h"
#include "app/settings_dlg.h"
#include "res/main_dialog_template.h"
#include "ui/app_icon.h"
#include "ui/help_viewer.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

CMainDlg::CMainDlg() : CTemplateDlg(kMainDialogTemplate) {
    setWindowIcon(ApplicationIcon());
}

CMainDlg::~CMainDlg() {
    CloseHelp();
}

bool CMainDlg::OnInitDialog() {
    // The design dialogs are not part of the program yet; their buttons stay
    // visible in their places but cannot be pressed.
    EnableControl(kMainRemezButtonId, false);
    EnableControl(kMainWindowButtonId, false);
    return CTemplateDlg::OnInitDialog();
}

void CMainDlg::OnClicked(int id) {
    switch (id) {
        case kMainHelpButtonId:
            CDesignerApp::Instance().WinHelp();
            break;
        case kMainSettingsButtonId: {
            CSettingsDlg settings;
            // Returns once Settings has ended. The launcher is hidden meanwhile and comes back at
            // the same place.
            RunChildModal(settings);
            break;
        }
        default:
            CTemplateDlg::OnClicked(id);
    }
}

void CMainDlg::ShowAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const QAction* about = menu.addAction(QString::fromUtf8(kAboutMenuText));
    // exec blocks until the menu closes and returns null if nothing was picked, which never equals
    // the About action.
    if (menu.exec(event->globalPos()) == about) {
        ShowAbout();
    }
}

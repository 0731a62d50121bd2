/*
 * Turns the launcher's button presses into runs of the other dialogs, which are built on the stack
 * for a single press and work on the application's one session, so what one of them changes there
 * is seen by the next. Ids without a case here, Quit among them, go to CTemplateDlg.
 */
#include "app/main_dlg.h"

#include "app/about_dlg.h"
#include "app/design_host.h"
#include "app/designer_app.h"
#include "app/main_dialog_template.h"
#include "app/settings_dlg.h"
#include "dialogs/remez_dlg.h"
#include "dialogs/window_dlg.h"
#include "ui/app_icon.h"
#include "ui/help_viewer.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

CMainDlg::CMainDlg(CDesignerApp& app) : CTemplateDlg(kMainDialogTemplate), app_(app) {
    setWindowIcon(ApplicationIcon());
}

CMainDlg::~CMainDlg() {
    CloseHelp();
}

void CMainDlg::OnClicked(int id) {
    switch (id) {
        case kMainHelpButtonId:
            app_.WinHelp();
            break;
        case kMainRemezButtonId: {
            // Declared before the dialog that uses it, so that it is destroyed after it.
            CAppDesignHost host(app_.Session(), kRemezFilterFileSetting);
            CRemezDlg remez(host);
            RunChildModal(remez);
            break;
        }
        case kMainWindowButtonId: {
            CAppDesignHost host(app_.Session(), kWindowFilterFileSetting);
            CWindowDlg window(host);
            RunChildModal(window);
            break;
        }
        case kMainSettingsButtonId: {
            CSettingsDlg settings(app_.Session());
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
    // A dismissed menu gives a null action, which cannot equal the entry just added.
    if (menu.exec(event->globalPos()) == about) {
        ShowAbout();
    }
}

/*
 * Loads the log file path before the launcher opens, so its dialogs find it set, then blocks until
 * the launcher closes.
 */
#include "app/designer_app.h"

#include "app/main_dlg.h"
#include "settings/settings_store.h"
#include "ui/help_viewer.h"

#include <QApplication>
#include <QWidget>

bool CDesignerApp::InitInstance() {
    SetLogFilePath(ReadSetting(kLogFileNameSetting));
    CMainDlg mainDialog(*this);
    mainDialog.DoModal();
    return false;
}

void CDesignerApp::WinHelp() {
    ShowHelp(kApplicationHelpContext, QApplication::activeWindow());
}

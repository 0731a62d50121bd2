#include "app/designer_app.h"

#include "app/main_dlg.h"
#include "settings/settings_store.h"
#include "ui/help_viewer.h"

#include <QApplication>
#include <QWidget>

namespace {

CDesignerApp* theApp = nullptr;

}  // namespace

CDesignerApp::CDesignerApp() {
    Q_ASSERT_X(theApp == nullptr, "CDesignerApp", "only one application object may exist");
    theApp = this;
}

CDesignerApp::~CDesignerApp() {
    theApp = nullptr;
}

CDesignerApp& CDesignerApp::Instance() {
    Q_ASSERT_X(theApp != nullptr, "CDesignerApp::Instance", "no application object");
    return *theApp;
}

bool CDesignerApp::InitInstance() {
    logFilePath_ = ReadSetting(kLogFileNameSetting);
    CMainDlg mainDialog;
    mainDialog.DoModal();
    return false;
}

void CDesignerApp::WinHelp() {
    ShowHelp(kApplicationHelpContext, QApplication::activeWindow());
}

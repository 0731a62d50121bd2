#pragma once

#include "ui/template_dlg.h"

class CDesignerApp;

// The launcher (template 102): "Quit", "&Help", "Settings", and the buttons
// that open the two design dialogs. It hides itself while a dialog opened from
// it runs, so at most one of them is on the screen at a time. Its context menu
// holds "&About Tapforge...", the entry desktops without a window menu lack.
class CMainDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // `app` answers the Help button and gives its session to the dialogs the
    // launcher opens; it must outlive the launcher.
    explicit CMainDlg(CDesignerApp& app);
    // Releases the help viewer: the help goes with the launcher.
    ~CMainDlg() override;

    // Runs the About box modally.
    void ShowAbout();

protected:
    void OnClicked(int id) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CDesignerApp& app_;
};

// Text of the About entry in the launcher's menu.
inline constexpr const char* kAboutMenuText = "&About Tapforge...";

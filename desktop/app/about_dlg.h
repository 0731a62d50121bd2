#pragma once

#include "ui/template_dlg.h"

// The About box (template 100): the icon, "Tapforge Version 2.50" and "OK".
class CAboutDlg : public CTemplateDlg {
    Q_OBJECT

public:
    CAboutDlg();
};

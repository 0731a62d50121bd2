/*
 * Builds the About box entirely from its template, adding no behaviour.
 */
#include "app/about_dlg.h"

#include "app/about_dialog_template.h"

CAboutDlg::CAboutDlg() : CTemplateDlg(kAboutDialogTemplate) {}

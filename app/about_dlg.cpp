/*
 * Builds the About box from its template alone; the base class handles buttons and closing.
 */
#include "app/about_dlg.h"

#include "res/about_dialog_template.h"

CAboutDlg::CAboutDlg() : CTemplateDlg(kAboutDialogTemplate) {}

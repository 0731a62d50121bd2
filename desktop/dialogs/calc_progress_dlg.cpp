#include "dialogs/calc_progress_dlg.h"

#include "dialogs/calc_progress_dialog_template.h"
#include "ui/clip_player.h"

CCalcProgressDlg::CCalcProgressDlg() : CTemplateDlg(kCalcProgressDialogTemplate) {}

void CCalcProgressDlg::StartAnimation() {
    CClipPlayer* clip = Clip(kCalcProgressClipId);
    clip->Open(kProgressClip);
    clip->Play(0, -1, -1);
}

void CCalcProgressDlg::OnCancel() {
    // The window goes when the calculation is done, not before.
}

#include "dialogs/calc_progress_dlg.h"

#include "dialogs/calc_progress_dialog_template.h"
#include "ui/clip_player.h"

CCalcProgressDlg::CCalcProgressDlg() : CTemplateDlg(kCalcProgressDialogTemplate) {}

CCalcProgressDlg::CCalcProgressDlg(std::stop_source& cancel)
    : CTemplateDlg(kSearchProgressDialogTemplate), cancel_(&cancel) {}

void CCalcProgressDlg::StartAnimation() {
    CClipPlayer* clip = Clip(kCalcProgressClipId);
    clip->Open(kProgressClip);
    clip->Play(0, -1, -1);
}

void CCalcProgressDlg::OnCancel() {
    // The window goes when the computation is done, not before; a search is
    // asked to end early, and says so by its button.
    if (cancel_ != nullptr && !cancel_->stop_requested()) {
        cancel_->request_stop();
        EnableControl(kIdCancel, false);
    }
}

/*
 * Runs the progress window's clip, its pass line and its Cancel, which only signals a stop source
 * that the caller shares with the computation.
 */
#include "dialogs/calc_progress_dlg.h"

#include <cmath>

#include "base/design_control.h"
#include "dialogs/calc_progress_dialog_template.h"
#include "ui/clip_player.h"

// `cancel_` stays null here, which makes OnCancel do nothing.
CCalcProgressDlg::CCalcProgressDlg() : CTemplateDlg(kCalcProgressDialogTemplate) {}

CCalcProgressDlg::CCalcProgressDlg(std::stop_source& cancel, Cancellable work, QWidget* owner)
    : CTemplateDlg(work == Cancellable::kSearch ? kSearchProgressDialogTemplate
                                                : kLongDesignProgressDialogTemplate,
                   owner),
      cancel_(&cancel) {}

void CCalcProgressDlg::StartAnimation() {
    CClipPlayer* clip = Clip(kCalcProgressClipId);
    clip->Open(kProgressClip);
    clip->Play(0, -1, -1);
}

void CCalcProgressDlg::ShowProgress(const DesignProgress& progress) {
    QString line = QStringLiteral("Pass %1").arg(progress.done);
    // An infinite or NaN spread is left out, so the line is then just "Pass 12".
    if (std::isfinite(progress.spread)) {
        line += QStringLiteral("    q = %1").arg(progress.spread, 0, 'E', 2);
    }
    // Only the long designer's template has this control.
    SetControlText(kCalcProgressPassId, line);
}

void CCalcProgressDlg::OnCancel() {
    // The window goes when the computation is done, not before; a search is
    // asked to end early, and says so by its button.
    if (cancel_ != nullptr && !cancel_->stop_requested()) {
        cancel_->request_stop();
        // Escape and the close box can still arrive here; the stop_requested() test makes them
        // harmless repeats.
        EnableControl(kIdCancel, false);
    }
}

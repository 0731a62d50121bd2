/*
 * Shows a run's progress and turns Cancel into a stop request, leaving the closing of the window
 * to the code that waits for the run.
 */
#include "display/signal_progress_dlg.h"

#include <QProgressBar>

#include "display/signal_progress_dialog_template.h"

CSignalProgressDlg::CSignalProgressDlg(std::stop_source& cancel, QWidget* owner)
    : CTemplateDlg(kSignalProgressDialogTemplate, owner), cancel_(cancel) {
    setWindowModality(Qt::ApplicationModal);
    ShowProgress(0, 1);
}

void CSignalProgressDlg::ShowProgress(int done, int total) {
    auto* bar = ControlAs<QProgressBar>(kSignalProgressBarId);
    bar->setRange(0, total);
    bar->setValue(total > 0 ? done : 0);
}

void CSignalProgressDlg::OnCancel() {
    // Escape or the close box can still cancel after the button is disabled; a repeat does
    // nothing.
    if (!cancel_.stop_requested()) {
        cancel_.request_stop();
        EnableControl(kIdCancel, false);
    }
}

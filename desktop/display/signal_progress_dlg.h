#pragma once

#include <stop_token>

#include "ui/template_dlg.h"

// The window shown while a signal runs through the filter: a progress bar and
// Cancel (Escape and the close box alike), which asks the run to stop through
// the stop source; the window stays until the run has returned. It takes the
// input of the application's other windows meanwhile.
class CSignalProgressDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // `cancel` must outlive the window; `owner`: the window the run is for.
    CSignalProgressDlg(std::stop_source& cancel, QWidget* owner);

    // `done` of `total` steps; a total of 0 (a file that does not say how
    // long it is) shows a busy bar.
    void ShowProgress(int done, int total);

protected:
    void OnCancel() override;

private:
    std::stop_source& cancel_;
};

#pragma once

#include "ui/template_dlg.h"

// The small "Calculating Filter Taps" window with its looping clip, shown while
// a design request computes. It reports no progress and takes no input:
// Escape and the close box are ignored.
//
// Use: construct it at the start of a request (no window appears yet), then
// ShowModeless() and StartAnimation() once the request reaches the design, run
// the computation through a DesignWorker so the clip keeps moving, and
// Finish(kIdOk) to take the window away. A request that ends before the design
// never shows it.
class CCalcProgressDlg : public CTemplateDlg {
    Q_OBJECT

public:
    CCalcProgressDlg();

    // Opens clip 144 in control 1064 and plays all its frames, repeating until
    // the window is destroyed.
    void StartAnimation();

protected:
    void OnCancel() override;
};

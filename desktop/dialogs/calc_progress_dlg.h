#pragma once

#include <stop_token>

#include "ui/template_dlg.h"

struct DesignProgress;

// The small progress window with its looping clip, shown while a request
// computes.
//   - A design request's window, "Calculating Filter Taps" (template 137), takes
//     no input: Escape and the close box are ignored. It reports no progress.
//   - A search's window, "Searching for the Shortest Filter" (template 138), has a
//     Cancel button: it (like Escape and the close box) asks the search to stop
//     through the stop source; the window stays until the search has returned.
//   - The long designer's window, "Calculating Filter Taps" (template 139), has
//     that Cancel button too, which asks the design to stop, and a line with the
//     exchange's pass and spread q as ShowProgress is told them.
//
// Use: construct it at the start of a request (no window appears yet), then
// ShowModeless() and StartAnimation() once the request reaches the computation,
// run the computation on the worker (RunWhileCallerWaits) so the clip keeps
// moving, and
// Finish(kIdOk) to take the window away. A request that ends before the
// computation never shows it.
class CCalcProgressDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // What a window with Cancel waits for.
    enum class Cancellable { kSearch, kLongDesign };

    CCalcProgressDlg();
    // `cancel` must outlive the window. `owner`: the dialog that waits for the
    // work; a window of its own otherwise. A modal dialog takes the input of
    // every window but those it owns, so the Cancel of a window that another
    // modal dialog waits behind can be clicked only when that dialog owns it.
    explicit CCalcProgressDlg(std::stop_source& cancel, Cancellable work = Cancellable::kSearch,
                              QWidget* owner = nullptr);

    // Opens clip 144 in control 1064 and plays all its frames, repeating until
    // the window is destroyed.
    void StartAnimation();

    // The long designer's window: its line says `progress`'s pass (done) and,
    // when it is a number, its spread q ("Pass 12    q = 3.14E-03"). Use on the
    // user interface thread.
    void ShowProgress(const DesignProgress& progress);

protected:
    void OnCancel() override;

private:
    std::stop_source* cancel_ = nullptr;
};

#pragma once

#include <QString>

#include <memory>
#include <tuple>

#include "plot/display_settings.h"
#include "plot/plot_view.h"
#include "plot/viewed_design.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// What the plot windows of one run of the program share: every window starts
// from the user's last choice in any of them.
// What "Export Coefficients As..." asks beside the file, as last chosen.
struct ExportChoices {
    // Phases of a coefficient file's polyphase bank: 1 none, 2 to 64.
    int phases = 1;
    // An HDL filter's rate change, in the order of the export dialog's list.
    enum class Rate { kSingleRate, kDecimator, kInterpolator };
    Rate rate = Rate::kSingleRate;
    int rateFactor = 2;  // M or L of a decimator or interpolator, 2 to 64
    int inputBits = 16;  // the width of the HDL filter's input, 2 to 32
};

struct PlotChoices {
    // The view last chosen in the "View" submenu.
    PlotView chosenView = PlotView::kResponse;
    // The design held by "Hold as Reference", nullptr while none is held.
    // Shared by every window that draws it, so that its zeros are found once,
    // not for each later design.
    std::shared_ptr<ViewedDesign> heldDesign;
    // Whether an offered float design is drawn ("Float design" checked).
    bool floatDesignShown = true;
    ExportChoices exportChoices;
};

// What outlives a single request for the run of the program, never on disk: the
// application owns one and hands it to the dialogs and plot windows it opens;
// a test makes a fresh one for a fresh start. Values start as at program start.
class DesignSession {
public:
    // Path of the design log file (relative paths against the working
    // directory when the file is opened); empty until the application has read
    // it from the settings store.
    QString logFilePath;

    // The display settings every display settings dialog starts from and every
    // complete exchange of its values writes back.
    DisplaySettings displaySettings;

    PlotChoices plotChoices;

    // The specification of type Spec (RemezSpec, WindowSpec) that every new
    // design dialog of that kind starts from and each completed exchange of
    // its values refreshes.
    template <class Spec>
    Spec& RememberedSpec() {
        return std::get<Spec>(rememberedSpecs_);
    }

private:
    std::tuple<RemezSpec, WindowSpec> rememberedSpecs_;
};

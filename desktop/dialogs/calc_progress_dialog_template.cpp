/*
 * Lays out three variants of one progress window as constant data. Caption and clip have the same
 * places in each, and what a variant adds goes below them, with the window made taller to fit.
 */
#include "dialogs/calc_progress_dialog_template.h"

namespace {

const ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::kTextCentre, "Calculating Filter Taps", 16, 43, 155, 14,
     kSunkenEdge | kCentreVertically},
    {kCalcProgressClipId, ControlKind::kAnimation, nullptr, 79, 14, 20, 20, kThinBorder},
};

const ControlTemplate kSearchControls[] = {
    {kNoControlId, ControlKind::kTextCentre, "Searching for the Shortest Filter", 16, 43, 155, 14,
     kSunkenEdge | kCentreVertically},
    {kCalcProgressClipId, ControlKind::kAnimation, nullptr, 79, 14, 20, 20, kThinBorder},
    {kIdCancel, ControlKind::kDefaultPushButton, "Cancel", 68, 64, 50, 14},
};

// The pass line starts empty and is filled through its id. It ends at 62 + 10 = 72, so the button
// starts at 78 instead of the search window's 64.
const ControlTemplate kLongDesignControls[] = {
    {kNoControlId, ControlKind::kTextCentre, "Calculating Filter Taps", 16, 43, 155, 14,
     kSunkenEdge | kCentreVertically},
    {kCalcProgressClipId, ControlKind::kAnimation, nullptr, 79, 14, 20, 20, kThinBorder},
    {kCalcProgressPassId, ControlKind::kTextCentre, "", 16, 62, 155, 10},
    {kIdCancel, ControlKind::kDefaultPushButton, "Cancel", 68, 78, 50, 14},
};

}  // namespace

const DialogTemplate kCalcProgressDialogTemplate{
    137, "Tapforge", 186, 73, "MS Sans Serif", 8, kCloseBox, kControls,
};

const DialogTemplate kSearchProgressDialogTemplate{
    138, "Tapforge", 186, 86, "MS Sans Serif", 8, kCloseBox, kSearchControls,
};

// The button ends at 78 + 14 = 92, leaving 8 units below it, as in the search window (86 - 78).
const DialogTemplate kLongDesignProgressDialogTemplate{
    139, "Tapforge", 186, 100, "MS Sans Serif", 8, kCloseBox, kLongDesignControls,
};

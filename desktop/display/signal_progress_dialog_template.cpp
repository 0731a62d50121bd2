/*
 * Lays out the progress window as data: a caption without an id, and a bar and a Cancel button
 * that other code finds by theirs.
 */
#include "display/signal_progress_dialog_template.h"

namespace {

const ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::kTextCentre, "Filtering the Signal", 16, 10, 155, 14,
     kSunkenEdge | kCentreVertically},
    {kSignalProgressBarId, ControlKind::kProgressBar, nullptr, 16, 32, 155, 12},
    {kIdCancel, ControlKind::kDefaultPushButton, "Cancel", 68, 52, 50, 14},
};

}  // namespace

const DialogTemplate kSignalProgressDialogTemplate{
    140, "Tapforge", 186, 74, "MS Sans Serif", 8, kCloseBox, kControls,
};

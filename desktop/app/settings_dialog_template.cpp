#include "app/settings_dialog_template.h"

namespace {

const ControlTemplate kControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 259, 21, 50, 14},
    {kSettingsLogPathButtonId, ControlKind::kPushButton, "Log-Path", 259, 51, 50, 15},
    // The placeholder gives way to the current path when the dialog opens.
    {kSettingsLogPathTextId, ControlKind::kTextLeft, "FIRDesign.log", 7, 52, 246, 13,
     kSunkenEdge | kCentreVertically},
    {kNoControlId, ControlKind::kTextLeft,
     "The log-path specifies the path and filename of the logfile that is written during each "
     "filter design. The logfile can be used by third party programs for the convolution of the "
     "designed filter with audio, video or other signals.",
     // The template's 7, 20, 233 x 28 holds three and a half lines; in Liberation
     // Sans the text takes four, so the box starts higher and ends where the path
     // field begins.
     7, 16, 233, 36},
};

}  // namespace

const DialogTemplate kSettingsDialogTemplate{
    146, "Settings", 316, 92, "MS Sans Serif", 8, kCloseBox, kControls,
};

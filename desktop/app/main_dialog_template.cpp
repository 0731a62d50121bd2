#include "app/main_dialog_template.h"

namespace {

// Tab order as listed; on screen "Settings" stands between "&Help" and the
// gap before the two design buttons.
const ControlTemplate kControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "Quit", 7, 7, 77, 14},
    {kMainHelpButtonId, ControlKind::kPushButton, "&Help", 7, 35, 77, 14},
    {kMainRemezButtonId, ControlKind::kPushButton, "Remez FIR", 7, 80, 77, 14},
    {kMainWindowButtonId, ControlKind::kPushButton, "Window FIR", 7, 96, 77, 14},
    {kMainSettingsButtonId, ControlKind::kPushButton, "Settings", 7, 51, 77, 14},
};

}  // namespace

const DialogTemplate kMainDialogTemplate{
    102, "Tapforge", 95, 114, "MS Sans Serif", 8, kCloseBox | kTaskbarButton, kControls,
};

/*
 * Lays out the About box as constant data: a dialog template that refers to a table of its three
 * controls.
 */
#include "app/about_dialog_template.h"

namespace {

const ControlTemplate kControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 178, 7, 50, 14},
    {kNoControlId, ControlKind::kIcon, nullptr, 11, 17, 20, 20},
    {kNoControlId, ControlKind::kTextLeft, "Tapforge Version 2.50", 40, 10, 119, 8},
};

}  // namespace

const DialogTemplate kAboutDialogTemplate{
    100, "About Tapforge", 235, 55, "MS Sans Serif", 8, kCloseBox, kControls,
};

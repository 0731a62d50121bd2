/*
 * Supplies the fixed layout of the export options dialog as constant data: one table of controls
 * with ids, kinds, texts and rectangles, and the template that refers to it.
 */
#include "display/export_options_dialog_template.h"

namespace {

// The rate list's entries are separated by line breaks and counted from 0: index 0 is the single
// rate, and EnableRateField takes an index above 0 as a rate change.
const ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::kGroupBox, "Polyphase bank (.h, .csv, .json, .coe)", 7, 7, 166, 36},
    // The dialog puts the design's length into the label when it opens.
    {kExportPhasesLabelId, ControlKind::kTextLeft, "Phases (1: none):", 15, 23, 110, 10},
    {kExportPhasesId, ControlKind::kEdit, "", 130, 21, 32, 14},
    {kNoControlId, ControlKind::kGroupBox, "HDL filter (.v, .vhd)", 7, 48, 166, 56},
    {kExportRateKindId, ControlKind::kDropDownList, "Single rate\nDecimator\nInterpolator", 15, 62,
     80, 48},
    {kExportRateLabelId, ControlKind::kTextRight, "by", 100, 64, 25, 10},
    {kExportRateId, ControlKind::kEdit, "", 130, 62, 32, 14},
    {kExportInputBitsLabelId, ControlKind::kTextLeft, "Input bits (2 to 32):", 15, 85, 110, 10},
    {kExportInputBitsId, ControlKind::kEdit, "", 130, 83, 32, 14},
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 181, 7, 50, 14},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 181, 24, 50, 14},
};

}  // namespace

const DialogTemplate kExportOptionsDialogTemplate{
    147, "Export Options", 238, 111, "MS Sans Serif", 8, kCloseBox, kControls,
};

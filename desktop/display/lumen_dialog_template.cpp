#include "display/lumen_dialog_template.h"

namespace {

// The items of both display combo boxes, in DisplayKind order.
constexpr const char* kDisplayKinds = "Absolute\nReal\nImaginary\nPhase\nCorrected Phase\nNone";

// The labels keep their right edges; they start further left than in the
// template, because in Liberation Sans "Global-Mode", "Samp.-Freq.",
// "Display 1" and the axis names need more room than the template's widths
// and would otherwise wrap after their hyphen or blank and lose the rest.
const ControlTemplate kControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 209, 7, 50, 14},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 209, 24, 50, 14},
    {kLumenHelpId, ControlKind::kPushButton, "Help", 209, 43, 50, 14},
    {kNoControlId, ControlKind::kTextRight, "Global-Mode", 2, 10, 51, 8},
    {kLumenGlobalModeId, ControlKind::kDropDownList, "Frequency-Domain\nTime-Domain\nUndefined", 57,
     7, 134, 47},
    {kNoControlId, ControlKind::kTextRight, "Samp.-Freq.", 2, 26, 51, 8},
    {kLumenSamplingFrequencyId, ControlKind::kEdit, "", 56, 23, 64, 14},
    {kNoControlId, ControlKind::kTextRight, "Display 1", 2, 44, 48, 8},
    {kLumenDisplay1Id, ControlKind::kDropDownList, kDisplayKinds, 56, 41, 134, 66},
    {kNoControlId, ControlKind::kTextRight, "Display 2", 1, 60, 48, 8},
    {kLumenDisplay2Id, ControlKind::kDropDownList, kDisplayKinds, 56, 58, 134, 65},
    {kNoControlId, ControlKind::kTextRight, "X-Axis", 11, 75, 30, 8},
    {kLumenXAxisId, ControlKind::kDropDownList, "X-Linear\nX-Log", 17, 84, 65, 36},
    {kNoControlId, ControlKind::kTextRight, "Y1-Axis", 80, 75, 32, 8},
    {kLumenY1AxisId, ControlKind::kDropDownList, "Y1-Linear\nY1-Log", 85, 84, 65, 37},
    {kNoControlId, ControlKind::kTextRight, "Y2-Axis", 149, 75, 32, 8},
    {kLumenY2AxisId, ControlKind::kDropDownList, "Y2-Linear\nY2-Log", 154, 84, 65, 39},
    {kNoControlId, ControlKind::kTextRight, "Min", 15, 111, 12, 8},
    {kLumenXMinId, ControlKind::kEdit, "", 33, 107, 48, 14},
    {kNoControlId, ControlKind::kTextRight, "Max", 15, 125, 14, 8},
    {kLumenXMaxId, ControlKind::kEdit, "", 33, 123, 48, 14},
    {kNoControlId, ControlKind::kTextRight, "Min", 86, 112, 12, 8},
    {kLumenY1MinId, ControlKind::kEdit, "", 103, 107, 48, 14},
    {kNoControlId, ControlKind::kTextRight, "Max", 86, 126, 14, 8},
    {kLumenY1MaxId, ControlKind::kEdit, "", 103, 123, 48, 14},
    {kNoControlId, ControlKind::kTextRight, "Min", 155, 111, 12, 8},
    {kLumenY2MinId, ControlKind::kEdit, "", 171, 107, 48, 14},
    {kNoControlId, ControlKind::kTextRight, "Max", 154, 127, 14, 8},
    {kLumenY2MaxId, ControlKind::kEdit, "", 171, 123, 48, 14},
    {kLumenMoreId, ControlKind::kPushButton, "More...", 209, 62, 50, 14},
};

}  // namespace

const DialogTemplate kLumenDialogTemplate{
    131, "Lumen", 266, 151, "MS Sans Serif", 8, kCloseBox, kControls,
};

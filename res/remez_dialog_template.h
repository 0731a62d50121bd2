#pragma once

#include "ui/dialog_template.h"

// Template 129: the "Remez FIR" dialog. The band fields' ids follow a rule, see
// RemezBandFieldId in dialogs/spec_fields.h.
inline constexpr int kRemezHelpButtonId = 1015;
inline constexpr int kRemezLoadButtonId = 1016;
inline constexpr int kRemezSaveButtonId = 1017;
inline constexpr int kRemezFilterTypeListId = 1010;
inline constexpr int kRemezFilterLengthSliderId = 1011;
inline constexpr int kRemezGridDensitySliderId = 1012;
inline constexpr int kRemezBitWidthSliderId = 1013;
inline constexpr int kRemezBandCountSliderId = 1014;
inline constexpr int kRemezFilterLengthLabelId = 1058;
inline constexpr int kRemezGridDensityLabelId = 1059;
inline constexpr int kRemezBitWidthLabelId = 1060;
inline constexpr int kRemezBandCountLabelId = 1061;
inline constexpr int kRemezAlternateCheckId = 1070;

extern const DialogTemplate kRemezDialogTemplate;

#pragma once

#include "ui/dialog_template.h"

// Template 147: "Export Options", what an export of the coefficients asks
// beside its file name.
inline constexpr int kExportPhasesLabelId = 1201;
inline constexpr int kExportPhasesId = 1202;
inline constexpr int kExportRateKindId = 1203;
inline constexpr int kExportRateId = 1204;
inline constexpr int kExportInputBitsId = 1205;
inline constexpr int kExportRateLabelId = 1206;
inline constexpr int kExportInputBitsLabelId = 1207;

extern const DialogTemplate kExportOptionsDialogTemplate;

/*
 * These constants number the controls of the display dialog: its template places controls under
 * them, and the dialog's data exchange, change and click handlers tell the controls apart by them,
 * so a value must stay unique within the dialog.
 */
#pragma once

#include "ui/dialog_template.h"

// Template 131: the display settings dialog "Lumen".
inline constexpr int kLumenMoreId = 1000;
inline constexpr int kLumenHelpId = 1015;
inline constexpr int kLumenGlobalModeId = 1019;
inline constexpr int kLumenDisplay1Id = 1020;
inline constexpr int kLumenXAxisId = 1021;
inline constexpr int kLumenDisplay2Id = 1022;
inline constexpr int kLumenY1AxisId = 1023;
inline constexpr int kLumenY2AxisId = 1024;
inline constexpr int kLumenSamplingFrequencyId = 1028;
inline constexpr int kLumenXMinId = 1029;
inline constexpr int kLumenXMaxId = 1030;
inline constexpr int kLumenY1MinId = 1031;
inline constexpr int kLumenY1MaxId = 1032;
inline constexpr int kLumenY2MinId = 1033;
inline constexpr int kLumenY2MaxId = 1034;

extern const DialogTemplate kLumenDialogTemplate;

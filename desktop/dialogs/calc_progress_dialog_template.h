#pragma once

#include "ui/dialog_template.h"

// Template 137: the "Calculating Filter Taps" window shown while a design runs.
// Template 138: the same window while a search for the shortest filter runs, with
// a Cancel button (kIdCancel).
inline constexpr int kCalcProgressClipId = 1064;

extern const DialogTemplate kCalcProgressDialogTemplate;
extern const DialogTemplate kSearchProgressDialogTemplate;

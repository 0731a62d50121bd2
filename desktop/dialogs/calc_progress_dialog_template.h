#pragma once

#include "ui/dialog_template.h"

// Template 137: the "Calculating Filter Taps" window shown while a design runs.
// Template 138: the same window while a search for the shortest filter runs, with
// a Cancel button (kIdCancel).
// Template 139: the window of template 137 while the long designer runs, with a
// line for its pass and spread (kCalcProgressPassId) and a Cancel button.
inline constexpr int kCalcProgressClipId = 1064;
inline constexpr int kCalcProgressPassId = 1065;

extern const DialogTemplate kCalcProgressDialogTemplate;
extern const DialogTemplate kSearchProgressDialogTemplate;
extern const DialogTemplate kLongDesignProgressDialogTemplate;

#pragma once

#include "ui/dialog_template.h"

// Template 137: the "Calculating Filter Taps" window shown while a design runs.
inline constexpr int kCalcProgressClipId = 1064;

extern const DialogTemplate kCalcProgressDialogTemplate;

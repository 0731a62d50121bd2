#pragma once

#include "ui/dialog_template.h"

// Template 140: the window shown while a signal runs through the filter, with
// a progress bar (kSignalProgressBarId) and a Cancel button (kIdCancel).
inline constexpr int kSignalProgressBarId = 1066;

extern const DialogTemplate kSignalProgressDialogTemplate;

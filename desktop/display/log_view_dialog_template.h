#pragma once

#include "ui/dialog_template.h"

// Template 145: the log viewer, one read-only text box in a fixed-pitch font.
inline constexpr int kLogViewTextId = 1066;

extern const DialogTemplate kLogViewDialogTemplate;

#pragma once

#include "ui/dialog_template.h"

// Template 100: the About box.
extern const DialogTemplate kAboutDialogTemplate;

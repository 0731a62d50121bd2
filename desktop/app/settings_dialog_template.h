/*
 * Shares the Settings layout and the ids of its two addressed controls.
 */
#pragma once

#include "ui/dialog_template.h"

// Template 146: the Settings dialog.
inline constexpr int kSettingsLogPathButtonId = 1067;
inline constexpr int kSettingsLogPathTextId = 1068;

extern const DialogTemplate kSettingsDialogTemplate;

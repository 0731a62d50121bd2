/*
 * Shares the launcher's layout and the button numbers by which its clicks are told apart.
 */
#pragma once

#include "ui/dialog_template.h"

// Template 102: the launcher.
inline constexpr int kMainHelpButtonId = 57670;
inline constexpr int kMainRemezButtonId = 1000;
inline constexpr int kMainWindowButtonId = 1001;
inline constexpr int kMainSettingsButtonId = 1065;

extern const DialogTemplate kMainDialogTemplate;

/*
 * Gathers the program's dialog templates into one constant table and hands it out as a span, so a
 * caller can walk them without including each template's header.
 */
#include "app/dialog_templates.h"

#include "res/about_dialog_template.h"
#include "res/calc_progress_dialog_template.h"
#include "res/log_view_dialog_template.h"
#include "res/lumen_dialog_template.h"
#include "res/main_dialog_template.h"
#include "res/remez_dialog_template.h"
#include "res/settings_dialog_template.h"
#include "res/window_dialog_template.h"

namespace {

const DialogTemplate* const kTemplates[] = {
    &kAboutDialogTemplate,         // 100
    &kMainDialogTemplate,          // 102
    &kRemezDialogTemplate,         // 129
    &kWindowDialogTemplate,        // 130
    &kLumenDialogTemplate,         // 131
    &kCalcProgressDialogTemplate,  // 137
    &kLogViewDialogTemplate,       // 145
    &kSettingsDialogTemplate,      // 146
};

}  // namespace

std::span<const DialogTemplate* const> AllDialogTemplates() {
    // The span points into a table with static storage, so nothing is copied and it stays valid
    // for the whole run.
    return kTemplates;
}

/*
 * Collects the application's dialog templates in one fixed table and hands it out as a read-only
 * span, so that code needing all of them can walk a single list.
 */
#include "app/dialog_templates.h"

#include "app/about_dialog_template.h"
#include "app/main_dialog_template.h"
#include "app/settings_dialog_template.h"
#include "dialogs/calc_progress_dialog_template.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/window_dialog_template.h"
#include "display/export_options_dialog_template.h"
#include "display/log_view_dialog_template.h"
#include "display/lumen_dialog_template.h"
#include "display/signal_progress_dialog_template.h"

namespace {

// Holds addresses only, so the table is ready whatever order the templates themselves are
// initialized in.
const DialogTemplate* const kTemplates[] = {
    &kAboutDialogTemplate,               // 100
    &kMainDialogTemplate,                // 102
    &kRemezDialogTemplate,               // 129
    &kWindowDialogTemplate,              // 130
    &kLumenDialogTemplate,               // 131
    &kCalcProgressDialogTemplate,        // 137
    &kSearchProgressDialogTemplate,      // 138
    &kLongDesignProgressDialogTemplate,  // 139
    &kSignalProgressDialogTemplate,      // 140
    &kLogViewDialogTemplate,             // 145
    &kSettingsDialogTemplate,            // 146
    &kExportOptionsDialogTemplate,       // 147
};

}  // namespace

std::span<const DialogTemplate* const> AllDialogTemplates() {
    // The span takes its size from the array, so a new entry needs no count changed, and it stays
    // valid for the whole run.
    return kTemplates;
}

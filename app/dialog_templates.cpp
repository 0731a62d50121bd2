#include "app/dialog_templates.h"

#include "res/about_dialog_template.h"
#include "res/calc_progress_dialog_template.h"
#include "res/main_dialog_template.h"
#include "res/settings_dialog_template.h"

namespace {

const DialogTemplate* const kTemplates[] = {
    &kAboutDialogTemplate,         // 100
    &kMainDialogTemplate,          // 102
    &kCalcProgressDialogTemplate,  // 137
    &kSettingsDialogTemplate,      // 146
};

}  // namespace

std::span<const DialogTemplate* const> AllDialogTemplates() {
    return kTemplates;
}

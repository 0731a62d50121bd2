/*
 * Moves target texts between a dialog's edit fields and the specification, and shows a design's
 * results beside them. Targets stay strings: parsing here just decides whether the typed text is
 * accepted. The Achieved cells are filled from requirement results looked up by key.
 */
#include "dialogs/target_field.h"

#include <QString>

#include "length/requirement_check.h"
#include "spec/target_deviation.h"
#include "ui/data_exchange.h"
#include "ui/template_dlg.h"

void ExchangeTarget(DataExchange& exchange, int id, std::string& target,
                    const std::function<bool(std::string_view text)>& isTarget,
                    const char* message) {
    QString text = QString::fromStdString(target);
    exchange.Text(id, text);
    // `target` changes only when reading from the controls, and keeps its old value after a
    // failure.
    if (!exchange.FromControls() || exchange.Failed()) {
        return;
    }
    const std::string typed = text.trimmed().toStdString();
    // Blank text skips the check, so clearing the field removes the target.
    if (!typed.empty() && !isTarget(typed)) {
        exchange.Fail(id, message);
        return;
    }
    target = typed;
}

void ExchangeDeviationTarget(DataExchange& exchange, int id, std::string& target,
                             double bandValue) {
    ExchangeTarget(
        exchange, id, target,
        [bandValue](std::string_view text) {
            // The parser's own error text is dropped; the user sees kTargetMessage.
            std::string error;
            return ParseTargetDeviation(text, bandValue, error).has_value();
        },
        kTargetMessage);
}

void ShowAchievedCell(CTemplateDlg& dialog, int cell, std::string_view key,
                      const DesignAchievement& achieved) {
    const RequirementResult* shown =
        achieved.check != nullptr ? achieved.check->Find(key) : nullptr;
    // A float figure is looked up only when the cell itself has a result.
    const RequirementResult* floatShown = shown != nullptr && achieved.floatCheck != nullptr
                                              ? achieved.floatCheck->Find(key)
                                              : nullptr;
    dialog.SetControlText(cell, shown ? QString::fromStdString(shown->AchievedText()) : QString());
    // An empty cell is unmarked even if the design did not converge.
    dialog.MarkControl(cell, shown != nullptr && (!shown->Met() || !achieved.converged));
    dialog.Control(cell)->setToolTip(
        floatShown ? QStringLiteral("Float design: %1")
                         .arg(QString::fromStdString(floatShown->AchievedText()))
                   : QString());
}

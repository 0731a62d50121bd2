#include "dialogs/target_field.h"

#include <QString>

#include "spec/target_deviation.h"
#include "ui/data_exchange.h"

void ExchangeTarget(DataExchange& exchange, int id, std::string& target, double bandValue) {
    QString text = QString::fromStdString(target);
    exchange.Text(id, text);
    if (!exchange.FromControls() || exchange.Failed()) {
        return;
    }
    const std::string typed = text.trimmed().toStdString();
    std::string error;
    if (!typed.empty() && !ParseTargetDeviation(typed, bandValue, error)) {
        exchange.Fail(id, kTargetMessage);
        return;
    }
    target = typed;
}

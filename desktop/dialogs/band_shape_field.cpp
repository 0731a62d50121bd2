/*
 * Moves a band's shape text between its edit control and the caller's string, which is replaced
 * only after the typed text parses.
 */
#include "dialogs/band_shape_field.h"

#include <QString>

#include "remez/band_shape.h"
#include "ui/data_exchange.h"

void ExchangeBandShape(DataExchange& exchange, int id, std::string& shape, int band) {
    QString text = QString::fromStdString(shape);
    exchange.Text(id, text);
    // When the controls are being written, nothing was typed, so there is nothing to parse.
    if (!exchange.FromControls() || exchange.Failed()) {
        return;
    }
    const std::string typed = text.toStdString();
    if (!ParseBandShape(typed)) {
        exchange.Fail(id, BandShapeMessage(kUnknownShapeMessage, band).c_str());
        return;
    }
    shape = NormalisedShapeText(typed);
}

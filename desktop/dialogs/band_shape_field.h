#pragma once

#include <string>

class DataExchange;

// A band's "Shape" edit field: the shape as the user types it ("linear 0.5",
// "invsinc 1 4", "cic 8 1 4"; empty or blanks for a flat band), read with the
// file's rules (ParseBandShape) and kept as NormalisedShapeText gives it. Text
// that does not read stops the exchange with "Band `band`: unknown shape"
// (`band` 1..10), the focus in the field; `shape` keeps its old text.
void ExchangeBandShape(DataExchange& exchange, int id, std::string& shape, int band);

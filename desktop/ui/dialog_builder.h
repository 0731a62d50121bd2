#pragma once

#include <map>

#include "ui/dialog_template.h"
#include "ui/dialog_units.h"

class QDialog;
class QWidget;

// Builds the controls of `dialogTemplate` inside `dialog`: sets the dialog's
// caption, font and fixed client size, creates each control in table (tab)
// order at its place converted from dialog units with the dialog font's base
// units, and returns the controls that have an id (kNoControlId rows are
// created but not listed). `baseUnits` receives the units used.
std::map<int, QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate,
                                    DialogBaseUnits& baseUnits);

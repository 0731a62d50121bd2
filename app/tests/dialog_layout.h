#pragma once

#include "ui/dialog_units.h"
#include "ui/template_dlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

// Finds a control of a built dialog: by id, or, for rows without one, by the
// text it shows.
inline QWidget* FindControl(const CTemplateDlg& dialog, int id, const QString& text) {
    if (id != -1) {
        return dialog.Control(id);
    }
    for (auto* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// The pixel rectangle a control at x, y, w, h dialog units must have.
inline QRect ExpectedPlace(const CTemplateDlg& dialog, int x, int y, int w, int h) {
    return DialogUnitsToPixels(x, y, w, h, dialog.BaseUnits());
}

/*
 * Moves values between a dialog's controls and the caller's variables, one call per control, in
 * the direction fixed at construction. Each transfer looks up its control by id and does nothing
 * when Skip() holds or when that lookup gives null. Only the two numeric transfers can refuse
 * input; they go through Fail, which records the failure and returns the user to the field.
 */
#include "ui/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <string>

#include "ui/message_box.h"
#include "ui/number_text.h"
#include "ui/template_dlg.h"

namespace {

// The field's text as the number rules read it; characters outside Latin-1
// become '?' and so make the field unreadable.
std::string FieldText(const QLineEdit& edit) {
    // Characters past kFieldReadLimit are cut off before parsing, so they can neither change the
    // value nor make the field unreadable.
    return edit.text().left(static_cast<qsizetype>(kFieldReadLimit)).toLatin1().toStdString();
}

}  // namespace

DataExchange::DataExchange(CTemplateDlg& dialog, Direction direction)
    : dialog_(dialog), direction_(direction) {}

void DataExchange::Number(int id, double& value) {
    QLineEdit* edit = dialog_.Edit(id);
    if (Skip() || edit == nullptr) {
        return;
    }
    if (!FromControls()) {
        edit->setText(QString::fromStdString(FormatFieldNumber(value)));
    } else if (!ParseFieldNumber(FieldText(*edit), value)) {
        Fail(id, "Please enter a number.");
    }
}

void DataExchange::Integer(int id, int& value) {
    QLineEdit* edit = dialog_.Edit(id);
    if (Skip() || edit == nullptr) {
        return;
    }
    if (!FromControls()) {
        edit->setText(QString::number(value));
    } else if (!ParseFieldInteger(FieldText(*edit), value)) {
        Fail(id, "Please enter an integer.");
    }
}

void DataExchange::SliderPosition(int id, int& position) {
    QSlider* slider = dialog_.Slider(id);
    if (Skip() || slider == nullptr) {
        return;
    }
    if (FromControls()) {
        position = slider->value();
    } else {
        slider->setValue(position);  // QSlider clamps into its range
    }
}

void DataExchange::ListIndex(int id, int& index) {
    QComboBox* list = dialog_.List(id);
    if (Skip() || list == nullptr) {
        return;
    }
    if (FromControls()) {
        index = list->currentIndex();
    } else {
        // An index outside the list, such as 3 with three entries, clears the selection; reading
        // that back gives -1.
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    }
}

void DataExchange::Check(int id, bool& checked) {
    QCheckBox* box = dialog_.CheckBox(id);
    if (Skip() || box == nullptr) {
        return;
    }
    if (FromControls()) {
        checked = box->isChecked();
    } else {
        box->setChecked(checked);
    }
}

void DataExchange::Fail(int id, const char* message) {
    failed_ = true;
    ShowMessage(QString::fromLatin1(message), &dialog_);
    // Focus moves only after the message box is dismissed; with the old text selected, the next
    // key typed replaces it.
    if (QLineEdit* edit = dialog_.Edit(id)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

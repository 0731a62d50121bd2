/*
 * Moves values between a dialog's members and its Qt controls, in a direction fixed at
 * construction. Each typed call first asks Target for its control; a null answer, after a failure
 * or for an absent control, makes the call return with the member untouched. Number and Integer
 * pass the field's text through a parser and end in Fail when it is rejected, while the others
 * copy the control's state directly. Fail sets the flag that stops the calls after it.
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
    // The cut comes before the conversion, so characters past kFieldReadLimit have no effect on
    // the result.
    return edit.text().left(static_cast<qsizetype>(kFieldReadLimit)).toLatin1().toStdString();
}

}  // namespace

template <class W>
W* DataExchange::Target(int id) const {
    if (failed_) {
        return nullptr;
    }
    W* control = dialog_.ControlAs<W>(id);
    if (control == nullptr) {
        // A missing control leaves failed_ unset, so only this field is skipped and the exchange
        // goes on.
        qWarning("Dialog %d has no %s with id %d to exchange", dialog_.TemplateNumber(),
                 W::staticMetaObject.className(), id);
    }
    return control;
}

DataExchange::DataExchange(CTemplateDlg& dialog, Direction direction)
    : dialog_(dialog), direction_(direction) {}

void DataExchange::Number(int id, double& value, Incomplete incomplete) {
    QLineEdit* edit = Target<QLineEdit>(id);
    if (edit == nullptr) {
        return;
    }
    if (!FromControls()) {
        edit->setText(QString::fromStdString(FormatFieldNumber(value)));
        return;
    }
    const std::string text = FieldText(*edit);
    if (ParseFieldNumber(text, value)) {
        return;
    }
    // Typing "-60" passes through "-", which is only a prefix: with kWait and a read as typed, the
    // call returns silently. Under kFromControls the same "-" fails.
    const bool waits = incomplete == Incomplete::kWait &&
                       direction_ == Direction::kFromControlsAsTyped && IsNumberPrefix(text);
    if (!waits) {
        Fail(id, "Please enter a number.");
    }
}

void DataExchange::Integer(int id, int& value) {
    QLineEdit* edit = Target<QLineEdit>(id);
    if (edit == nullptr) {
        return;
    }
    if (!FromControls()) {
        edit->setText(QString::number(value));
    } else if (!ParseFieldInteger(FieldText(*edit), value)) {
        Fail(id, "Please enter an integer.");
    }
}

// Target serves here only to test for a stopped exchange or an absent control; the dialog's own
// accessors do the copying, since the control may be of more than one class.
void DataExchange::Text(int id, QString& text) {
    if (Target<QWidget>(id) == nullptr) {
        return;
    }
    if (FromControls()) {
        text = dialog_.ControlText(id);
    } else {
        dialog_.SetControlText(id, text);
    }
}

void DataExchange::SliderPosition(int id, int& position) {
    QSlider* slider = Target<QSlider>(id);
    if (slider == nullptr) {
        return;
    }
    if (FromControls()) {
        position = slider->value();
    } else {
        slider->setValue(position);  // QSlider clamps into its range
    }
}

void DataExchange::ListIndex(int id, int& index) {
    QComboBox* list = Target<QComboBox>(id);
    if (list == nullptr) {
        return;
    }
    if (FromControls()) {
        index = list->currentIndex();
    } else {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    }
}

void DataExchange::Check(int id, bool& checked) {
    QCheckBox* box = Target<QCheckBox>(id);
    if (box == nullptr) {
        return;
    }
    if (FromControls()) {
        checked = box->isChecked();
    } else {
        box->setChecked(checked);
    }
}

void DataExchange::Fail(int id, const char* message) {
    // Set before the quiet return, because a quiet read must stop the exchange too.
    failed_ = true;
    if (direction_ == Direction::kFromControlsQuietly) {
        return;
    }
    ShowMessage(QString::fromLatin1(message), &dialog_);
    if (QLineEdit* edit = dialog_.Edit(id)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

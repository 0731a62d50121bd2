/*
 * Builds a dialog's controls from a template and runs it modally or modeless. The constructor
 * connects the controls' Qt signals to virtual handlers and to signals of the dialog; except for
 * clicks, these stay silent while quiet_ is set. Before the dialog is shown, OnInitDialog fills
 * the controls through DoDataExchange, and OnOK reads them back through the same method. OnOK and
 * OnCancel end the dialog through Finish, whose result DoModal returns.
 */
#include "ui/template_dlg.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QtGlobal>

#include "ui/clip_player.h"
#include "ui/data_exchange.h"
#include "ui/dialog_builder.h"
#include "ui/help_viewer.h"

namespace {

// The dynamic property that tells a marked control (MarkControl).
constexpr const char* kMarkedProperty = "tapforgeMarked";

}  // namespace

CTemplateDlg::CTemplateDlg(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent),
      templateNumber_(dialogTemplate.number),
      helpContext_(kApplicationHelpContext) {
    controls_ = BuildDialog(*this, dialogTemplate, baseUnits_);
    // Connected only once the controls are built, so values set while building reach no handler.
    for (const auto& [id, control] : controls_) {
        ConnectNotifications(id, control);
    }
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { OnHelp(); });
}

CTemplateDlg::~CTemplateDlg() = default;

// The control's class decides what is connected. Check boxes share the button branch; labels,
// multi-line text boxes and group boxes match no branch and notify nobody.
void CTemplateDlg::ConnectNotifications(int id, QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            // Emitted before the handler, so listeners hear of the click before OK or Cancel can
            // end the dialog. The other kinds call the handler first, so their listeners see its
            // effects.
            emit controlClicked(id);
            if (id == kIdOk) {
                OnOK();
            } else if (id == kIdCancel) {
                OnCancel();
            } else {
                OnClicked(id);
            }
        });
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        connect(slider, &QSlider::valueChanged, this, [this, id] {
            if (!quiet_) {
                OnSliderMoved(id);
                emit sliderMoved(id);
            }
        });
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, id] {
            if (!quiet_) {
                OnSelectionChanged(id);
                emit selectionChanged(id);
            }
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id] {
            if (!quiet_) {
                OnTextChanged(id);
                emit textChanged(id);
            }
        });
    }
}

void CTemplateDlg::Initialise() {
    // An override of OnInitDialog that returns false keeps the focus as it left it.
    if (OnInitDialog()) {
        FocusFirstControl();
    }
}

void CTemplateDlg::FocusFirstControl() {
    // The focus chain is a ring, so the walk ends on coming back to the dialog. It asks isHidden,
    // not isVisible, because the dialog is not shown yet and isVisible would be false for every
    // child.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int CTemplateDlg::DoModal() {
    Q_ASSERT_X(modalLoop_ == nullptr, "CTemplateDlg::DoModal", "the dialog already runs modally");
    // Our own loop rather than QDialog::exec: exec ends as soon as the dialog
    // is hidden, and a dialog hidden while its child runs would then end its
    // own run (and the launcher the program) when the child closes.
    const bool wasShowModal = testAttribute(Qt::WA_ShowModal);
    // Set before show(), since Qt ignores a change of modality on a visible window. The former
    // value comes back after the run, so a later ShowModeless is not made modal by it.
    setAttribute(Qt::WA_ShowModal, true);
    setResult(0);
    Initialise();
    show();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    modalLoop_ = &loop;
    const QPointer<CTemplateDlg> alive(this);
    loop.exec(QEventLoop::DialogExec);
    // The dialog may have been deleted while its loop ran. No member may be touched then, and the
    // run counts as cancelled.
    if (alive.isNull()) {
        return kIdCancel;
    }
    modalLoop_ = nullptr;
    setAttribute(Qt::WA_ShowModal, wasShowModal);
    return result();
}

int CTemplateDlg::RunChildModal(CTemplateDlg& child) {
    // The place is kept because a window manager may put a window elsewhere when it is shown
    // again. Hiding does not end this dialog's own DoModal, which waits for finished.
    const QPoint place = pos();
    hide();
    const int result = child.DoModal();
    move(place);
    show();
    return result;
}

void CTemplateDlg::ShowModeless() {
    Initialise();
    show();
}

void CTemplateDlg::Finish(int result) {
    // done stores the result, hides the dialog and emits finished, which quits DoModal's loop.
    // Calling accept or reject here instead would lead back into OnOK or OnCancel.
    done(result);
}

QWidget* CTemplateDlg::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

QPushButton* CTemplateDlg::Button(int id) const {
    return ControlAs<QPushButton>(id);
}
QLineEdit* CTemplateDlg::Edit(int id) const {
    return ControlAs<QLineEdit>(id);
}
QPlainTextEdit* CTemplateDlg::TextBox(int id) const {
    return ControlAs<QPlainTextEdit>(id);
}
QComboBox* CTemplateDlg::List(int id) const {
    return ControlAs<QComboBox>(id);
}
QSlider* CTemplateDlg::Slider(int id) const {
    return ControlAs<QSlider>(id);
}
QCheckBox* CTemplateDlg::CheckBox(int id) const {
    return ControlAs<QCheckBox>(id);
}
QLabel* CTemplateDlg::Label(int id) const {
    return ControlAs<QLabel>(id);
}
CClipPlayer* CTemplateDlg::Clip(int id) const {
    return ControlAs<CClipPlayer>(id);
}

// An unknown id gives a null control, which the casts pass on as null, so the result is empty. A
// check box answers with its caption, not its state.
QString CTemplateDlg::ControlText(int id) const {
    QWidget* control = Control(id);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        return box->toPlainText();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        return group->title();
    }
    return QString();
}

// An unknown id or another kind of control changes nothing. New text in a line edit reaches
// OnTextChanged unless changes are quiet.
void CTemplateDlg::SetControlText(int id, const QString& text) {
    QWidget* control = Control(id);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    }
}

void CTemplateDlg::SetControlTextQuietly(int id, const QString& text) {
    const QuietChanges quiet(*this);
    SetControlText(id, text);
}

void CTemplateDlg::EnableControl(int id, bool enabled) {
    if (QWidget* control = Control(id)) {
        control->setEnabled(enabled);
    }
}

void CTemplateDlg::MarkControl(int id, bool marked) {
    QWidget* control = Control(id);
    // A control never marked has no such property and reads as unmarked, so unmarking it leaves
    // its palette alone.
    if (control == nullptr || ControlMarked(id) == marked) {
        return;
    }
    QPalette palette = control->palette();
    const QColor warning(0xc0, 0x00, 0x00);
    const QPalette usual;
    // Line edits draw with Text and labels with WindowText, so both roles are set. Unmarking takes
    // the colours from a default palette, not from what the control had before.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        palette.setColor(role, marked ? warning : usual.color(role));
    }
    control->setPalette(palette);
    control->setProperty(kMarkedProperty, marked);
}

bool CTemplateDlg::ControlMarked(int id) const {
    const QWidget* control = Control(id);
    return control != nullptr && control->property(kMarkedProperty).toBool();
}

void CTemplateDlg::SetSliderRange(int id, int minimum, int maximum) {
    if (QSlider* slider = Slider(id)) {
        // A new range can clamp the slider's value and so emit valueChanged, which is not a move
        // by the user.
        const QuietChanges quiet(*this);
        slider->setRange(minimum, maximum);
        // A page is a fifth of the range: 0 to 100 gives 20, while 0 to 3 gives 0 and is raised to
        // 1.
        slider->setPageStep(qMax(1, (maximum - minimum) / 5));
    }
}

int CTemplateDlg::SliderPosition(int id) const {
    const QSlider* slider = Slider(id);
    return slider != nullptr ? slider->value() : 0;
}

void CTemplateDlg::SetSliderPositionQuietly(int id, int position) {
    if (QSlider* slider = Slider(id)) {
        const QuietChanges quiet(*this);
        slider->setValue(position);
    }
}

int CTemplateDlg::ListSelection(int id) const {
    const QComboBox* list = List(id);
    // -1 stands both for a missing list and for one with nothing selected.
    return list != nullptr ? list->currentIndex() : -1;
}

void CTemplateDlg::WriteControls() {
    const QuietChanges quiet(*this);
    DataExchange exchange(*this, DataExchange::Direction::kToControls);
    DoDataExchange(exchange);
}

bool CTemplateDlg::ReadControls() {
    return Read(DataExchange::Direction::kFromControls);
}

bool CTemplateDlg::ReadControlsAsTyped() {
    return Read(DataExchange::Direction::kFromControlsAsTyped);
}

// Reading uses the same DoDataExchange as WriteControls; the direction held by the exchange tells
// which way values go.
bool CTemplateDlg::Read(DataExchange::Direction direction) {
    DataExchange exchange(*this, direction);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

bool CTemplateDlg::OnInitDialog() {
    WriteControls();
    return true;
}

void CTemplateDlg::DoDataExchange(DataExchange&) {}

void CTemplateDlg::OnOK() {
    // When reading fails the dialog stays open with the user's entries in it.
    if (ReadControls()) {
        Finish(kIdOk);
    }
}

void CTemplateDlg::OnCancel() {
    Finish(kIdCancel);
}

void CTemplateDlg::OnHelp() {
    ShowHelp(helpContext_, this);
}

void CTemplateDlg::OnClicked(int) {}
void CTemplateDlg::OnSliderMoved(int) {}
void CTemplateDlg::OnSelectionChanged(int) {}
void CTemplateDlg::OnTextChanged(int) {}

void CTemplateDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        // Enter presses the default push button; a dialog without one takes
        // Enter as OK.
        for (const QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible()) {
                QDialog::keyPressEvent(event);
                return;
            }
        }
        // Reaches OnOK through accept, so an override of OnOK also governs Enter.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTemplateDlg::accept() {
    OnOK();
}
// Escape and the window's close box arrive here through QDialog. The base reject is not called, so
// an OnCancel override that does not call Finish keeps the dialog open.
void CTemplateDlg::reject() {
    OnCancel();
}

#pragma once

#include <QDialog>
#include <QString>
#include <map>

#include "ui/data_exchange.h"
#include "ui/dialog_template.h"
#include "ui/dialog_units.h"

class CClipPlayer;
class QCheckBox;
class QEventLoop;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

// Base of every dialog of the program: a dialog built from its table
// (DialogTemplate), its controls addressed by id, values moved between members
// and controls by DoDataExchange in both directions.
//
// The controls exist as soon as the object is constructed; OnInitDialog runs
// when the dialog is shown (DoModal or ShowModeless). Buttons, lists, sliders
// and edits report to the virtual handlers below and to the matching signals,
// by control id:
//   - button (or check box) clicked: controlClicked(id), then kIdOk -> OnOK,
//     kIdCancel -> OnCancel, any other id -> OnClicked(id);
//   - Enter presses the default push button (or the push button with the focus),
//     or calls OnOK in a dialog without a default button; Escape and the close
//     box call OnCancel, also when there is no button kIdCancel;
//   - slider position changed (keys, mouse, drag, or code): OnSliderMoved(id);
//   - list selection changed: OnSelectionChanged(id);
//   - edit text changed (typing or code): OnTextChanged(id).
// Changes made by the dialog itself (a data exchange towards the controls,
// SetSliderRange) are not reported, so a handler never sees a half-written
// dialog.
//
// F1 anywhere in the dialog calls OnHelp, which opens the help at the dialog's
// help context (SetHelpContext; the application's context unless set).
class CTemplateDlg : public QDialog {
    Q_OBJECT

public:
    // Builds the dialog and its controls from `dialogTemplate` (its texts are
    // copied; the table need not outlive the dialog). `parent` owns the dialog's
    // window (nullptr: a top-level window of its own).
    explicit CTemplateDlg(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~CTemplateDlg() override;

    // Runs the dialog modally: OnInitDialog, then input until Finish. Returns
    // the result given to Finish (the id of the button that ended it). Only
    // Finish ends the run: hiding the dialog meanwhile does not.
    int DoModal();
    // Runs `child` modally (child.DoModal()) with this dialog off the screen,
    // then shows this dialog again where it stood; returns the child's result.
    // This dialog's own modal run, if any, goes on afterwards. Every dialog
    // that opens another one in its place (the launcher, the design dialogs
    // before the display) goes through here.
    int RunChildModal(CTemplateDlg& child);
    // Shows the dialog without blocking (OnInitDialog first) and returns at
    // once; Finish takes it off the screen again.
    void ShowModeless();
    // Ends the dialog with `result` (normally a button id): a modal run returns
    // it, a modeless dialog is hidden.
    void Finish(int result);

    int TemplateNumber() const { return templateNumber_; }
    // Help context that F1 in this dialog opens.
    int HelpContext() const { return helpContext_; }
    const DialogBaseUnits& BaseUnits() const { return baseUnits_; }

    // The control with `id`, or nullptr when the table has none.
    QWidget* Control(int id) const;
    // The control with `id` if it is of type W, else nullptr.
    template <class W>
    W* ControlAs(int id) const {
        return qobject_cast<W*>(Control(id));
    }
    QPushButton* Button(int id) const;
    QLineEdit* Edit(int id) const;
    QPlainTextEdit* TextBox(int id) const;
    QComboBox* List(int id) const;
    QSlider* Slider(int id) const;
    QCheckBox* CheckBox(int id) const;
    QLabel* Label(int id) const;
    CClipPlayer* Clip(int id) const;

    // Text of a button, check box, static text, edit, text box or group box.
    QString ControlText(int id) const;
    void SetControlText(int id, const QString& text);
    // The same as a change made by the dialog itself: not reported to the
    // handlers (an edit that follows another control).
    void SetControlTextQuietly(int id, const QString& text);
    void EnableControl(int id, bool enabled);
    // Shows a control's text in the warning colour (a requirement missed), or as
    // usual again.
    void MarkControl(int id, bool marked);
    bool ControlMarked(int id) const;

    // Slider range (both ends included); the position is clamped into it. The
    // page step becomes a fifth of the range (at least 1).
    void SetSliderRange(int id, int minimum, int maximum);
    int SliderPosition(int id) const;
    // Moves a slider as a change made by the dialog itself: clamped into its
    // range and not reported (a slider that follows another control).
    void SetSliderPositionQuietly(int id, int position);
    // Selected item of a list, -1 for none.
    int ListSelection(int id) const;

    // Runs DoDataExchange towards the controls.
    void WriteControls();
    // Runs DoDataExchange from the controls; false when a field could not be
    // read (the user has been told and the focus is in that field).
    bool ReadControls();
    // The same while the user is still editing (after a keystroke or a list
    // change): number fields exchanged with DataExchange::Incomplete::kWait
    // keep their members, silently, while their text is only the start of a
    // number. Confirming the dialog reads them with ReadControls.
    bool ReadControlsAsTyped();

signals:
    void controlClicked(int id);
    void sliderMoved(int id);
    void selectionChanged(int id);
    void textChanged(int id);

protected:
    // Declares the dialog's own help section (3 for the Remez dialog ...);
    // dialogs that never call it open the application's section.
    void SetHelpContext(int context) { helpContext_ = context; }
    // F1 anywhere in the dialog. Default: opens the help at HelpContext().
    virtual void OnHelp();

    // Runs before the dialog appears. The default writes the members into the
    // controls and returns true, which puts the focus on the first control
    // that takes it; return false after moving the focus yourself.
    virtual bool OnInitDialog();
    // Names each member with its control, in a fixed order (see DataExchange).
    virtual void DoDataExchange(DataExchange& exchange);
    // Default: ReadControls, and when that succeeds Finish(kIdOk).
    virtual void OnOK();
    // Default: Finish(kIdCancel).
    virtual void OnCancel();
    virtual void OnClicked(int id);
    virtual void OnSliderMoved(int id);
    virtual void OnSelectionChanged(int id);
    virtual void OnTextChanged(int id);

    // QDialog's accept and reject (Enter without a default button, Escape,
    // close box) go through OnOK and OnCancel.
    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // While an object of this class exists, control changes are not reported.
    class QuietChanges {
    public:
        explicit QuietChanges(CTemplateDlg& dialog) : dialog_(dialog), outer_(dialog.quiet_) {
            dialog.quiet_ = true;
        }
        ~QuietChanges() { dialog_.quiet_ = outer_; }
        QuietChanges(const QuietChanges&) = delete;
        QuietChanges& operator=(const QuietChanges&) = delete;

    private:
        CTemplateDlg& dialog_;
        bool outer_;
    };

    void Initialise();
    bool Read(DataExchange::Direction direction);
    void FocusFirstControl();
    void ConnectNotifications(int id, QWidget* control);

    int templateNumber_;
    DialogBaseUnits baseUnits_;
    std::map<int, QWidget*> controls_;
    bool quiet_ = false;
    int helpContext_;
    QEventLoop* modalLoop_ = nullptr;  // the running DoModal's loop
};

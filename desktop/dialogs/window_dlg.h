#pragma once

#include "spec/window_spec.h"
#include "ui/template_dlg.h"

class DesignDialogHost;

// The "Window FIR" dialog (template 130): a window-method specification. "Design"
// shows the filter's response in the display dialog, "Window" the window itself
// as a sequence. It stays open after a request; only Cancel closes it, without
// reading the controls.
//
// The specification outlives the dialog: one remembered WindowSpec is copied
// into every new dialog and refreshed from it at each completed exchange of
// values (opening, a request, Load).
class CWindowDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // `host` gives the log file path, keeps the last chosen .wfir file and shows
    // results; it must outlive the dialog.
    explicit CWindowDlg(DesignDialogHost& host, QWidget* parent = nullptr);

    // The remembered specification of this run of the program.
    static WindowSpec& RememberedSpec();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    // "Design" and Enter: the design request.
    void OnOK() override;
    void OnClicked(int id) override;
    void OnSliderMoved(int id) override;
    void OnSelectionChanged(int id) override;

private:
    // Both value labels from the slider positions ("F" for bit width 0), the
    // dialog's values into the controls, then EnableParameterFields.
    void UpdateValueLabels();
    // Enables the number fields that the selected filter type and window type
    // use (the lists' current selections, not the dialog's values); a list
    // without a selection leaves its fields as they are.
    void EnableParameterFields();
    // The design request (returnWindow false) or the window request.
    void RunRequest(bool returnWindow);
    void Load();
    void Save();

    DesignDialogHost& host_;
    WindowSpec spec_;
};

// Help context of the Window dialog.
inline constexpr int kWindowHelpContext = 4;

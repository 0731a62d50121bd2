#pragma once

#include "spec/remez_spec.h"
#include "ui/template_dlg.h"

class DesignDialogHost;

// The "Remez FIR" dialog (template 129): an equiripple specification, designed
// by the classic or (with "Alternate") the alternate Remez exchange designer;
// the response is shown in the display dialog. It stays open after a design;
// only Cancel closes it, without reading the controls.
//
// The specification outlives the dialog: one remembered RemezSpec is copied into
// every new dialog and refreshed from it at each completed exchange of values
// (opening, Design, Load). The "Alternate" box is unchecked at every opening.
class CRemezDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // `host` gives the log file path, keeps the last chosen .fir file and shows
    // results; it must outlive the dialog.
    explicit CRemezDlg(DesignDialogHost& host, QWidget* parent = nullptr);

    // The remembered specification of this run of the program.
    static RemezSpec& RememberedSpec();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    // "Design" and Enter: the design request.
    void OnOK() override;
    void OnClicked(int id) override;
    void OnSliderMoved(int id) override;

private:
    // Writes the four value labels from the slider positions ("F" for bit
    // width 0), then EnableBandRows.
    void UpdateValueLabels();
    // Rows 2 to 10 are enabled up to the "Number of Bands" position; row 1
    // always is. Disabled rows keep their text and are still read.
    void EnableBandRows();
    void Load();
    void Save();

    DesignDialogHost& host_;
    RemezSpec spec_;
    bool alternate_ = false;
};

// Help context of the Remez dialog.
inline constexpr int kRemezHelpContext = 3;

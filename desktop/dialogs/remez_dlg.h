#pragma once

#include "dialogs/design_dlg.h"
#include "spec/remez_spec.h"

// The "Remez FIR" dialog (template 129): an equiripple specification, designed
// by the classic or (with "Alternate") the alternate Remez exchange designer;
// the response is shown in the display dialog, or with "Live" in the live plot.
// It stays open after a design; only Cancel closes it, without reading the
// controls. The specification is remembered between openings (see CDesignDlg)
// and kept in .fir files; the "Alternate" box is unchecked at every opening.
class CRemezDlg : public CDesignDlg<RemezSpec> {
    Q_OBJECT

public:
    // `host` gives the log file path, keeps the last chosen .fir file and shows
    // results; it must outlive the dialog.
    explicit CRemezDlg(DesignDialogHost& host, QWidget* parent = nullptr);

protected:
    void ExchangeValues(DataExchange& exchange) override;
    // The value labels, then EnableBandRows.
    void UpdateValueLabels() override;
    // The classic designer, or with "Alternate" the alternate one.
    DesignRequest DesignRequestOf(const RemezSpec& spec) const override;
    // "Shortest": the shortest filter meeting the targets, found by the classic
    // designer with weights that follow from the targets, then designed.
    // "Fewest bits": RunFewestBits, with the classic designer as Shortest.
    void OnClicked(int id) override;
    // Each band's achieved deviation in its Achieved cell, marked when it misses;
    // cells of bands without a target are emptied.
    void ShowAchieved(const RequirementCheck* check, const RequirementCheck* floatCheck) override;
    // The slider's label; "Number of Bands" also runs EnableBandRows.
    void OnSliderMoved(int id) override;

private:
    void OnShortest();
    // Rows 2 to 10 are enabled up to the "Number of Bands" position; row 1
    // always is. Disabled rows keep their text and are still read.
    void EnableBandRows();

    bool alternate_ = false;
};

// Help context of the Remez dialog.
inline constexpr int kRemezHelpContext = 3;

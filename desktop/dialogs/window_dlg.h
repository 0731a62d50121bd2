#pragma once

#include "dialogs/design_dlg.h"
#include "spec/window_spec.h"

// The "Window FIR" dialog (template 130): a window-method specification. "Design"
// shows the filter's response in the display dialog (or the live plot), "Window"
// the window itself as a sequence, always in the display dialog. It stays open
// after a request; only Cancel closes it, without reading the controls. The
// specification is remembered between openings (see CDesignDlg) and kept in
// .wfir files.
class CWindowDlg : public CDesignDlg<WindowSpec> {
    Q_OBJECT

public:
    // `host` gives the log file path, keeps the last chosen .wfir file and shows
    // results; it must outlive the dialog.
    explicit CWindowDlg(DesignDialogHost& host, QWidget* parent = nullptr);

protected:
    void ExchangeValues(DataExchange& exchange) override;
    // The value labels, the dialog's values into the controls, then
    // EnableParameterFields.
    void UpdateValueLabels() override;
    // The filter, whose response Design shows.
    DesignRequest DesignRequestOf(const WindowSpec& spec) const override;
    // "Window", "Shortest" and "Fewest bits" (RunFewestBits).
    void OnClicked(int id) override;
    void OnSelectionChanged(int id) override;
    // The stop and pass bands' achieved deviations beside their targets, marked
    // when they miss (without a pass target the pass bands are held to the stop
    // band's deviation, and shown).
    void ShowAchieved(const DesignAchievement& achieved) override;

private:
    // Enables the number fields that the selected filter type and window type
    // use (the lists' current selections, not the dialog's values); a list
    // without a selection leaves its fields as they are.
    void EnableParameterFields();
    // What the design request (taps) or the window request (window values)
    // designs of `spec`: the window designer at `spec`'s bit width.
    static DesignRequest RequestOf(const WindowSpec& spec, WindowOutput output);
    // "Shortest": the shortest filter of the selected window meeting the targets,
    // with the window parameter the targets set, then designed.
    void OnShortest();
};

// Help context of the Window dialog.
inline constexpr int kWindowHelpContext = 4;

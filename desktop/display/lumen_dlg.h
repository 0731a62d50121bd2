#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/zero_groups.h"
#include "export/coefficient_export.h"
#include "plot/display_settings.h"
#include "plot/plot_mask.h"
#include "session/design_session.h"
#include "ui/template_dlg.h"

class CLogViewDlg;
class CLumenDataWindow;

// The display dialog "Lumen" (template 131), opened modally by the design
// dialogs after a design. It creates the plot window "Lumen Data" beside
// itself, hands it the data and applies every change of a control to the
// plot at once, except that a value limit (Y1/Y2 Min/Max) typed as far as "-"
// or "1e" waits for the rest of its number; "More..." shows the session's
// design log file in a new log viewer that outlives this dialog. The display
// settings and the plot window's choices are the session's too: every display
// dialog starts from them and every complete exchange of its values writes
// them back. Use, on a dialog made on the caller's stack:
//
//   CLumenDlg display(session, this);
//   display.SetData(re, im, 1024);
//   display.SetDisplay1(0, 1);   // magnitude in dB
//   display.SetDisplay2(3, 0);   // phase, linear
//   display.SetGlobalMode(0);    // frequency
//   display.DoModal();
//
// OK and Cancel destroy the plot window before the dialog ends; the arrays
// may be freed once DoModal has returned.
class CLumenDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // Starts from the session's display settings (LoadSettings); no data yet.
    // `session` must outlive the dialog.
    explicit CLumenDlg(DesignSession& session, QWidget* parent = nullptr);
    ~CLumenDlg() override;

    // The data to show: `count` points (at least 1) of two parallel arrays of
    // real and imaginary parts, not copied; they must stay valid until DoModal
    // returns.
    void SetData(const double* re, const double* im, int count);
    // The design's coefficients (copied), which the plot window then offers to
    // export, with their zeros when computed already (copied; nullptr: the
    // plot computes them if it shows them). Without them the plot window has
    // no export.
    void SetCoefficientExport(const ExportedDesign& design,
                              const std::vector<ZeroGroup>* zeros = nullptr);
    // The design's targets drawn over the magnitude panel with their verdict
    // (copied). Without a mask the picture shows none.
    void SetMask(const PlotMask& mask);
    // The float design of integer taps (its magnitude over the points, in the
    // integer taps' units), which the plot window then offers to draw beside
    // them ("Float design"). Without it the plot window has no such entry.
    void SetFloatDesign(std::vector<double> magnitude);
    // The design's sampling rate in Hz (0, as at first: normalised), which the
    // plot window's read-out shows its frequencies in.

    // Change the session's display settings, then reload them into this dialog:
    // DisplayKind `kind` (0 "Absolute", 1 "Real", 2 "Imaginary", 3 "Phase",
    // 4 "Corrected Phase", 5 "None") and y scale (0 linear, 1 decibels) of a
    // channel, and the GlobalMode (0 "Frequency-Domain", 1 "Time-Domain",
    // 2 "Undefined") that labels the x axis.
    void SetDisplay1(int kind, int y1Log);
    void SetDisplay2(int kind, int y2Log);
    void SetGlobalMode(int mode);
    // The design's sampling rate in Hz (0: normalised): with a rate the
    // Samp.-Freq. becomes half of it (WithSampleRate), and the plot window
    // holds the rate (CLumenDataWindow::SampleRate).
    void SetSampleRate(double rateHz);

    // The plot window while the dialog runs, else nullptr.
    CLumenDataWindow* PlotWindow() const;
    // The log viewer that "More..." opened last, nullptr if none (or closed).
    CLogViewDlg* LatestLogViewer() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnOK() override;
    void OnCancel() override;
    void OnClicked(int id) override;
    void OnSelectionChanged(int id) override;
    void OnTextChanged(int id) override;

private:
    void LoadSettings();
    void StoreSettings();
    // Data, then all settings, then a recomputation and an immediate repaint.
    void ApplyToPlot();
    // SetDisplaySettings on the plot window with all thirteen members.
    void PushSettings();
    // Invalidates the whole plot window and repaints it at once.
    void RepaintPlot();
    void DestroyPlotWindow();
    // A zoom made in the plot window, taken as if typed into the fields.
    void TakeZoom(const DisplaySettings& settings);

    DesignSession& session_;
    DisplaySettings settings_;
    const double* re_ = nullptr;
    const double* im_ = nullptr;
    int count_ = 0;
    std::optional<ExportedDesign> coefficients_;
    std::optional<std::vector<ZeroGroup>> zeros_;
    PlotMask mask_;
    std::vector<double> floatMagnitude_;
    double sampleRate_ = 0.0;
    QPointer<CLumenDataWindow> plotWindow_;
    QPointer<CLogViewDlg> logViewer_;
};

/*
 * Runs the display dialog as the link between the session's settings, the controls and the plot
 * window. The setters are called before DoModal: they keep the data and options, and OnInitDialog
 * then creates the plot window and hands these over. After that a changed control is read into
 * settings_, corrected where needed and pushed to the plot, while a zoom made in the plot comes
 * back through TakeZoom. settings_ is a working copy of the session's settings, so a change to
 * either side has to be carried over by LoadSettings or StoreSettings.
 */
#include "display/lumen_dlg.h"

#include "display/log_view_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dialog_template.h"

namespace {

// Help context of the display dialog.
constexpr int kLumenHelpContext = 5;

// Puts a pair of value limits that crossed back in order by moving the one
// just typed (the lower one when `typedMinimum`) onto the other. True when a
// limit was moved.
bool UncrossLimits(bool typedMinimum, double& minimum, double& maximum) {
    if (minimum <= maximum) {
        return false;
    }
    if (typedMinimum) {
        minimum = maximum;
    } else {
        maximum = minimum;
    }
    return true;
}

}  // namespace

CLumenDlg::CLumenDlg(DesignSession& session, QWidget* parent)
    : CTemplateDlg(kLumenDialogTemplate, parent), session_(session) {
    SetHelpContext(kLumenHelpContext);
    LoadSettings();
}

CLumenDlg::~CLumenDlg() = default;

// Keeps only the pointers. OnInitDialog passes them on and also needs the count to fit the
// settings, so this must come before DoModal.
void CLumenDlg::SetData(const double* re, const double* im, int count) {
    re_ = re;
    im_ = im;
    count_ = count;
}

void CLumenDlg::SetCoefficientExport(const ExportedDesign& design,
                                     const std::vector<ZeroGroup>* zeros) {
    coefficients_ = design;
    // An empty list of zeros is kept as a known result, distinct from nullptr, which means not
    // computed.
    zeros_ = zeros != nullptr ? std::optional(*zeros) : std::nullopt;
}

void CLumenDlg::SetMask(const PlotMask& mask) {
    mask_ = mask;
}

void CLumenDlg::SetFloatDesign(std::vector<double> magnitude) {
    floatMagnitude_ = std::move(magnitude);
}

// Writes to the session first and reloads, because settings_ is a copy: changing only the session
// would let the next StoreSettings overwrite the new value with the old one.
void CLumenDlg::SetDisplay1(int kind, int y1Log) {
    session_.displaySettings.display1 = static_cast<DisplayKind>(kind);
    session_.displaySettings.y1Scale = static_cast<AxisScale>(y1Log);
    LoadSettings();
}

void CLumenDlg::SetDisplay2(int kind, int y2Log) {
    session_.displaySettings.display2 = static_cast<DisplayKind>(kind);
    session_.displaySettings.y2Scale = static_cast<AxisScale>(y2Log);
    LoadSettings();
}

void CLumenDlg::SetGlobalMode(int mode) {
    session_.displaySettings.globalMode = static_cast<GlobalMode>(mode);
    LoadSettings();
}

void CLumenDlg::SetSampleRate(double rateHz) {
    sampleRate_ = rateHz;
    session_.displaySettings = WithSampleRate(session_.displaySettings, rateHz);
    LoadSettings();
}

// The QPointer turns null by itself when the window is deleted, so no stale pointer is returned
// after OK or Cancel.
CLumenDataWindow* CLumenDlg::PlotWindow() const {
    return plotWindow_.data();
}

CLogViewDlg* CLumenDlg::LatestLogViewer() const {
    return logViewer_.data();
}

void CLumenDlg::LoadSettings() {
    settings_ = session_.displaySettings;
}

void CLumenDlg::StoreSettings() {
    session_.displaySettings = settings_;
}

void CLumenDlg::DoDataExchange(DataExchange& exchange) {
    exchange.ListIndex(kLumenGlobalModeId, settings_.globalMode);
    exchange.Number(kLumenSamplingFrequencyId, settings_.samplingFrequency);
    exchange.ListIndex(kLumenDisplay1Id, settings_.display1);
    exchange.ListIndex(kLumenDisplay2Id, settings_.display2);
    exchange.ListIndex(kLumenXAxisId, settings_.xScale);
    exchange.ListIndex(kLumenY1AxisId, settings_.y1Scale);
    exchange.ListIndex(kLumenY2AxisId, settings_.y2Scale);
    exchange.Integer(kLumenXMinId, settings_.xMin);
    exchange.Integer(kLumenXMaxId, settings_.xMax);
    // Value limits in decibels are mostly negative and typed sign first: while
    // one is only the start of a number the plot keeps the limit it had.
    constexpr auto kLimitWaits = DataExchange::Incomplete::kWait;
    exchange.Number(kLumenY1MinId, settings_.y1Min, kLimitWaits);
    exchange.Number(kLumenY1MaxId, settings_.y1Max, kLimitWaits);
    exchange.Number(kLumenY2MinId, settings_.y2Min, kLimitWaits);
    exchange.Number(kLumenY2MaxId, settings_.y2Max, kLimitWaits);
    // Every complete exchange is remembered for the next dialog, also when
    // this one is cancelled later; a field that could not be read leaves the
    // remembered settings as they were.
    if (!exchange.Failed()) {
        // A zoom or an edit therefore reaches the session at once, and OnCancel has nothing to
        // undo or save.
        StoreSettings();
    }
}

bool CLumenDlg::OnInitDialog() {
    CTemplateDlg::OnInitDialog();
    // The settings come from the session and may carry the index range of another series, so they
    // are adapted to this count before the fields are filled.
    settings_ = WholeSeriesSettings(settings_, count_);
    WriteControls();
    plotWindow_ = new CLumenDataWindow(session_.plotChoices, this);
    // The offers, the mask and the rate are handed over before the window is first shown; the data
    // and settings follow in ApplyToPlot.
    if (coefficients_) {
        plotWindow_->OfferCoefficientExport(*coefficients_, zeros_);
    }
    plotWindow_->SetMask(mask_);
    plotWindow_->SetSampleRate(sampleRate_);
    if (!floatMagnitude_.empty()) {
        plotWindow_->OfferFloatDesign(floatMagnitude_);
    }
    connect(plotWindow_.data(), &CLumenDataWindow::DisplayZoomed, this, &CLumenDlg::TakeZoom);
    plotWindow_->show();
    ApplyToPlot();
    return true;
}

// Needs an existing plot window, as it does not check for one; OnInitDialog calls it right after
// creating it.
void CLumenDlg::ApplyToPlot() {
    plotWindow_->SetData(re_, im_, count_);
    PushSettings();
    plotWindow_->Refresh();
}

// The null check covers calls made before OnInitDialog has created the window or after it was
// destroyed.
void CLumenDlg::PushSettings() {
    if (plotWindow_ != nullptr) {
        plotWindow_->SetDisplaySettings(settings_);
    }
}

void CLumenDlg::RepaintPlot() {
    if (plotWindow_ != nullptr) {
        plotWindow_->repaint();
    }
}

void CLumenDlg::OnSelectionChanged(int id) {
    ReadControlsAsTyped();
    PushSettings();
    // The global mode only labels the x axis, so for it the repaint is enough.
    if (id != kLumenGlobalModeId && plotWindow_ != nullptr) {
        // A display kind or an axis scale changes what the buffers hold.
        plotWindow_->ComputeDisplay();
    }
    RepaintPlot();
}

// Runs after each edit of a field. Only the field just edited is corrected, and the controls are
// rewritten only after a correction, so a valid text is left alone while it is being typed.
void CLumenDlg::OnTextChanged(int id) {
    ReadControlsAsTyped();
    DisplaySettings& s = settings_;
    bool corrected = false;
    switch (id) {
        case kLumenSamplingFrequencyId:
            corrected = s.samplingFrequency < 0.0;
            if (corrected) {
                s.samplingFrequency = 0.5;
            }
            break;
        case kLumenXMinId:
            // The lower index must stay below the upper one: 600 typed against a maximum of 511
            // falls back to 0.
            corrected = s.xMin < 0 || s.xMin >= s.xMax;
            if (corrected) {
                s.xMin = 0;
            }
            break;
        case kLumenXMaxId:
            // With 1024 points, an entry of 2000 becomes 1023, the last valid index; so does one
            // below the minimum.
            corrected = s.xMax < s.xMin || s.xMax >= count_;
            if (corrected) {
                s.xMax = count_ - 1;
            }
            break;
        case kLumenY1MinId:
        case kLumenY1MaxId:
            // The field's id tells which limit was typed, and that one gives way to the other.
            corrected = UncrossLimits(id == kLumenY1MinId, s.y1Min, s.y1Max);
            break;
        case kLumenY2MinId:
        case kLumenY2MaxId:
            corrected = UncrossLimits(id == kLumenY2MinId, s.y2Min, s.y2Max);
            break;
        default:
            break;
    }
    if (corrected) {
        WriteControls();
    }
    PushSettings();
    RepaintPlot();
}

void CLumenDlg::OnClicked(int id) {
    if (id == kLumenHelpId) {
        OnHelp();
    } else if (id == kLumenMoreId) {
        // When no viewer is opened, the last one stays remembered.
        if (CLogViewDlg* viewer = OpenLogViewer(session_.logFilePath, this)) {
            logViewer_ = viewer;
        }
    } else {
        CTemplateDlg::OnClicked(id);
    }
}

void CLumenDlg::OnOK() {
    // Unreadable fields keep the dialog and its plot open.
    if (!ReadControls()) {
        return;
    }
    // The plot window goes first, because the caller may free the arrays as soon as the dialog has
    // ended.
    DestroyPlotWindow();
    Finish(kIdOk);
}

void CLumenDlg::OnCancel() {
    DestroyPlotWindow();
    Finish(kIdCancel);
}

// The plot has already applied and painted these settings, so they are only stored and shown in
// the fields, not pushed back.
void CLumenDlg::TakeZoom(const DisplaySettings& settings) {
    settings_ = settings;
    StoreSettings();
    WriteControls();
}

void CLumenDlg::DestroyPlotWindow() {
    // Deleting clears the QPointer, and deleting null does nothing, so a repeated call has no
    // effect.
    delete plotWindow_.data();
}

#include "dialogs/window_dlg.h"

#include "dialogs/design_dialog_host.h"
#include "dialogs/design_flow.h"
#include "dialogs/design_worker.h"
#include "dialogs/slider_labels.h"
#include "spec/spec_fields.h"
#include "dialogs/spec_file_commands.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "export/design_export.h"
#include "dialogs/window_dialog_template.h"
#include "ui/message_box.h"
#include "window/window_designer.h"

namespace {

constexpr SpecFileKind kWfirFile{"Window FIR Filter (.wfir)|*.wfir|", ".wfir"};

constexpr LabelledSlider kSliders[] = {
    {kWindowFilterLengthSliderId, kWindowFilterLengthLabelId, 3, 512, false},
    {kWindowBitWidthSliderId, kWindowBitWidthLabelId, 0, 32, true},
};

// Which number fields (kWindowNumberFields order: cut-off, low, high, alpha,
// Kaiser, Chebyshev ripple, Chebyshev transition) each list item uses.
constexpr bool kFilterTypeFields[4][3] = {
    {true, false, false},  // Lowpass
    {true, false, false},  // Highpass
    {false, true, true},   // Bandpass
    {false, true, true},   // Bandstop
};
constexpr bool kWindowTypeFields[7][4] = {
    {false, false, false, false},  // Rectangle
    {false, false, false, false},  // Triangle
    {false, false, false, false},  // Hamming
    {true, false, false, false},   // Generalized Hamming
    {false, false, false, false},  // Hanning
    {false, true, false, false},   // Kaiser
    {false, false, true, true},    // Chebyshev
};
constexpr int kFirstWindowParameterField = 3;

}  // namespace

CWindowDlg::CWindowDlg(DesignDialogHost& host, QWidget* parent)
    : CTemplateDlg(kWindowDialogTemplate, parent), host_(host), spec_(RememberedSpec()) {
    SetHelpContext(kWindowHelpContext);
}

WindowSpec& CWindowDlg::RememberedSpec() {
    static WindowSpec remembered;
    return remembered;
}

bool CWindowDlg::OnInitDialog() {
    SetSliderRanges(*this, kSliders);
    WriteControls();
    UpdateValueLabels();
    return true;
}

void CWindowDlg::DoDataExchange(DataExchange& exchange) {
    exchange.ListIndex(kWindowFilterTypeListId, spec_.filterType);
    exchange.ListIndex(kWindowWindowTypeListId, spec_.windowType);
    exchange.SliderPosition(kWindowFilterLengthSliderId, spec_.filterLength);
    exchange.SliderPosition(kWindowBitWidthSliderId, spec_.bitWidth);
    ForEachNumberField(spec_, [&exchange](int field, double& value) {
        exchange.Number(kWindowNumberFieldIds[static_cast<size_t>(field)], value);
    });
    if (!exchange.Failed()) {
        RememberedSpec() = spec_;
    }
}

void CWindowDlg::UpdateValueLabels() {
    UpdateSliderLabels(*this, kSliders);
    WriteControls();
    EnableParameterFields();
}

void CWindowDlg::EnableParameterFields() {
    const int filterType = ListSelection(kWindowFilterTypeListId);
    if (filterType >= 0) {
        for (int field = 0; field < kFirstWindowParameterField; ++field) {
            EnableControl(kWindowNumberFieldIds[field], kFilterTypeFields[filterType][field]);
        }
    }
    const int windowType = ListSelection(kWindowWindowTypeListId);
    if (windowType >= 0) {
        for (int field = kFirstWindowParameterField;
             field < static_cast<int>(kWindowNumberFields.size()); ++field) {
            EnableControl(kWindowNumberFieldIds[field],
                          kWindowTypeFields[windowType][field - kFirstWindowParameterField]);
        }
    }
}

void CWindowDlg::OnSliderMoved(int id) {
    UpdateSliderLabel(*this, kSliders, id);
}

void CWindowDlg::OnSelectionChanged(int) {
    EnableParameterFields();
}

void CWindowDlg::OnClicked(int id) {
    switch (id) {
        case kWindowHelpButtonId:
            OnHelp();
            break;
        case kWindowLoadButtonId:
            Load();
            break;
        case kWindowSaveButtonId:
            Save();
            break;
        case kWindowWindowButtonId:
            RunRequest(true);
            break;
        default:
            CTemplateDlg::OnClicked(id);
    }
}

void CWindowDlg::OnOK() {
    RunRequest(false);
}

void CWindowDlg::RunRequest(bool returnWindow) {
    if (!ReadControls()) {
        return;
    }
    DesignWorker runner(*this);
    CWindowDesigner designer;
    PassSpecToDesigner(spec_, designer);
    designer.SetReturnWindow(returnWindow);
    if (!designer.Validate(true)) {
        ShowMessage(QString::fromStdString(designer.GetErrorText()), this);
        return;
    }
    const int bitWidth = spec_.bitWidth;
    // Window values are no filter: there are no coefficients to export.
    const ExportOf exportOf = returnWindow ? ExportOf() : [&](const double* taps) {
        return WindowMethodExport(spec_, taps, bitWidth);
    };
    RunDesignFlow(
        *this, host_, runner, [&](DesignLog& log) { return designer.Design(log, bitWidth); },
        spec_.filterLength,
        returnWindow ? DesignResultKind::kSequence : DesignResultKind::kResponse, exportOf);
}

void CWindowDlg::Save() {
    const WindowSpec& remembered = RememberedSpec();
    SaveSpecFile(*this, host_, kWfirFile,
                 [&remembered](std::ostream& out) { WriteWfirFile(out, remembered); });
}

void CWindowDlg::Load() {
    if (LoadSpecFile(*this, host_, kWfirFile,
                     [](std::istream& in) { ReadWfirFile(in, RememberedSpec()); })) {
        spec_ = RememberedSpec();
        WriteControls();
        UpdateValueLabels();
    }
}

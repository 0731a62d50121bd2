#include "dialogs/remez_dlg.h"

#include <memory>

#include "dialogs/design_dialog_host.h"
#include "dialogs/design_flow.h"
#include "dialogs/design_worker.h"
#include "dialogs/slider_labels.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/spec_fields.h"
#include "dialogs/spec_file_commands.h"
#include "export/design_export.h"
#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "dialogs/remez_dialog_template.h"
#include "ui/message_box.h"

namespace {

constexpr SpecFileKind kFirFile{"Remez Filter (.fir)|*.fir|", ".fir"};

constexpr LabelledSlider kSliders[] = {
    {kRemezFilterLengthSliderId, kRemezFilterLengthLabelId, 3, 512, false},
    {kRemezGridDensitySliderId, kRemezGridDensityLabelId, 2, 64, false},
    {kRemezBitWidthSliderId, kRemezBitWidthLabelId, 0, 32, true},
    {kRemezBandCountSliderId, kRemezBandCountLabelId, 1, 10, false},
};

}  // namespace

CRemezDlg::CRemezDlg(DesignDialogHost& host, QWidget* parent)
    : CTemplateDlg(kRemezDialogTemplate, parent), host_(host), spec_(RememberedSpec()) {
    SetHelpContext(kRemezHelpContext);
}

RemezSpec& CRemezDlg::RememberedSpec() {
    static RemezSpec remembered;
    return remembered;
}

bool CRemezDlg::OnInitDialog() {
    SetSliderRanges(*this, kSliders);
    WriteControls();
    UpdateValueLabels();
    return true;
}

void CRemezDlg::DoDataExchange(DataExchange& exchange) {
    exchange.ListIndex(kRemezFilterTypeListId, spec_.filterType);
    exchange.SliderPosition(kRemezFilterLengthSliderId, spec_.filterLength);
    exchange.SliderPosition(kRemezGridDensitySliderId, spec_.gridDensity);
    exchange.SliderPosition(kRemezBitWidthSliderId, spec_.bitWidth);
    exchange.SliderPosition(kRemezBandCountSliderId, spec_.bandCount);
    ForEachNumberField(spec_, [&exchange](RemezBandField field, double& value) {
        exchange.Number(RemezBandFieldId(field), value);
    });
    exchange.Check(kRemezAlternateCheckId, alternate_);
    if (!exchange.Failed()) {
        RememberedSpec() = spec_;
    }
}

void CRemezDlg::UpdateValueLabels() {
    UpdateSliderLabels(*this, kSliders);
    EnableBandRows();
}

void CRemezDlg::EnableBandRows() {
    const int bandsInUse = SliderPosition(kRemezBandCountSliderId);
    for (int slot = 1; slot < RemezSpec::kBandSlots; ++slot) {
        for (int column = 0; column < static_cast<int>(kRemezBandColumns.size()); ++column) {
            EnableControl(RemezBandFieldId(slot, column), bandsInUse > slot);
        }
    }
}

void CRemezDlg::OnSliderMoved(int id) {
    UpdateSliderLabel(*this, kSliders, id);
    if (id == kRemezBandCountSliderId) {
        EnableBandRows();
    }
}

void CRemezDlg::OnClicked(int id) {
    switch (id) {
        case kRemezHelpButtonId:
            OnHelp();
            break;
        case kRemezLoadButtonId:
            Load();
            break;
        case kRemezSaveButtonId:
            Save();
            break;
        default:
            CTemplateDlg::OnClicked(id);
    }
}

void CRemezDlg::OnOK() {
    if (!ReadControls()) {
        return;
    }
    DesignWorker runner(*this);
    std::unique_ptr<CFirDesigner> designer;
    if (alternate_) {
        designer = std::make_unique<CRemezAltDesigner>(runner);
    } else {
        designer = std::make_unique<CRemezDesigner>();
    }
    PassSpecToDesigner(spec_, *designer);
    if (designer->Validate(1) == 0) {
        ShowMessage(QString::fromStdString(designer->GetErrorText()), this);
        return;
    }
    const int bitWidth = spec_.bitWidth;
    RunDesignFlow(
        *this, host_, runner, [&](DesignLog& log) { return designer->Design(log, bitWidth); },
        spec_.filterLength, DesignResultKind::kResponse,
        [&](const double* taps) { return EquirippleExport(spec_, taps, bitWidth); });
}

void CRemezDlg::Save() {
    const RemezSpec& remembered = RememberedSpec();
    SaveSpecFile(*this, host_, kFirFile,
                 [&remembered](std::ostream& out) { WriteFirFile(out, remembered); });
}

void CRemezDlg::Load() {
    if (LoadSpecFile(*this, host_, kFirFile,
                     [](std::istream& in) { ReadFirFile(in, RememberedSpec()); })) {
        spec_ = RememberedSpec();
        WriteControls();
        UpdateValueLabels();
    }
}

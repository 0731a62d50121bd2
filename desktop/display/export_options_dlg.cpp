/*
 * Asks for the options that one export format needs and puts them into the design about to be
 * exported. The constructor decides from the format which group of fields is active; OnInitDialog
 * enables that group, and DoDataExchange reads only it back into choices_, a copy that the caller
 * fetches after OK. WithExportChoices then applies the same split to a design, outside the dialog.
 */
#include "display/export_options_dlg.h"

#include <QLineEdit>

#include <algorithm>

#include "display/export_options_dialog_template.h"
#include "export/polyphase_bank.h"
#include "ui/data_exchange.h"

namespace {

const char* const kRateMessage = "A decimator or interpolator changes the rate by 2 to 64.";

bool IsHdl(CoefficientFormat format) {
    return format == CoefficientFormat::kVerilog || format == CoefficientFormat::kVhdl;
}

}  // namespace

CExportOptionsDlg::CExportOptionsDlg(CoefficientFormat format, std::size_t tapCount,
                                     const ExportChoices& choices, QWidget* parent)
    : CTemplateDlg(kExportOptionsDialogTemplate, parent),
      hdl_(IsHdl(format)),
      tapCount_(tapCount),
      choices_(choices) {}

bool CExportOptionsDlg::OnInitDialog() {
    // The label names the smaller of the design's length and the bank's limit of 64: 35 taps give
    // "2 to 35", 200 taps give "2 to 64", and a single tap gives no range.
    const std::size_t most = std::min<std::size_t>(tapCount_, kMaxPolyphasePhases);
    SetControlText(kExportPhasesLabelId,
                   most >= 2 ? QStringLiteral("Phases (1: none, 2 to %1):").arg(most)
                             : QStringLiteral("Phases (1: none):"));
    for (const int id : {kExportPhasesLabelId, kExportPhasesId}) {
        EnableControl(id, !hdl_);
    }
    for (const int id : {kExportRateKindId, kExportInputBitsLabelId, kExportInputBitsId}) {
        EnableControl(id, hdl_);
    }
    // EnableRateField goes by the list's current selection, so it runs after the base class's
    // initialisation; the loop above leaves the rate's own field to it.
    CTemplateDlg::OnInitDialog();
    EnableRateField();
    // The focus goes to the field that matters for this file.
    QWidget* first = Control(hdl_ ? kExportRateKindId : kExportPhasesId);
    first->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(first)) {
        edit->selectAll();
    }
    return false;
}

void CExportOptionsDlg::DoDataExchange(DataExchange& exchange) {
    // Every field shows its value; only the file's own fields are read.
    const bool writing = !exchange.FromControls();
    if (writing || !hdl_) {
        exchange.Integer(kExportPhasesId, choices_.phases);
    }
    if (!writing && !hdl_) {
        return;
    }
    // The rate kind is exchanged first because the next condition depends on it: with the single
    // rate, the rate's field is not read and rateFactor keeps its value.
    exchange.ListIndex(kExportRateKindId, choices_.rate);
    if (writing || choices_.rate != ExportChoices::Rate::kSingleRate) {
        exchange.Integer(kExportRateId, choices_.rateFactor);
        // A rate of 1 would quietly be a single-rate filter: said here, where
        // the rate is typed. The rate's bounds are those of a bank's phases.
        if (!writing && !exchange.Failed() &&
            (choices_.rateFactor < 2 || choices_.rateFactor > kMaxPolyphasePhases)) {
            exchange.Fail(kExportRateId, kRateMessage);
        }
    }
    exchange.Integer(kExportInputBitsId, choices_.inputBits);
}

void CExportOptionsDlg::OnSelectionChanged(int id) {
    if (id == kExportRateKindId) {
        EnableRateField();
    }
}

void CExportOptionsDlg::EnableRateField() {
    const bool changed = hdl_ && ListSelection(kExportRateKindId) > 0;
    EnableControl(kExportRateLabelId, changed);
    EnableControl(kExportRateId, changed);
}

ExportedDesign WithExportChoices(ExportedDesign design, CoefficientFormat format,
                                 const ExportChoices& choices) {
    if (!IsHdl(format)) {
        design.phases = choices.phases;
        return design;
    }
    design.hdlInputBits = choices.inputBits;
    // The factor is copied only along with a kind, so one left over from an earlier decimator does
    // not reach a single-rate filter.
    if (choices.rate != ExportChoices::Rate::kSingleRate) {
        design.hdlRate = choices.rateFactor;
        design.hdlRateKind = choices.rate == ExportChoices::Rate::kDecimator
                                 ? HdlRateKind::kDecimator
                                 : HdlRateKind::kInterpolator;
    }
    return design;
}

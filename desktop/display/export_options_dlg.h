#pragma once

#include <cstddef>

#include "export/coefficient_export.h"
#include "session/design_session.h"
#include "ui/template_dlg.h"

// The dialog "Export Options" (template 147), shown once the file of an
// export is chosen: for a .h, .csv, .json or .coe file the phases of its
// polyphase bank, for a .v or .vhd file the rate change (single rate, a
// decimator or an interpolator by 2 to 64) and the input width; the other
// group is disabled. The values are only read as integers here: the export
// refuses those out of range and says why (ExportCoefficients).
class CExportOptionsDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // `format`: the chosen file's; `tapCount`: the design's length (named in
    // the phases' label); `choices`: the fields' values when the dialog opens.
    CExportOptionsDlg(CoefficientFormat format, std::size_t tapCount, const ExportChoices& choices,
                      QWidget* parent = nullptr);

    // The fields' values, read once the dialog ended with OK.
    const ExportChoices& Choices() const { return choices_; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnSelectionChanged(int id) override;

private:
    // Enables the rate's field only for a decimator or an interpolator.
    void EnableRateField();

    bool hdl_;
    std::size_t tapCount_;
    ExportChoices choices_;
};

// `design` with the choices that `format` takes: the phases for a coefficient
// file, the rate and input width for a .v or .vhd file; the others stay as the
// design has them (no phases, single rate, 16 input bits).
ExportedDesign WithExportChoices(ExportedDesign design, CoefficientFormat format,
                                 const ExportChoices& choices);

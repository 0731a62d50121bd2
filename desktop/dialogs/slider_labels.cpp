/*
 * Keeps the text beside a dialog's sliders in step with their positions, driven by the table of
 * LabelledSlider rows that each call receives; one local helper chooses the text.
 */
#include "dialogs/slider_labels.h"

#include "ui/template_dlg.h"

namespace {

void WriteLabel(CTemplateDlg& dialog, const LabelledSlider& slider) {
    // Such a slider still gets its range from SetSliderRanges.
    if (slider.labelId == kNoControlId) {
        return;
    }
    const int position = dialog.SliderPosition(slider.sliderId);
    // A bit-width slider at 0 reads "F" and at 16 reads "16"; another slider at 0 reads "0".
    dialog.SetControlText(slider.labelId, slider.isBitWidth && position == 0
                                              ? QStringLiteral("F")
                                              : QString::number(position));
}

}  // namespace

void SetSliderRanges(CTemplateDlg& dialog, std::span<const LabelledSlider> sliders) {
    for (const LabelledSlider& slider : sliders) {
        dialog.SetSliderRange(slider.sliderId, slider.minimum, slider.maximum);
    }
}

void UpdateSliderLabels(CTemplateDlg& dialog, std::span<const LabelledSlider> sliders) {
    for (const LabelledSlider& slider : sliders) {
        WriteLabel(dialog, slider);
    }
}

void UpdateSliderLabel(CTemplateDlg& dialog, std::span<const LabelledSlider> sliders,
                       int sliderId) {
    // An id that matches no row changes nothing.
    for (const LabelledSlider& slider : sliders) {
        if (slider.sliderId == sliderId) {
            WriteLabel(dialog, slider);
        }
    }
}

#pragma once

#include <span>

class CTemplateDlg;

// A slider of a design dialog with the label beside it that shows its position.
struct LabelledSlider {
    int sliderId;
    int labelId;           // kNoControlId: the dialog writes what stands beside the slider
    int minimum, maximum;  // range, both ends included
    bool isBitWidth;       // position 0 (floating-point taps) shows as "F"
};

// Sets the range of every slider.
void SetSliderRanges(CTemplateDlg& dialog, std::span<const LabelledSlider> sliders);
// Writes every label from its slider's position.
void UpdateSliderLabels(CTemplateDlg& dialog, std::span<const LabelledSlider> sliders);
// Writes the label of `sliderId`, if it is one of `sliders`, from its position.
void UpdateSliderLabel(CTemplateDlg& dialog, std::span<const LabelledSlider> sliders, int sliderId);

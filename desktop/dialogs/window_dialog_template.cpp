#include "dialogs/window_dialog_template.h"

#include <array>
#include <vector>

#include "spec/spec_fields.h"

namespace {

// Where each number field's caption and edit stand, in the order of
// kWindowNumberFields.
struct NumberFieldPlace {
    int captionX, captionY, captionW;
    int editY;
};
constexpr std::array<NumberFieldPlace, 7> kNumberFieldPlaces{{
    {98, 99, 73, 96},
    {107, 114, 64, 111},
    {105, 130, 66, 126},
    {79, 152, 90, 147},
    {95, 166, 73, 163},
    {98, 188, 73, 185},
    {86, 204, 84, 201},
}};

// A right-aligned caption of the template at x, y, w, widened to the left up to
// `left`: the substitute for the template's font is wider, and a caption that
// does not fit would wrap at its hyphen or blank and lose its second line.
ControlTemplate Caption(const char* text, int x, int y, int w, int left, int id = kNoControlId) {
    return {id, ControlKind::kTextRight, text, left, y, x + w - left, 8};
}

// The id of number field `field`'s caption: those in Hz have one, the others none.
int NumberCaptionId(std::size_t field) {
    constexpr std::array<std::size_t, 4> kHertzFields{0, 1, 2, 6};
    for (std::size_t i = 0; i < kHertzFields.size(); ++i) {
        if (kHertzFields[i] == field) {
            return kWindowHertzCaptionIds[i];
        }
    }
    return kNoControlId;
}

// Left end of every widened caption.
constexpr int kCaptionLeft = 7;

std::vector<ControlTemplate> WindowControls() {
    std::vector<ControlTemplate> controls = {
        {kIdOk, ControlKind::kDefaultPushButton, "Design", 256, 7, 50, 14},
        {kIdCancel, ControlKind::kPushButton, "Cancel", 256, 24, 50, 14},
        {kWindowHelpButtonId, ControlKind::kPushButton, "Help", 256, 42, 50, 14},
        {kWindowLoadButtonId, ControlKind::kPushButton, "Load", 256, 60, 50, 14},
        {kWindowSaveButtonId, ControlKind::kPushButton, "Save", 256, 79, 50, 14},
        {kWindowWindowButtonId, ControlKind::kPushButton, "Window", 256, 148, 50, 14},
        {kWindowShortestButtonId, ControlKind::kPushButton, "Shortest", 256, 166, 50, 14},
        // The first free place in the column of buttons below the Bitwidth slider's row.
        {kWindowFewestBitsButtonId, ControlKind::kPushButton, "Fewest bits", 256, 97, 50, 14},
        Caption("Filter-Type", 48, 10, 34, kCaptionLeft),
        {kWindowFilterTypeListId, ControlKind::kDropDownList,
         "Lowpass\nHighpass\nBandpass\nBandstop", 93, 7, 134, 58},
        Caption("Filter-Length", 41, 32, 40, kCaptionLeft),
        {kWindowFilterLengthSliderId, ControlKind::kSlider, "", 87, 29, 144, 15, kTickEveryStep},
        Caption("Window-Type", 37, 55, 45, kCaptionLeft),
        {kWindowWindowTypeListId, ControlKind::kDropDownList,
         "Rectangle\nTriangle\nHamming\nGeneralized Hamming\nHanning\nKaiser\nChebyshev", 93, 52,
         134, 94},
        Caption("Bitwidth", 56, 77, 26, kCaptionLeft),
        {kWindowBitWidthSliderId, ControlKind::kSlider, "", 88, 75, 144, 15, kTickEveryStep},
    };
    for (std::size_t i = 0; i < kWindowNumberFields.size(); ++i) {
        const NumberFieldPlace& place = kNumberFieldPlaces[i];
        controls.push_back(Caption(kWindowNumberFields[i].caption, place.captionX, place.captionY,
                                   place.captionW, kCaptionLeft, NumberCaptionId(i)));
        controls.push_back(
            {kWindowNumberFieldIds[i], ControlKind::kEdit, "", 179, place.editY, 48, 14});
    }
    // In the column of buttons, in the gap under Shortest.
    controls.push_back({kNoControlId, ControlKind::kTextLeft, "Sampling Rate", 256, 184, 50, 8});
    controls.push_back({kWindowSampleRateBoxId, ControlKind::kEdit, "", 256, 193, 50, 14});
    controls.push_back(
        {kWindowUnitListId, ControlKind::kDropDownList, "Hz\nkHz\nMHz", 256, 209, 50, 44});
    controls.push_back({kNoControlId, ControlKind::kTextLeft, "Target", 190, 226, 36, 8});
    controls.push_back({kNoControlId, ControlKind::kTextLeft, "Achieved", 239, 226, 40, 8});
    constexpr std::array<const char*, 3> kTargetCaptions{"Transition Width", "Stop Band",
                                                         "Pass Band"};
    for (std::size_t i = 0; i < kTargetCaptions.size(); ++i) {
        const int y = 237 + 16 * static_cast<int>(i);
        controls.push_back(Caption(kTargetCaptions[i], 98, y + 3, 73, kCaptionLeft));
        controls.push_back({kWindowTargetFieldIds[i], ControlKind::kEdit, "", 179, y, 48, 14});
    }
    controls.push_back(
        {kWindowStopAchievedId, ControlKind::kEdit, "", 231, 253, 50, 14, kReadOnly});
    controls.push_back(
        {kWindowPassAchievedId, ControlKind::kEdit, "", 231, 269, 50, 14, kReadOnly});
    // In the column of buttons, in the gap under Fewest bits.
    controls.push_back({kWindowLiveCheckId, ControlKind::kCheckBox, "Live", 258, 116, 32, 10});
    controls.push_back(
        {kWindowFilterLengthLabelId, ControlKind::kTextCentre, "", 231, 29, 18, 12, kSunkenEdge});
    controls.push_back(
        {kWindowBitWidthLabelId, ControlKind::kTextCentre, "", 232, 75, 18, 12, kSunkenEdge});
    return controls;
}

const std::vector<ControlTemplate> kControls = WindowControls();

}  // namespace

const DialogTemplate kWindowDialogTemplate{
    130, "Window FIR", 313, 290, "MS Sans Serif", 8, kCloseBox, kControls,
};

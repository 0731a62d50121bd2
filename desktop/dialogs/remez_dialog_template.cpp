#include "dialogs/remez_dialog_template.h"

#include <array>
#include <string>
#include <vector>

#include "spec/spec_fields.h"

namespace {

// The band table's top, its column headings. Between it and the last slider
// stands the row of the controls of the whole specification: the method, then
// the kind with a Nyquist filter's L and roll-off.
constexpr int kBandTableTop = 129;
constexpr int kMethodRowY = 107;

// Band rows 1 to 10: where their four edits and their caption stand, from the
// top of the band table. The rows are about 14 units apart, but not exactly:
// the template placed each by hand.
constexpr std::array<int, RemezSpec::kBandSlots> kRowEditY{10, 24, 38,  51,  65,
                                                           79, 93, 107, 121, 135};
constexpr std::array<int, RemezSpec::kBandSlots> kRowCaptionY{14, 28, 42,  56,  70,
                                                              83, 97, 111, 125, 139};
constexpr std::array<int, 4> kColumnEditX{61, 113, 165, 217};
// The band's shape, last of the specification's columns: wide enough for
// "invsinc 1.5 2.5" or "cic 16 2 5".
constexpr int kShapeEditX = 269;
constexpr int kShapeEditW = 64;
// The requirement columns right of the specification's.
constexpr int kTargetEditX = kShapeEditX + kShapeEditW + 4;
constexpr int kAchievedEditX = kTargetEditX + 52;
constexpr int kAchievedEditW = 50;
// The buttons' two columns, the right one ending where the Achieved column does.
constexpr int kSearchButtonX = kAchievedEditX + kAchievedEditW - 50;
constexpr int kButtonX = kSearchButtonX - 62;
// The value boxes beside the sliders, wide enough for a five-digit length.
constexpr int kValueBoxX = 211;
constexpr int kValueBoxW = 32;
// The sampling rate's box and unit list, right of the value boxes.
constexpr int kRateX = kValueBoxX + kValueBoxW + 7;
constexpr int kRateW = 38;
constexpr int kUnitW = 30;
struct ColumnHeading {
    int x, w;
};
// The template's widths are 16, 10, 19 and 24; the substitute font needs more.
constexpr std::array<ColumnHeading, 4> kColumnHeadings{{{72, 28}, {125, 28}, {175, 28}, {225, 28}}};

const std::array<std::string, RemezSpec::kBandSlots> kRowCaptions = [] {
    std::array<std::string, RemezSpec::kBandSlots> captions;
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        captions[slot] = RemezBandRowCaption(slot);
    }
    return captions;
}();

// A right-aligned caption of the template at x, y, w, widened to the left up to
// `left`: the substitute for the template's font is wider, and a caption that
// does not fit would wrap at its hyphen or blank and lose its second line.
ControlTemplate Caption(const char* text, int x, int y, int w, int left) {
    return {kNoControlId, ControlKind::kTextRight, text, left, y, x + w - left, 8};
}

std::vector<ControlTemplate> RemezControls() {
    std::vector<ControlTemplate> controls = {
        {kIdOk, ControlKind::kDefaultPushButton, "Design", kButtonX, 7, 50, 14},
        {kIdCancel, ControlKind::kPushButton, "Cancel", kButtonX, 24, 50, 14},
        {kRemezHelpButtonId, ControlKind::kPushButton, "Help", kButtonX, 42, 50, 14},
        {kRemezLoadButtonId, ControlKind::kPushButton, "Load", kButtonX, 60, 50, 14},
        {kRemezSaveButtonId, ControlKind::kPushButton, "Save", kButtonX, 79, 50, 14},
        {kRemezShortestButtonId, ControlKind::kPushButton, "Shortest", kSearchButtonX, 7, 50, 14},
        // In the Bitwidth slider's row, right of the column of buttons.
        {kRemezFewestBitsButtonId, ControlKind::kPushButton, "Fewest bits", kSearchButtonX, 67, 50,
         14},
        Caption("Filter-Type", 27, 10, 34, 2),
        {kRemezFilterTypeListId, ControlKind::kDropDownList,
         "Bandpass\nDifferentiator\nHilbert-Transformer", 72, 7, 134, 62},
        Caption("Filter-Length", 20, 32, 40, 2),
        {kRemezFilterLengthSliderId, ControlKind::kSlider, "", 66, 29, 144, 15, kTickEveryStep},
        // Typed into, so next in the tab order.
        {kRemezFilterLengthBoxId, ControlKind::kEdit, "", kValueBoxX, 29, kValueBoxW, 14},
        Caption("Grid-Density", 20, 51, 39, 2),
        {kRemezGridDensitySliderId, ControlKind::kSlider, "", 66, 48, 144, 15, kTickEveryStep},
        Caption("Bitwidth", 34, 70, 26, 2),
        {kRemezBitWidthSliderId, ControlKind::kSlider, "", 66, 67, 144, 15, kTickEveryStep},
        Caption("Number of Bands", 7, 90, 56, 0),
        {kRemezBandCountSliderId, ControlKind::kSlider, "", 66, 87, 144, 15, kTickEveryStep},
        // The items in the order of DesignMethod.
        Caption("Method", 27, kMethodRowY + 3, 34, 2),
        {kRemezMethodListId, ControlKind::kDropDownList, "Equiripple\nLeast squares", 72,
         kMethodRowY, 134, 40},
        // The items in the order of FilterKindType.
        Caption("Kind", 212, kMethodRowY + 3, 18, 208),
        {kRemezKindListId, ControlKind::kDropDownList,
         "General\nHalf-band Lowpass\nHalf-band Highpass\nNyquist (L-th band)", 234, kMethodRowY,
         90, 54},
        Caption("L", 328, kMethodRowY + 3, 8, 326),
        {kRemezNyquistBandBoxId, ControlKind::kEdit, "", 338, kMethodRowY, 20, 14},
        Caption("Roll-off", 362, kMethodRowY + 3, 30, 360),
        {kRemezRolloffBoxId, ControlKind::kEdit, "", 394, kMethodRowY, 45, 14},
    };
    const int headingY = kBandTableTop;
    for (std::size_t column = 0; column < kColumnHeadings.size(); ++column) {
        controls.push_back({kNoControlId, ControlKind::kTextLeft, kRemezBandColumns[column].heading,
                            kColumnHeadings[column].x, headingY, kColumnHeadings[column].w, 8});
    }
    controls.push_back(
        {kNoControlId, ControlKind::kTextLeft, "Shape", kShapeEditX + 21, headingY, 30, 8});
    controls.push_back(
        {kNoControlId, ControlKind::kTextLeft, "Target", kTargetEditX + 11, headingY, 36, 8});
    controls.push_back(
        {kNoControlId, ControlKind::kTextLeft, "Achieved", kAchievedEditX + 8, headingY, 40, 8});
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        const int editY = kBandTableTop + kRowEditY[slot];
        controls.push_back({kNoControlId, ControlKind::kTextRight, kRowCaptions[slot].c_str(), 31,
                            kBandTableTop + kRowCaptionY[slot], 28, 8});
        for (int column = 0; column < static_cast<int>(kColumnEditX.size()); ++column) {
            controls.push_back({RemezBandFieldId(slot, column), ControlKind::kEdit, "",
                                kColumnEditX[column], editY, 48, 14});
        }
        controls.push_back(
            {RemezShapeFieldId(slot), ControlKind::kEdit, "", kShapeEditX, editY, kShapeEditW, 14});
        controls.push_back(
            {RemezTargetFieldId(slot), ControlKind::kEdit, "", kTargetEditX, editY, 48, 14});
        controls.push_back({RemezAchievedFieldId(slot), ControlKind::kEdit, "", kAchievedEditX,
                            editY, kAchievedEditW, 14, kReadOnly});
    }
    const std::array<int, 3> labelIds{kRemezGridDensityLabelId, kRemezBitWidthLabelId,
                                      kRemezBandCountLabelId};
    const std::array<int, 3> labelY{48, 66, 84};
    for (std::size_t label = 0; label < labelIds.size(); ++label) {
        controls.push_back({labelIds[label], ControlKind::kTextCentre, "", kValueBoxX,
                            labelY[label], kValueBoxW, 12, kSunkenEdge});
    }
    // In the free space between the sliders' value boxes and the buttons.
    controls.push_back({kNoControlId, ControlKind::kTextLeft, "Sampling Rate", kRateX, 33,
                        kRateW + kUnitW + 2, 8});
    controls.push_back({kRemezSampleRateBoxId, ControlKind::kEdit, "", kRateX, 45, kRateW, 14});
    controls.push_back({kRemezUnitListId, ControlKind::kDropDownList, "Hz\nkHz\nMHz",
                        kRateX + kRateW + 2, 45, kUnitW, 44});
    controls.push_back(
        {kRemezAlternateCheckId, ControlKind::kCheckBox, "Alternate", 212, 9, 44, 10});
    controls.push_back({kRemezLongCheckId, ControlKind::kCheckBox, "Long", 260, 9, 30, 10});
    // Under Shortest, beside Design and Cancel: it decides what Design shows.
    controls.push_back(
        {kRemezLiveCheckId, ControlKind::kCheckBox, "Live", kSearchButtonX + 2, 26, 32, 10});
    return controls;
}

const std::vector<ControlTemplate> kControls = RemezControls();

}  // namespace

const DialogTemplate kRemezDialogTemplate{
    129, "Remez FIR", 447, 293, "MS Sans Serif", 8, kCloseBox, kControls,
};

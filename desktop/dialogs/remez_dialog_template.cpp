#include "dialogs/remez_dialog_template.h"

#include <array>
#include <string>
#include <vector>

#include "spec/spec_fields.h"

namespace {

// Band rows 1 to 10: where their four edits and their caption stand. The rows
// are about 14 units apart, but not exactly: the template placed each by hand.
constexpr std::array<int, RemezSpec::kBandSlots> kRowEditY{115, 129, 143, 156, 170,
                                                           184, 198, 212, 226, 240};
constexpr std::array<int, RemezSpec::kBandSlots> kRowCaptionY{119, 133, 147, 161, 175,
                                                              188, 202, 216, 230, 244};
constexpr std::array<int, 4> kColumnEditX{61, 113, 165, 217};
// The requirement columns right of the specification's four.
constexpr int kTargetEditX = 269;
constexpr int kAchievedEditX = 321;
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
        {kIdOk, ControlKind::kDefaultPushButton, "Design", 259, 7, 50, 14},
        {kIdCancel, ControlKind::kPushButton, "Cancel", 259, 24, 50, 14},
        {kRemezHelpButtonId, ControlKind::kPushButton, "Help", 259, 42, 50, 14},
        {kRemezLoadButtonId, ControlKind::kPushButton, "Load", 259, 60, 50, 14},
        {kRemezSaveButtonId, ControlKind::kPushButton, "Save", 259, 79, 50, 14},
        {kRemezShortestButtonId, ControlKind::kPushButton, "Shortest", 321, 7, 50, 14},
        // In the Bitwidth slider's row, right of the column of buttons.
        {kRemezFewestBitsButtonId, ControlKind::kPushButton, "Fewest bits", 321, 67, 50, 14},
        Caption("Filter-Type", 27, 10, 34, 2),
        {kRemezFilterTypeListId, ControlKind::kDropDownList,
         "Bandpass\nDifferentiator\nHilbert-Transformer", 72, 7, 134, 62},
        Caption("Filter-Length", 20, 32, 40, 2),
        {kRemezFilterLengthSliderId, ControlKind::kSlider, "", 66, 29, 144, 15, kTickEveryStep},
        Caption("Grid-Density", 20, 51, 39, 2),
        {kRemezGridDensitySliderId, ControlKind::kSlider, "", 66, 48, 144, 15, kTickEveryStep},
        Caption("Bitwidth", 34, 70, 26, 2),
        {kRemezBitWidthSliderId, ControlKind::kSlider, "", 66, 67, 144, 15, kTickEveryStep},
        Caption("Number of Bands", 7, 90, 56, 0),
        {kRemezBandCountSliderId, ControlKind::kSlider, "", 66, 87, 144, 15, kTickEveryStep},
    };
    for (std::size_t column = 0; column < kColumnHeadings.size(); ++column) {
        controls.push_back({kNoControlId, ControlKind::kTextLeft, kRemezBandColumns[column].heading,
                            kColumnHeadings[column].x, 105, kColumnHeadings[column].w, 8});
    }
    controls.push_back(
        {kNoControlId, ControlKind::kTextLeft, "Target", kTargetEditX + 11, 105, 36, 8});
    controls.push_back(
        {kNoControlId, ControlKind::kTextLeft, "Achieved", kAchievedEditX + 8, 105, 40, 8});
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        controls.push_back({kNoControlId, ControlKind::kTextRight, kRowCaptions[slot].c_str(), 31,
                            kRowCaptionY[slot], 28, 8});
        for (int column = 0; column < static_cast<int>(kColumnEditX.size()); ++column) {
            controls.push_back({RemezBandFieldId(slot, column), ControlKind::kEdit, "",
                                kColumnEditX[column], kRowEditY[slot], 48, 14});
        }
        controls.push_back({RemezTargetFieldId(slot), ControlKind::kEdit, "", kTargetEditX,
                            kRowEditY[slot], 48, 14});
        controls.push_back({RemezAchievedFieldId(slot), ControlKind::kEdit, "", kAchievedEditX,
                            kRowEditY[slot], 50, 14, kReadOnly});
    }
    const std::array<int, 4> labelIds{kRemezFilterLengthLabelId, kRemezGridDensityLabelId,
                                      kRemezBitWidthLabelId, kRemezBandCountLabelId};
    const std::array<int, 4> labelY{30, 48, 66, 84};
    for (std::size_t label = 0; label < labelIds.size(); ++label) {
        controls.push_back({labelIds[label], ControlKind::kTextCentre, "", 211, labelY[label], 18,
                            12, kSunkenEdge});
    }
    controls.push_back(
        {kRemezAlternateCheckId, ControlKind::kCheckBox, "Alternate", 212, 9, 44, 10});
    // Under Shortest, beside Design and Cancel: it decides what Design shows.
    controls.push_back({kRemezLiveCheckId, ControlKind::kCheckBox, "Live", 323, 26, 32, 10});
    return controls;
}

const std::vector<ControlTemplate> kControls = RemezControls();

}  // namespace

const DialogTemplate kRemezDialogTemplate{
    129, "Remez FIR", 379, 269, "MS Sans Serif", 8, kCloseBox, kControls,
};

#pragma once

#include "spec/spec_fields.h"
#include "ui/dialog_template.h"

// Template 129: the "Remez FIR" dialog.
inline constexpr int kRemezHelpButtonId = 1015;
inline constexpr int kRemezLoadButtonId = 1016;
inline constexpr int kRemezSaveButtonId = 1017;
inline constexpr int kRemezFilterTypeListId = 1010;
inline constexpr int kRemezFilterLengthSliderId = 1011;
inline constexpr int kRemezGridDensitySliderId = 1012;
inline constexpr int kRemezBitWidthSliderId = 1013;
inline constexpr int kRemezBandCountSliderId = 1014;
// The filter length's box beside its slider: the length as typed, 3 to 65536;
// the slider (3 to 512) rests at its end above 512.
inline constexpr int kRemezFilterLengthBoxId = 1058;
inline constexpr int kRemezGridDensityLabelId = 1059;
inline constexpr int kRemezBitWidthLabelId = 1060;
inline constexpr int kRemezBandCountLabelId = 1061;
inline constexpr int kRemezAlternateCheckId = 1070;
inline constexpr int kRemezShortestButtonId = 1071;
inline constexpr int kRemezFewestBitsButtonId = 1072;
inline constexpr int kRemezLiveCheckId = 1073;
inline constexpr int kRemezLongCheckId = 1074;
// "Method": the approximation, as the index of DesignMethod (0 "Equiripple",
// 1 "Least squares").
inline constexpr int kRemezMethodListId = 1075;
// "Kind": what the band table is designed as, as the index of FilterKindType
// (0 "General", 1 "Half-band Lowpass", 2 "Half-band Highpass", 3 "Nyquist
// (L-th band)"); beside it a Nyquist filter's "L" (3 to 16) and "Roll-off"
// (strictly between 0 and 1) boxes.
inline constexpr int kRemezKindListId = 1076;
inline constexpr int kRemezNyquistBandBoxId = 1077;
inline constexpr int kRemezRolloffBoxId = 1078;

// Control id of a band field (spec/spec_fields.h): row k's fields, "From" to
// "Weight", are 1018 + 4(k - 1) to 1021 + 4(k - 1).
constexpr int RemezBandFieldId(RemezBandField field) {
    constexpr int kFirstBandFieldId = 1018;
    return kFirstBandFieldId + static_cast<int>(kRemezBandColumns.size()) * field.slot +
           field.column;
}
constexpr int RemezBandFieldId(int slot, int column) {
    return RemezBandFieldId(RemezBandField{slot, column});
}

// Each band row's requirement: its "Target" field (text as the user types it,
// empty for none) and its read-only "Achieved" cell, slot 0..9 for bands 1 to 10.
constexpr int RemezTargetFieldId(int slot) {
    return 1080 + slot;
}
constexpr int RemezAchievedFieldId(int slot) {
    return 1090 + slot;
}
// Each band row's "Shape" field: the band's shape as the user types it
// ("cic 8 1 4"; empty for a flat band), slot 0..9 for bands 1 to 10.
constexpr int RemezShapeFieldId(int slot) {
    return 1100 + slot;
}

// The sampling rate in Hz, kHz or MHz as "Unit" says (empty: every frequency
// normalised), and the unit list ("Hz", "kHz", "MHz" in the order of
// FrequencyUnit): with a rate the band edges are in the unit.
inline constexpr int kRemezSampleRateBoxId = 1110;
inline constexpr int kRemezUnitListId = 1111;

extern const DialogTemplate kRemezDialogTemplate;

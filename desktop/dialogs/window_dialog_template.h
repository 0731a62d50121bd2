#pragma once

#include <array>

#include "ui/dialog_template.h"

// Template 130: the "Window FIR" dialog.
inline constexpr int kWindowHelpButtonId = 3;
inline constexpr int kWindowLoadButtonId = 5;
inline constexpr int kWindowSaveButtonId = 6;
inline constexpr int kWindowWindowButtonId = 7;
inline constexpr int kWindowShortestButtonId = 8;
inline constexpr int kWindowFewestBitsButtonId = 9;
inline constexpr int kWindowFilterTypeListId = 1004;
inline constexpr int kWindowWindowTypeListId = 1005;
inline constexpr int kWindowFilterLengthSliderId = 1006;
inline constexpr int kWindowBitWidthSliderId = 1007;
inline constexpr int kWindowFilterLengthLabelId = 1060;
inline constexpr int kWindowBitWidthLabelId = 1059;
inline constexpr int kWindowLiveCheckId = 1026;

// The ids of the seven number fields, in kWindowNumberFields order (spec/spec_fields.h).
inline constexpr std::array<int, 7> kWindowNumberFieldIds{1009, 1010, 1011, 1012, 1013, 1014, 1015};

// The requirements, in kWindowTargetNames order (transition, stop, pass;
// spec/window_targets.h): each one's "Target" field (text as typed, empty for
// none), and the read-only "Achieved" cells of the stop and pass bands (the
// transition width says where the bands are checked; nothing measures it).
inline constexpr std::array<int, 3> kWindowTargetFieldIds{1020, 1021, 1022};
inline constexpr int kWindowStopAchievedId = 1024;
inline constexpr int kWindowPassAchievedId = 1025;

// The sampling rate in Hz, kHz or MHz as the unit list says (empty: every
// frequency normalised), and the unit list ("Hz", "kHz", "MHz" in the order of
// FrequencyUnit): with a rate the frequencies and the transition width are in
// the unit, and the captions that say "(Hz)" name it.
inline constexpr int kWindowSampleRateBoxId = 1027;
inline constexpr int kWindowUnitListId = 1028;
// The captions of the cut-off, low, high and Chebyshev transition fields.
inline constexpr std::array<int, 4> kWindowHertzCaptionIds{1029, 1030, 1031, 1032};

extern const DialogTemplate kWindowDialogTemplate;

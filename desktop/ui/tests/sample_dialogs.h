/*
 * Each table is an array of controls followed by a dialog record that takes the array, so the
 * array has to come first. Tests look controls up by the same id constants that the rows use. As
 * inline constexpr variables the tables have one definition per program, however many sources
 * include them.
 */
#pragma once

// Two small dialog tables holding every kind of control, shared by the tests of
// the dialog builder and of the dialog base class.

#include "ui/dialog_template.h"

inline constexpr int kMoreId = 10;
inline constexpr int kEditId = 20;
inline constexpr int kSliderId = 21;
inline constexpr int kListId = 22;
inline constexpr int kCheckId = 23;
inline constexpr int kValueId = 24;
inline constexpr int kIconId = 25;
inline constexpr int kClipId = 26;
inline constexpr int kGroupId = 27;
inline constexpr int kTextBoxId = 40;

// The order matters to the tests: OK is the first row and is expected to hold the focus on
// opening. The kNoControlId row cannot be found by id.
inline constexpr ControlTemplate kSampleControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 103, 7, 50, 14},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 103, 24, 50, 14},
    {kMoreId, ControlKind::kPushButton, "More...", 103, 41, 50, 15},
    {kNoControlId, ControlKind::kTextRight, "Value", 7, 10, 30, 8},
    {kEditId, ControlKind::kEdit, "", 41, 7, 48, 14},
    {kSliderId, ControlKind::kSlider, nullptr, 37, 25, 61, 15, kTickEveryStep},
    {kListId, ControlKind::kDropDownList, "One\nTwo\nThree", 41, 45, 57, 47},
    {kCheckId, ControlKind::kCheckBox, "Flag", 41, 62, 44, 10, kDisabled},
    {kValueId, ControlKind::kTextCentre, "7", 7, 75, 18, 12, kSunkenEdge | kCentreVertically},
    {kIconId, ControlKind::kIcon, nullptr, 7, 91, 20, 20},
    {kClipId, ControlKind::kAnimation, nullptr, 41, 91, 20, 20, kThinBorder},
    {kGroupId, ControlKind::kGroupBox, "Range", 100, 60, 55, 55},
};
inline constexpr DialogTemplate kSampleDialog{
    500, "Sample", 160, 121, "MS Sans Serif", 8, kCloseBox, kSampleControls,
};

// With no push button here, Enter has to end the dialog without a default button.
inline constexpr ControlTemplate kViewerControls[] = {
    {kTextBoxId, ControlKind::kMultiLineEdit, "", 7, 7, 310, 193, kReadOnly},
};
inline constexpr DialogTemplate kViewerDialog{
    145, "Viewer", 324, 207, "Courier New", 8, kCloseBox, kViewerControls,
};

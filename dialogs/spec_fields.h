#pragma once

#include <array>
#include <string>

#include "dialogs/remez_spec.h"
#include "dialogs/window_spec.h"

// The number fields of the two design dialogs: the control that shows each, its
// name, and the order in which the dialogs read them. A field that cannot be read
// stops the reading, so the order decides which new values a failed read keeps.
// The command line names a bad number of a specification file by the same names.

// Remez dialog: ten band rows of four columns, read column by column ("From" of
// bands 1 to 10, then "To", "Value" and "Weight").
struct RemezBandColumn {
    const char* heading;
    double BandSpec::*member;
};
inline constexpr std::array<RemezBandColumn, 4> kRemezBandColumns{{
    {"From", &BandSpec::lowerEdge},
    {"To", &BandSpec::upperEdge},
    {"Value", &BandSpec::value},
    {"Weight", &BandSpec::weight},
}};

// Control id of a band field: `slot` 0..9 (bands 1 to 10), `column` 0..3 (an
// index into kRemezBandColumns). Row k's fields are 1018 + 4(k - 1) to 1021 + 4(k - 1).
constexpr int RemezBandFieldId(int slot, int column) {
    constexpr int kFirstBandFieldId = 1018;
    return kFirstBandFieldId + static_cast<int>(kRemezBandColumns.size()) * slot + column;
}

// Caption of band row `slot` (0..9): "Band 01" to "Band 10".
std::string RemezBandRowCaption(int slot);

// Calls visit(controlId, value) for the forty band numbers of `spec` in reading order.
template <class Visit>
void ForEachNumberField(RemezSpec& spec, Visit&& visit) {
    for (int column = 0; column < static_cast<int>(kRemezBandColumns.size()); ++column) {
        for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
            visit(RemezBandFieldId(slot, column), spec.bands[slot].*kRemezBandColumns[column].member);
        }
    }
}

// Window dialog: seven edit fields, read in the order of their ids; the
// captions are those the dialog shows beside them.
struct WindowNumberField {
    int controlId;
    const char* caption;
    double WindowSpec::*member;
};
inline constexpr std::array<WindowNumberField, 7> kWindowNumberFields{{
    {1009, "Cut-Off Frequency (Hz)", &WindowSpec::cutOffFrequency},
    {1010, "Low Frequency (Hz)", &WindowSpec::lowFrequency},
    {1011, "High Frequency (Hz)", &WindowSpec::highFrequency},
    {1012, "Generalized Hamming Alpha", &WindowSpec::hammingAlpha},
    {1013, "Kaiser Attenuation (dB)", &WindowSpec::kaiserAttenuation},
    {1014, "Chebyshev Ripple (dB)", &WindowSpec::chebyshevRipple},
    {1015, "Chebyshev Transition (Hz)", &WindowSpec::chebyshevTransition},
}};

// Calls visit(controlId, value) for the seven numbers of `spec` in reading order.
template <class Visit>
void ForEachNumberField(WindowSpec& spec, Visit&& visit) {
    for (const WindowNumberField& field : kWindowNumberFields) {
        visit(field.controlId, spec.*field.member);
    }
}

// A file may hold a number too large for a double (1e999), which reads as
// infinite; the dialog would show it as a text it then refuses. These name the
// first field, in reading order, whose number is not finite ("Band 03 Weight",
// "Kaiser Attenuation (dB)"), or return "" when every number is finite.
std::string FirstNonFiniteField(const RemezSpec& spec);
std::string FirstNonFiniteField(const WindowSpec& spec);

#pragma once

#include <array>
#include <string>

#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// The number fields of the two design dialogs: each one's name and the order in
// which the dialogs read them. A field that cannot be read stops the reading, so
// the order decides which new values a failed read keeps. The command line names
// a bad number of a specification file by the same names. Which control shows a
// field is the dialog's business (its template).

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

// One band field: `slot` 0..9 (bands 1 to 10), `column` an index into kRemezBandColumns.
struct RemezBandField {
    int slot;
    int column;
};

// Caption of band row `slot` (0..9): "Band 01" to "Band 10".
std::string RemezBandRowCaption(int slot);

// Calls visit(field, value) for the forty band numbers of `spec` in reading order.
template <class Visit>
void ForEachNumberField(RemezSpec& spec, Visit&& visit) {
    for (int column = 0; column < static_cast<int>(kRemezBandColumns.size()); ++column) {
        for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
            visit(RemezBandField{slot, column}, spec.bands[slot].*kRemezBandColumns[column].member);
        }
    }
}

// Window dialog: seven edit fields in reading order; the captions are those the
// dialog shows beside them.
struct WindowNumberField {
    const char* caption;
    double WindowSpec::*member;
};
inline constexpr std::array<WindowNumberField, 7> kWindowNumberFields{{
    {"Cut-Off Frequency (Hz)", &WindowSpec::cutOffFrequency},
    {"Low Frequency (Hz)", &WindowSpec::lowFrequency},
    {"High Frequency (Hz)", &WindowSpec::highFrequency},
    {"Generalized Hamming Alpha", &WindowSpec::hammingAlpha},
    {"Kaiser Attenuation (dB)", &WindowSpec::kaiserAttenuation},
    {"Chebyshev Ripple (dB)", &WindowSpec::chebyshevRipple},
    {"Chebyshev Transition (Hz)", &WindowSpec::chebyshevTransition},
}};

// Calls visit(field, value) for the seven numbers of `spec` in reading order;
// `field` is the index into kWindowNumberFields.
template <class Visit>
void ForEachNumberField(WindowSpec& spec, Visit&& visit) {
    for (int field = 0; field < static_cast<int>(kWindowNumberFields.size()); ++field) {
        visit(field, spec.*kWindowNumberFields[static_cast<size_t>(field)].member);
    }
}

// A file may hold a number too large for a double (1e999), which reads as
// infinite; the dialog would show it as a text it then refuses. These name the
// first field, in reading order, whose number is not finite ("Band 03 Weight",
// "Kaiser Attenuation (dB)"), or return "" when every number is finite.
std::string FirstNonFiniteField(const RemezSpec& spec);
std::string FirstNonFiniteField(const WindowSpec& spec);

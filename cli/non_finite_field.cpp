/*
 * Names the first infinite or NaN number in a specification. Both overloads walk a table that
 * pairs captions with numbers and stop at the first that std::isfinite rejects, so the order of
 * the table decides which field is named when several are bad.
 */
#include "cli/non_finite_field.h"

#include <cmath>
#include <cstdio>
#include <utility>

std::string FirstNonFiniteField(const RemezSpec& spec) {
    // The dialog reads the "From" column of all ten rows, then "To", "Value", "Weight".
    using Column = double BandSpec::*;
    const std::pair<const char*, Column> columns[] = {{"From", &BandSpec::lowerEdge},
                                                      {"To", &BandSpec::upperEdge},
                                                      {"Value", &BandSpec::value},
                                                      {"Weight", &BandSpec::weight}};
    // Columns are the outer loop: with a bad weight in row 1 and a bad upper edge in row 5, the
    // answer is "Band 05 To". Slots count from 0 and names from 1.
    for (const auto& [caption, column] : columns) {
        for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
            if (!std::isfinite(spec.bands[slot].*column)) {
                char name[32];
                std::snprintf(name, sizeof name, "Band %02d %s", slot + 1, caption);
                return name;
            }
        }
    }
    return "";
}

std::string FirstNonFiniteField(const WindowSpec& spec) {
    // These are tested whichever window the specification selects.
    const std::pair<const char*, double> fields[] = {
        {"Cut-Off Frequency (Hz)", spec.cutOffFrequency},
        {"Low Frequency (Hz)", spec.lowFrequency},
        {"High Frequency (Hz)", spec.highFrequency},
        {"Generalized Hamming Alpha", spec.hammingAlpha},
        {"Kaiser Attenuation (dB)", spec.kaiserAttenuation},
        {"Chebyshev Ripple (dB)", spec.chebyshevRipple},
        {"Chebyshev Transition (Hz)", spec.chebyshevTransition}};
    for (const auto& [caption, number] : fields) {
        if (!std::isfinite(number)) {
            return caption;
        }
    }
    return "";
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a target states a deviation: as the number itself, as a ripple in dB or,
// for a band whose desired value is 0, as an attenuation in dB.
enum class TargetUnit { kLinear, kRippleDb, kAttenuationDb };

// The largest deviation a band may have, as a user states it: a plain number
// ("0.01"), a passband ripple in dB ("0.1dB") or, for a band whose desired value
// is 0, an attenuation in dB ("60dB").
struct TargetDeviation {
    double deviation = 0.0;                 // linear, > 0
    std::string text;                       // as given, for messages ("60dB")
    TargetUnit unit = TargetUnit::kLinear;  // how `text` states it
};

// A linear deviation d (>= 0) as `unit` states it, the inverse of the reading
// below: d itself; a ripple 20 lg((1 + d) / (1 - d)) dB (infinite for d >= 1);
// an attenuation -20 lg(d) dB (infinite for d = 0). NaN stays NaN.
double DeviationInUnit(double deviation, TargetUnit unit);

// Reads `text` for a band whose desired value (amplitude, or slope for a
// differentiator) is `bandValue`. A number ending in "dB" (case as written) is
// converted: for bandValue 0 an attenuation a gives 10^(-a/20); otherwise a
// ripple r gives (10^(r/20) - 1) / (10^(r/20) + 1). Gives nothing, with the reason
// in `error`, for anything else, for a deviation that is not positive and finite,
// or for a dB figure that is not positive.
std::optional<TargetDeviation> ParseTargetDeviation(std::string_view text, double bandValue,
                                                    std::string& error);

// "BAND=VALUE" as the command line gives it: the 1-based band number (1..10) and
// the VALUE text, or nothing with the reason in `error`.
struct BandTargetText {
    int band = 0;
    std::string value;
};
std::optional<BandTargetText> SplitBandTarget(std::string_view text, std::string& error);

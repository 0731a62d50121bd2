#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "length/target_bands.h"
#include "spec/remez_spec.h"
#include "spec/target_deviation.h"
#include "spec/window_spec.h"

// What a finished design achieved against the targets of its specification,
// measured as the shortest-length search measures (RealisedResponse: 32 points
// per tap or more, and the band edges), so that the search's answer is always
// seen meeting its targets.
//
// Numbers in texts (AchievedText, the verdict) have 4 significant digits
// ("%.4g"), a figure in dB is followed by " dB".

// One target and what the design achieved against it.
struct RequirementResult {
    // The target's name in a specification file's "#Target" line ("2", "stop",
    // "pass") and in messages ("Band 2", "Stop band", "Pass band").
    std::string key;
    std::string name;
    // The largest deviation allowed, its text and unit. A window design without a
    // pass target holds its pass bands to the stop deviation: that target is
    // linear, its text the deviation ("0.001").
    TargetDeviation target;
    std::vector<TargetBand> bands;  // the frequency ranges checked, low to high
    double achieved = 0.0;          // largest deviation over `bands`, linear; NaN: not finite
    double worstFrequency = 0.0;    // where it lies, normalised frequency

    bool Met() const { return achieved <= target.deviation; }
    // Achieved deviation and target in the target's unit: the number itself, the
    // ripple in dB or the attenuation in dB (DeviationInUnit).
    double AchievedInUnit() const;
    double TargetInUnit() const;
    // How far inside the target the design is, in the target's unit: > 0 met,
    // < 0 missed by that much (a larger attenuation or a smaller ripple or
    // deviation is inside).
    double Margin() const;
    // The achieved deviation as the target states it: "0.005124", "61.23 dB".
    std::string AchievedText() const;
};

struct RequirementCheck {
    std::string error;  // not empty: the targets cannot be checked (the reason); no results
    std::vector<RequirementResult> results;  // in band order (window: stop, then pass)
    // The bit width of the taps measured (0: floating-point taps): the deviations
    // are those of the taps scaled back, the plot shows the integer taps' units.
    int bitWidth = 0;
    // The specification's sampling rate in Hz (0: normalised): with a rate the
    // verdict names the frequency of a miss in hertz (HertzText).
    double sampleRate = 0.0;

    bool AllMet() const;
    // The result of the target named `key` ("2", "stop"), or nullptr.
    const RequirementResult* Find(std::string_view key) const;
    // One line, "" without results:
    //   "Meets all targets; smallest margin 0.4 dB (band 3)" names the target
    //   closest to its limit (largest achieved / target deviation);
    //   "Band 2 misses 60 dB by 1.3 dB at f = 0.262" the one missed by the largest
    //   factor, its target as typed ("60dB" written "60 dB") and the frequency of
    //   its worst error ("at f = 12.58 kHz" with a sampleRate); a response that is not finite "Band
    //   2 misses 60 dB: the response is not finite". Window designs name "stop band" and "pass
    //   band".
    std::string Verdict() const;
    // Verdict() with the float design's figure beside it, for integer taps:
    // "...; float design: margin 0.41 dB", the margin (Margin(): < 0 missed)
    // of the float design on the target the verdict names. `floatDesign`: the
    // same targets checked on the float twin's taps (spec/float_twin.h); just
    // Verdict() when it holds other results.
    std::string VerdictBesideFloat(const RequirementCheck& floatDesign) const;
};

// The targets of `spec`, not yet measured (achieved 0), or the reason they
// cannot be checked (`error`, no results), with the specification's sampleRate.
// A .fir's targets are those of its
// bands in use (spec.targets), each read and measured against its band's value
// as its kind designs it (BandsAsDesigned): the reason is a malformed target or
// one on a band not in use. A .wfir's are its stop and pass targets (none when neither is set:
// a transition width alone asks nothing of the response), checked outside
// transitions of the target width centred on the ideal edges
// (WindowTargetBands; without a pass target the pass bands are held to the stop
// deviation): the reason is a missing or malformed target
// (WindowRequirementsOf) or a transition that leaves a band empty. Lets a caller
// refuse the targets before it designs.
RequirementCheck RequirementsOf(const RemezSpec& spec);
RequirementCheck RequirementsOf(const WindowSpec& spec);

// RequirementsOf(spec), measured on the design of `spec`: `taps` are the
// design's taps, spec.filterLength of them for a .fir and WindowTapCount(spec)
// for a .wfir, integers at bitWidth > 0 (0..32) that are scaled back by
// 2^-bitWidth. A .fir band's deviation is the one the length search measures
// (EquirippleBandDesire); a .wfir's is the largest over its stop or pass bands.
RequirementCheck CheckRequirements(const RemezSpec& spec, std::span<const double> taps,
                                   int bitWidth);
RequirementCheck CheckRequirements(const WindowSpec& spec, std::span<const double> taps,
                                   int bitWidth);

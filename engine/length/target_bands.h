#pragma once

#include <limits>
#include <span>
#include <vector>

#include "length/realised_response.h"

// One band whose realised response is checked against a target.
struct TargetBand {
    int band = 0;        // the band's number in its specification, for reports (1-based)
    double lower = 0.0;  // edges, normalised frequency, 0 <= lower <= upper <= 0.5
    double upper = 0.0;
    BandDesire desire;
    double target = 0.0;  // largest deviation allowed, > 0
};

// One design of a search, measured.
struct LengthTrial {
    int length = 0;
    bool designed = false;           // false: the designer refused this length
    bool converged = false;          // the designer's iteration converged
    std::vector<double> deviations;  // per target band, in the order given
    double worstRatio = 0.0;         // largest deviation / target; +inf when not designed

    bool Meets() const { return designed && worstRatio <= 1.0; }

    // A length the designer refused: never meets, measured as infinitely far off.
    static LengthTrial Refused(int length) {
        LengthTrial trial;
        trial.length = length;
        trial.worstRatio = std::numeric_limits<double>::infinity();
        return trial;
    }
};

// Measures taps[0..length-1] (symmetric or antisymmetric) against every band on
// the fine grid of RealisedResponse. A NaN deviation never meets.
LengthTrial MeasureTrial(std::span<const double> taps, bool symmetric, bool converged,
                         std::span<const TargetBand> bands);

// The length parities (1 odd, 0 even) whose response can meet the targets at
// all: an antisymmetric response is 0 at frequency 0, an even symmetric one at
// 0.5 and an odd antisymmetric one at both; a parity is ruled out when a band
// holding such a frequency cannot accept 0 there.
std::vector<int> AllowedParities(bool symmetric, std::span<const TargetBand> bands);

#pragma once

#include <string>
#include <vector>

#include "length/length_search.h"

// The shortest Kaiser-window filter (CWindowDesigner, window type Kaiser) whose
// realised response stays within 10^(-A/20) of the ideal one outside transitions
// of width `transitionWidth` centred on the ideal edges.
struct KaiserLengthRequest {
    int filterType = 1;  // WindowFilterType code: 1 lowpass, 2 highpass, 3 bandpass, 4 bandstop
    double cutOffFrequency = 0.0;  // lowpass, highpass
    double lowFrequency = 0.0;     // bandpass, bandstop
    double highFrequency = 0.0;
    double attenuationDb = 0.0;    // > 0; also the designer's Kaiser attenuation
    double transitionWidth = 0.0;  // normalised, > 0
};

struct KaiserLengthResult {
    std::string error;  // not empty: the request cannot be searched (the reason)
    int estimate = 0;   // Kaiser's length, rounded up and clamped to 3..511
    double estimateBeta = 0.0;
    std::vector<TargetBand> targetBands;  // the checked bands, low to high
    LengthSearchOutcome search;
};

// Searches lengths 3..512 (lowpass and highpass: odd lengths only, since the
// designer raises an even one by one).
KaiserLengthResult FindKaiserMinimumLength(const KaiserLengthRequest& request);

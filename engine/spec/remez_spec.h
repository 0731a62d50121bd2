#pragma once

#include <array>
#include <string>

#include "remez/band_spec.h"
#include "spec/design_method.h"

// One equiripple specification as the Remez dialog holds and remembers it and as
// a .fir file stores it. A default-constructed RemezSpec holds the values the
// remembered specification has when the program starts.
struct RemezSpec {
    static constexpr int kBandSlots = 10;

    int filterType = 0;  // index of the "Filter-Type" item: 0 bandpass, 1 differentiator, 2 Hilbert
    int filterLength = 35;  // taps
    int gridDensity = 16;   // dense-grid points per extremal
    int bitWidth = 0;       // 0 to 32; 0 = floating-point taps
    int bandCount = 0;      // bands in use; 0 at start (the dialog's slider shows 1)
    // Bands 1 to 10: edges in normalised frequency (0 to 0.5), value, weight.
    std::array<BandSpec, kBandSlots> bands = ProgramStartBands();
    // Each band's largest deviation as the user typed it ("0.01", "0.1dB", "60dB"
    // for a band of value 0); "" for a band without a target.
    std::array<std::string, kBandSlots> targets{};
    // Each band's shape as NormalisedShapeText keeps it ("cic 8 1 4"); "" for
    // a flat band.
    std::array<std::string, kBandSlots> shapes{};
    DesignMethod method = DesignMethod::kEquiripple;
    // What the band table is designed as (ParseFilterKind's text, blanks made
    // single spaces, numbers as typed): "" for the general filter,
    // "halfband", "halfband highpass", "nyquist 4 0.2".
    std::string kind;
    // The sampling rate in Hz the user works at (SampleRateOfText's range:
    // finite, above 0); 0 when frequencies are normalised only. The bands stay
    // normalised whatever the rate.
    double sampleRate = 0.0;

private:
    static constexpr std::array<BandSpec, kBandSlots> ProgramStartBands() {
        std::array<BandSpec, kBandSlots> start{};
        for (BandSpec& band : start) {
            band.weight = 1.0;
        }
        start[0].upperEdge = 0.5;
        return start;
    }
};

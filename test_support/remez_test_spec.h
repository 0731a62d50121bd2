#pragma once

#include <vector>

#include "dialogs/remez_spec.h"
#include "remez/band_spec.h"

// An equiripple specification for the engine's tests, in the form the design
// request hands to a designer (PassSpecToDesigner).
// type: RemezFilterType code 1..3; length: taps; gridDensity: points per extremal;
// bands: the bands in use (at most RemezSpec::kBandSlots); the other slots are zero.
inline RemezSpec MakeRemezSpec(int type, int length, int gridDensity,
                               const std::vector<BandSpec>& bands) {
    RemezSpec spec;
    spec.filterType = type - 1;
    spec.filterLength = length;
    spec.gridDensity = gridDensity;
    spec.bandCount = static_cast<int>(bands.size());
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        spec.bands[static_cast<size_t>(slot)] =
            slot < spec.bandCount ? bands[static_cast<size_t>(slot)] : BandSpec{};
    }
    return spec;
}

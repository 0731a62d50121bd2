#pragma once

#include <array>
#include <vector>

#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/fir_designer.h"
#include "remez/remez_validation.h"

// An equiripple specification for the designers' tests: the parameters and all ten
// band rows, handed over as the dialogs hand theirs (SetParameters, then SetBand for
// every row, whatever the number of bands).
struct RemezTestSpec {
    static constexpr int kBandSlots = 10;
    RemezParameters parameters;
    std::array<BandSpec, kBandSlots> bands{};
    std::array<BandShape, kBandSlots> shapes{};  // flat unless a test shapes a band
};

// type: RemezFilterType code 1..3; length: taps; gridDensity: points per extremal;
// bands: the bands in use (at most ten); the other slots are zero.
inline RemezTestSpec MakeRemezSpec(int type, int length, int gridDensity,
                                   const std::vector<BandSpec>& bands) {
    RemezTestSpec spec;
    spec.parameters = {type, length, static_cast<int>(bands.size()), gridDensity};
    for (size_t slot = 0; slot < bands.size() && slot < spec.bands.size(); ++slot) {
        spec.bands[slot] = bands[slot];
    }
    return spec;
}

inline void ConfigureDesigner(const RemezTestSpec& spec, CFirDesigner& designer) {
    SetSpecification(designer, spec.parameters, spec.bands);
    for (int slot = 0; slot < RemezTestSpec::kBandSlots; ++slot) {
        designer.SetBandShape(slot + 1, spec.shapes[static_cast<size_t>(slot)]);
    }
}

#pragma once
// The equiripple specifications the desktop benchmarks time.
#include <fstream>

#include "spec/fir_file.h"
#include "spec/remez_spec.h"

// examples/lowpass.fir, the program's worked example.
inline RemezSpec Lowpass() {
    RemezSpec spec;
    std::ifstream file(TAPFORGE_SOURCE_DIR "/examples/lowpass.fir", std::ios::binary);
    ReadFirFile(file, spec);
    return spec;
}

// Ten bands 0.041 wide, 0.01 apart, values 1, 0, 1, 0, ...
inline RemezSpec TenBands(int filterLength, int gridDensity) {
    RemezSpec spec;
    spec.filterLength = filterLength;
    spec.gridDensity = gridDensity;
    spec.bandCount = 10;
    for (int b = 0; b < RemezSpec::kBandSlots; ++b) {
        spec.bands[b] = {b * 0.051, b * 0.051 + 0.041, b % 2 == 0 ? 1.0 : 0.0, 1.0};
    }
    return spec;
}

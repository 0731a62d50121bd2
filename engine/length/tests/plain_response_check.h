#pragma once

// The length searches' claims checked apart from the engine's transform: the
// amplitude response by a plain sum of cosines or sines.

#include <vector>

#include "length/target_bands.h"

// A(f) of taps h[0..N-1] (symmetric or antisymmetric), as RealisedResponse defines it.
double PlainAmplitude(const std::vector<double>& taps, bool symmetric, double f);

// Whether every band stays within its target (to 1e-9 relative) at the band edges
// and on the fine grid the searches measure on (RealisedResponse::GridSize), each
// point summed here.
bool MeetsOnFineGrid(const std::vector<double>& taps, bool symmetric,
                     const std::vector<TargetBand>& bands);

#pragma once

#include <span>
#include <vector>

#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// The dense frequency grid of the alternate equiripple designer, with the
// problem already rewritten so that the approximating function is a plain
// cosine series (the symmetry transformation).
struct RemezAltGrid {
    std::vector<double> frequency;  // g normalised frequencies, ascending, within [0, 0.5]
    std::vector<double> desired;    // g desired values of the cosine series
    std::vector<double> weight;     // g error weights of the cosine series
};

// Grid step: 0.5 / (gridDensity * r), r = RemezCoefficientCount(type, length).
double RemezAltGridStep(const RemezParameters& parameters);

// MakeGrid: builds the grid band by band, with DesiredResponse and WeightFunction
// (shared with the classic designer) at every point, then rewrites it for the
// response's symmetry (CosineSeriesFactor). A band of weight 0.0 is a don't-care
// band and gets no points; every other band gets trunc(width / step + 0.5)
// points lower, lower + step, ... (accumulated), the last one moved onto its
// upper edge. An antisymmetric response raises band 1's lower edge to the step
// (so that frequency 0 is never used) and drops the last point made. Where the
// series factor vanishes at 0.5 (even symmetric, odd antisymmetric) the last
// point is moved down to 0.5 - step when that lies in its band, and dropped
// otherwise, so that every point lies in its own band at or below 0.5 - step.
//
// parameters: as accepted by RemezSpecificationError up to its grid rule (ranges,
//             ordered finite edges, weights >= 0); bands: at least
//             parameters.bandCount slots.
// Returns g points; g may be below r + 1 (the validation refuses such grids).
RemezAltGrid MakeGrid(const RemezParameters& parameters, std::span<const BandSpec> bands);

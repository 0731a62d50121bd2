#pragma once

#include <span>
#include <vector>

#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// The dense frequency grid of the classic designer with the desired response and
// the weight on it. Arrays are 1-based like the exchange that reads them: entry 0
// is unused, entries 1..PointCount() hold the grid points in ascending frequency.
struct RemezGrid {
    std::vector<double> frequency;  // normalised, 0 to 0.5
    std::vector<double> desired;
    std::vector<double> weight;

    int PointCount() const { return static_cast<int>(frequency.size()) - 1; }
};

// Builds the grid for a specification that passed everything in
// RemezSpecificationError up to the grid-size rule. bands: the ten slots, the first
// parameters.bandCount in use; shapes: their shapes, one per slot (or fewer,
// or none: flat), which the desired response follows (ShapedDesiredResponse).
//
// Every band of weight above 0.0 gets the points lower, lower + step, ... (the step
// accumulated, step = 0.5 / (gridDensity * r)), the last one moved onto the upper
// edge; a band narrower than the step holds one point, at its upper edge. A band of
// weight 0.0 is a don't-care band and gets none. An antisymmetric response starts
// at the step rather than at 0; for an even-length symmetric or odd-length
// antisymmetric response a last point above 0.5 - step is dropped, since the
// response is forced to 0 there.
RemezGrid BuildRemezGrid(const RemezParameters& parameters, std::span<const BandSpec> bands,
                         std::span<const BandShape> shapes);

// Rewrites desired and weight so that the approximating function is a plain cosine
// series: desired / c and weight * c with c = cos(pi f) (even symmetric),
// sin(pi f) (even antisymmetric), sin(2 pi f) (odd antisymmetric); no change for
// an odd-length symmetric response.
void TransformForSymmetry(RemezGrid& grid, int type, int length);

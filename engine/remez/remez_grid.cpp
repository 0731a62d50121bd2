/*
 * Samples each band of nonzero weight into the 1-based dense grid, then folds the filter's
 * symmetry factor into the desired response and weight, so that a plain cosine series can be
 * fitted. TransformForSymmetry belongs after BuildRemezGrid and once per grid, since a second call
 * would apply the factor again. Both take their parity flags from SymmetryOf, so the end point the
 * build drops lies where the transform's factor nears zero.
 */
#include "remez/remez_grid.h"

#include <cmath>

#include "remez/fir_designer.h"
#include "remez/remez_band_response.h"

namespace {

struct Symmetry {
    bool antisymmetric;
    bool odd;
};

Symmetry SymmetryOf(int type, int length) {
    return {type != kBandpass, length % 2 == 1};
}

}  // namespace

RemezGrid BuildRemezGrid(const RemezParameters& parameters, std::span<const BandSpec> bands,
                         std::span<const BandShape> shapes) {
    const auto [antisymmetric, odd] = SymmetryOf(parameters.type, parameters.length);
    const int r = RemezCoefficientCount(parameters.type, parameters.length);
    const double step = 0.5 / (parameters.gridDensity * r);

    RemezGrid grid;
    grid.frequency.push_back(0.0);  // index 0, unused
    grid.desired.push_back(0.0);
    grid.weight.push_back(0.0);
    const auto add = [&](double f, const BandSpec& band, const BandShape& shape) {
        grid.frequency.push_back(f);
        grid.desired.push_back(ShapedDesiredResponse(parameters.type, band, shape, f));
        grid.weight.push_back(WeightFunction(parameters.type, band, f));
    };

    for (int b = 0; b < parameters.bandCount; ++b) {
        const BandSpec& band = bands[static_cast<size_t>(b)];
        if (band.weight == 0.0) {
            continue;
        }
        const BandShape shape = ShapeOfSlot(shapes, b);
        double f = band.lowerEdge;
        // Frequency 0 would make an antisymmetric weight 0 and a differentiator's
        // weight infinite.
        if (grid.PointCount() == 0 && antisymmetric && f < step) {
            f = step;
        }
        // Accumulated steps, as the exchange has always seen them; the written-out
        // comparison also ends the band on a NaN.
        do {
            // Adding before testing gives even the narrowest band one point, so back() below
            // belongs to this band. Edges 0.1 and 0.2 with step 0.04 give 0.1, 0.14, 0.18, and the
            // last then moves to 0.2.
            add(f, band, shape);
            f += step;
        } while (f <= band.upperEdge);
        grid.frequency.back() = band.upperEdge;
        grid.desired.back() = ShapedDesiredResponse(parameters.type, band, shape, band.upperEdge);
        grid.weight.back() = WeightFunction(parameters.type, band, band.upperEdge);
    }

    // The count test keeps the unused entry 0 from being popped.
    if (antisymmetric == odd && grid.PointCount() > 0 && grid.frequency.back() > 0.5 - step) {
        grid.frequency.pop_back();
        grid.desired.pop_back();
        grid.weight.pop_back();
    }
    return grid;
}

void TransformForSymmetry(RemezGrid& grid, int type, int length) {
    const auto [antisymmetric, odd] = SymmetryOf(type, length);
    if (!antisymmetric && odd) {
        return;
    }
    for (int j = 1; j <= grid.PointCount(); ++j) {
        const double f = grid.frequency[static_cast<size_t>(j)];
        const double c = CosineSeriesFactor(!antisymmetric, length, f);
        // Dividing here and multiplying the weight leaves the weighted error unchanged: (cP - D)W
        // = (P - D/c)(Wc).
        grid.desired[static_cast<size_t>(j)] /= c;
        grid.weight[static_cast<size_t>(j)] *= c;
    }
}

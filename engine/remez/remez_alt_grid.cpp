#include "remez/remez_alt_grid.h"

#include <cmath>

#include "remez/fir_designer.h"
#include "remez/remez_band_response.h"

namespace {

// Rewrites desired(f) and weight(f) so that the approximation is a plain cosine
// series: desired / c and weight * c, with the factor c that the response's
// symmetry and length parity put in front of that series.
void TransformForSymmetry(const RemezParameters& parameters, RemezAltGrid& grid) {
    const bool symmetric = parameters.type == kBandpass;
    for (size_t j = 0; j < grid.frequency.size(); ++j) {
        const double c = CosineSeriesFactor(symmetric, parameters.length, grid.frequency[j]);
        grid.desired[j] /= c;
        grid.weight[j] *= c;
    }
}

}  // namespace

double RemezAltGridStep(const RemezParameters& parameters) {
    return 0.5 /
           (parameters.gridDensity * RemezCoefficientCount(parameters.type, parameters.length));
}

RemezAltGrid MakeGrid(const RemezParameters& parameters, std::span<const BandSpec> bands) {
    const bool symmetric = parameters.type == kBandpass;
    const double step = RemezAltGridStep(parameters);

    RemezAltGrid grid;
    std::vector<int> bandOfPoint;
    for (int b = 0; b < parameters.bandCount; ++b) {
        const BandSpec& band = bands[static_cast<size_t>(b)];
        if (!(band.weight > 0.0)) {
            continue;
        }
        double lower = band.lowerEdge;
        if (b == 0 && !symmetric && step > lower) {
            lower = step;
        }
        // Negative when band 1 is narrower than the raised edge: no points.
        const double points = std::trunc((band.upperEdge - lower) / step + 0.5);
        double f = lower;
        for (int i = 0; i < points; ++i) {
            grid.frequency.push_back(f);
            bandOfPoint.push_back(b);
            f += step;
        }
        if (points > 0) {
            grid.frequency.back() = band.upperEdge;
        }
    }
    if (!symmetric && !grid.frequency.empty()) {
        grid.frequency.pop_back();
        bandOfPoint.pop_back();
    }
    // Where the cosine-series factor vanishes at 0.5 (cos(pi f) for an even
    // symmetric, sin(2 pi f) for an odd antisymmetric response) the response is
    // forced to 0 there, and a point at 0.5 would carry a desired value divided
    // by 0 and a weight of 0. The last point moves down to 0.5 - step, but only
    // within its own band: a band that ends above 0.5 - step and begins above it
    // too (narrower than the step) loses the point instead, as the classic
    // grid does, rather than lending its desired value to the band below.
    const bool vanishesAtHalf = symmetric == (parameters.length % 2 == 0);
    while (vanishesAtHalf && !grid.frequency.empty() && grid.frequency.back() > 0.5 - step) {
        if (bands[static_cast<size_t>(bandOfPoint.back())].lowerEdge <= 0.5 - step) {
            grid.frequency.back() = 0.5 - step;
            break;
        }
        grid.frequency.pop_back();
        bandOfPoint.pop_back();
    }

    const size_t g = grid.frequency.size();
    grid.desired.resize(g);
    grid.weight.resize(g);
    for (size_t j = 0; j < g; ++j) {
        const BandSpec& band = bands[static_cast<size_t>(bandOfPoint[j])];
        grid.desired[j] = DesiredResponse(parameters.type, band, grid.frequency[j]);
        grid.weight[j] = WeightFunction(parameters.type, band, grid.frequency[j]);
    }
    TransformForSymmetry(parameters, grid);
    return grid;
}

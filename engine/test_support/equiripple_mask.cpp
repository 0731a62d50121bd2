#include "test_support/equiripple_mask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "remez/fir_designer.h"
#include "remez/remez_grid.h"
#include "remez/remez_validation.h"

namespace {

long double Amplitude(std::span<const double> taps, bool symmetric, double f) {
    const long double pi = std::numbers::pi_v<long double>;
    const int n = static_cast<int>(taps.size());
    long double sum = 0.0L;
    for (int k = 0; k < n; ++k) {
        const long double angle = pi * static_cast<long double>(f) * (n - 1 - 2 * k);
        sum += static_cast<long double>(taps[static_cast<size_t>(k)]) *
               (symmetric ? std::cos(angle) : std::sin(angle));
    }
    return sum;
}

}  // namespace

WorstWeightedError ClassicWeightedError(const RemezTestSpec& spec, std::span<const double> taps) {
    const RemezParameters& parameters = spec.parameters;
    const RemezGrid grid = BuildRemezGrid(parameters, spec.bands);
    const bool symmetric = parameters.type == kBandpass;
    WorstWeightedError worst;
    double tapSum = 0.0;
    for (const double tap : taps) {
        tapSum += std::fabs(tap);
    }
    for (int l = 1; l <= grid.PointCount(); ++l) {
        const size_t at = static_cast<size_t>(l);
        const double f = grid.frequency[at];
        worst.scale = std::max(worst.scale, std::fabs(grid.weight[at] * grid.desired[at]));
        worst.tapRounding = std::max(
            worst.tapRounding, grid.weight[at] * tapSum * std::numeric_limits<double>::epsilon());
        const long double error =
            grid.weight[at] * (grid.desired[at] - Amplitude(taps, symmetric, f));
        const double magnitude = static_cast<double>(std::fabs(error));
        if (std::isnan(magnitude)) {
            worst.error = magnitude;
            worst.frequency = f;
            return worst;
        }
        if (magnitude > worst.error) {
            worst.error = magnitude;
            worst.frequency = f;
        }
    }
    return worst;
}

/*
 * Builds the dense grid of the classic or the alternate designer from the specification and
 * compares its desired values with the amplitude summed directly from the taps. The two public
 * functions pick the grid and the symmetry factor and leave the loop to WorstOnGrid, which takes
 * the factor as a function pointer. Nothing is kept between calls.
 */
#include "test_support/equiripple_mask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "remez/fir_designer.h"
#include "remez/remez_alt_grid.h"
#include "remez/remez_band_response.h"
#include "remez/remez_grid.h"
#include "remez/remez_validation.h"

namespace {

// The index stays a signed int because n - 1 - 2k turns negative past the centre: four taps give
// the multipliers 3, 1, -1, -3. Cosine is even and sine odd, so mirrored taps of the matching
// symmetry add up instead of cancelling.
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

// The worst of weight x (desired - A(f) / c(f)) over the grid points, c the symmetry
// factor the grid divided out (1 where it divided out none).
WorstWeightedError WorstOnGrid(std::span<const double> frequency, std::span<const double> desired,
                               std::span<const double> weight, std::span<const double> taps,
                               bool symmetric, double (*factor)(bool, int, double)) {
    const int length = static_cast<int>(taps.size());
    WorstWeightedError worst;
    double tapSum = 0.0;
    for (const double tap : taps) {
        tapSum += std::fabs(tap);
    }
    for (size_t i = 0; i < frequency.size(); ++i) {
        const double f = frequency[i];
        const double c = factor(symmetric, length, f);
        worst.scale = std::max(worst.scale, std::fabs(weight[i] * desired[i]));
        worst.tapRounding = std::max(
            worst.tapRounding, weight[i] / c * tapSum * std::numeric_limits<double>::epsilon());
        const long double error = weight[i] * (desired[i] - Amplitude(taps, symmetric, f) / c);
        const double magnitude = static_cast<double>(std::fabs(error));
        // A NaN compares false with everything, so the test below would pass over it; returning
        // here makes it the result. The scale and tapRounding then cover just the points up to
        // this one.
        if (std::isnan(magnitude)) {
            worst.error = magnitude;
            worst.frequency = f;
            return worst;
        }
        // Strictly greater, so the first of several equal peaks gives the frequency.
        if (magnitude > worst.error) {
            worst.error = magnitude;
            worst.frequency = f;
        }
    }
    return worst;
}

double NoFactor(bool, int, double) {
    return 1.0;
}

}  // namespace

WorstWeightedError ClassicWeightedError(const RemezTestSpec& spec, std::span<const double> taps) {
    const RemezGrid grid = BuildRemezGrid(spec.parameters, spec.bands, spec.shapes);
    // The grid's arrays are 1-based.
    return WorstOnGrid(std::span(grid.frequency).subspan(1), std::span(grid.desired).subspan(1),
                       std::span(grid.weight).subspan(1), taps, spec.parameters.type == kBandpass,
                       NoFactor);
}

WorstWeightedError AlternateWeightedError(const RemezTestSpec& spec, std::span<const double> taps) {
    const RemezAltGrid grid = MakeGrid(spec.parameters, spec.bands);
    return WorstOnGrid(grid.frequency, grid.desired, grid.weight, taps,
                       spec.parameters.type == kBandpass, CosineSeriesFactor);
}

#include "analysis/group_delay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/tap_spectrum.h"

namespace {

// Below this fraction of the largest magnitude the quotient D / H carries more
// rounding than delay: at 1e-6 (-120 dB, under every stop band the designers
// reach) its error is still about 1e-7 samples for a hundred taps.
constexpr double kUsableMagnitude = 1e-6;

}  // namespace

std::vector<double> GroupDelay(std::span<const double> taps, int bins) {
    std::vector<double> rampedTaps(taps.size());
    for (std::size_t n = 0; n < taps.size(); ++n) {
        rampedTaps[n] = static_cast<double>(n) * taps[n];
    }
    const ComplexSeries response = TapSpectrum(taps, bins, 2 * bins);
    const ComplexSeries ramped = TapSpectrum(rampedTaps, bins, 2 * bins);
    double largestPower = 0.0;
    for (int k = 0; k < bins; ++k) {
        largestPower = std::max(largestPower,
                                response.re[k] * response.re[k] + response.im[k] * response.im[k]);
    }
    const double usablePower = largestPower * kUsableMagnitude * kUsableMagnitude;
    std::vector<double> delay(static_cast<std::size_t>(bins),
                              std::numeric_limits<double>::quiet_NaN());
    for (int k = 0; k < bins; ++k) {
        const double power = response.re[k] * response.re[k] + response.im[k] * response.im[k];
        if (power > usablePower && power > 0.0) {
            // Re{D / H} = Re{D conj(H)} / |H|^2
            delay[k] = (ramped.re[k] * response.re[k] + ramped.im[k] * response.im[k]) / power;
        }
    }
    return delay;
}

/*
 * Scores one designed length against its target bands and tells which tap-count parities are worth
 * designing. MeasureTrial reduces the bands to the largest ratio of deviation to target, which
 * decides whether the trial meets. AllowedParities needs no taps, since it only asks whether the
 * bands accept amplitude 0 at frequencies 0 and 0.5.
 */
#include "length/target_bands.h"

#include <cmath>
#include <limits>

LengthTrial MeasureTrial(std::span<const double> taps, bool symmetric, bool converged,
                         std::span<const TargetBand> bands) {
    LengthTrial trial;
    trial.length = static_cast<int>(taps.size());
    trial.designed = true;
    trial.converged = converged;
    const RealisedResponse response(taps, symmetric);
    for (const TargetBand& band : bands) {
        const double deviation = response.LargestError(band.lower, band.upper, band.desire);
        trial.deviations.push_back(deviation);
        const double ratio = deviation / band.target;
        // std::max(x, NaN) returns x, which would hide a NaN band, so NaN is tested for and
        // carried through.
        trial.worstRatio = std::isnan(ratio) || std::isnan(trial.worstRatio)
                               ? std::numeric_limits<double>::quiet_NaN()
                               : std::max(trial.worstRatio, ratio);
    }
    return trial;
}

namespace {

// Whether a band holding frequency f accepts the amplitude 0 there.
bool AcceptsZeroAt(const TargetBand& band, double f) {
    if (f < band.lower || f > band.upper || (band.desire.relativeSlope && f == 0.0)) {
        return true;
    }
    // A band of value 1 with target 0.01 has error 1 at amplitude 0 and so refuses it.
    return band.desire.Error(f, 0.0) <= band.target;
}

bool AllAcceptZeroAt(std::span<const TargetBand> bands, double f) {
    for (const TargetBand& band : bands) {
        if (!AcceptsZeroAt(band, f)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<int> AllowedParities(bool symmetric, std::span<const TargetBand> bands) {
    const bool zeroAtZero = AllAcceptZeroAt(bands, 0.0);
    const bool zeroAtHalf = AllAcceptZeroAt(bands, 0.5);
    std::vector<int> parities;
    // Odd goes first in the list. The list is empty when the response is antisymmetric and a band
    // refuses 0 at frequency 0.
    if (symmetric || (zeroAtZero && zeroAtHalf)) {
        parities.push_back(1);
    }
    if (symmetric ? zeroAtHalf : zeroAtZero) {
        parities.push_back(0);
    }
    return parities;
}

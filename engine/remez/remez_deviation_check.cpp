/*
 * Tests a design's weighted grid errors against one bound, which needs a first pass for the
 * rounding scale and a second that stops at the first miss.
 */
#include "remez/remez_deviation_check.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDeviationTolerance = 1.0e-3;
constexpr double kRoundingAllowance = 1.0e-9;

}  // namespace

bool HoldsDeviation(std::span<const double> approximation, std::span<const double> desired,
                    std::span<const double> weight, double deviation) {
    double scale = 0.0;
    for (size_t i = 0; i < approximation.size(); ++i) {
        scale = std::max(scale, std::fabs(desired[i] * weight[i]));
    }
    // With deviation 0.01 and scale 1 the bound is 0.010010001; with deviation 0 only the rounding
    // allowance remains.
    const double bound = deviation * (1.0 + kDeviationTolerance) + kRoundingAllowance * scale;
    for (size_t i = 0; i < approximation.size(); ++i) {
        const double error = (approximation[i] - desired[i]) * weight[i];
        // Written so that a NaN error fails.
        if (!(std::fabs(error) <= bound)) {
            return false;
        }
    }
    return true;
}

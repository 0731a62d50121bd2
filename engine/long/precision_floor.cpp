#include "long/precision_floor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "long/long_design_run.h"
#include "remez/remez_band_response.h"

namespace {

constexpr double kFloorRoundingUnits = 1e3;

// How far above the floor a foretold optimum may still have failed for the
// precision: the floor holds for the taps of a lowpass, but a multiband
// exchange breaks down well above it (seven bands of 0.01 transitions,
// weights 10 / 1: 1,401 and 1,451 taps end at 8.2e-11 and 3.7e-11 with taps
// that miss it, 1,501 taps, foretold 1.1e-11, with non-finite errors).
constexpr double kForetoldReach = 1e3;

// The largest |desired x weight| on the bands' edges, 1 where all are 0.
double WeightedScale(const LongProblem& problem) {
    double scale = 0.0;
    for (const LongBand& band : problem.bands) {
        for (const double f : {band.lower, band.upper}) {
            const double value =
                std::abs(ShapedDesiredResponse(problem.type, band.spec, band.shape, f) *
                         WeightFunction(problem.type, band.spec, f));
            if (std::isfinite(value)) {
                scale = std::max(scale, value);
            }
        }
    }
    return scale > 0.0 ? scale : 1.0;
}

}  // namespace

double PrecisionFloor(const LongProblem& problem) {
    return kFloorRoundingUnits * std::numeric_limits<double>::epsilon() * WeightedScale(problem);
}

bool BelowFloor(double deviation, double floor) {
    return !(std::isfinite(deviation) && deviation > floor);
}

bool MayBeBelowFloor(const LongProblem& full, int shorterLength, double shorterDeviation) {
    const double scale = WeightedScale(full);
    const double foretold =
        std::log(shorterDeviation / scale) * static_cast<double>(full.length) / shorterLength;
    return !(foretold > std::log(kForetoldReach * PrecisionFloor(full) / scale));
}

LengthSearch LongestUsableShorterLength(int length,
                                        const std::function<LengthVerdict(int)>& verdict) {
    const int minimum = length % 2 == 1 ? 3 : 4;
    LengthSearch search;
    bool ended = false;
    const auto usable = [&](int m) {
        ++search.designs;
        const LengthVerdict v = verdict(m);
        search.stopped = v == LengthVerdict::kStopped;
        ended = search.stopped || v == LengthVerdict::kGiveUp;
        return v == LengthVerdict::kUsable;
    };
    int unusable = length;
    int found = 0;
    for (int m = std::max(minimum, HalfLength(length)); m < unusable;
         m = std::max(minimum, HalfLength(m))) {
        if (usable(m)) {
            found = m;
            break;
        }
        if (ended) {
            return search;
        }
        unusable = m;
    }
    if (found == 0) {
        return search;
    }
    // Every step keeps the parity: both ends have it and differ by 4 or more.
    while (unusable - found > 2) {
        const int middle = found + 2 * ((unusable - found) / 4);
        if (usable(middle)) {
            found = middle;
        } else if (ended) {
            return search;
        } else {
            unusable = middle;
        }
    }
    search.length = found;
    return search;
}

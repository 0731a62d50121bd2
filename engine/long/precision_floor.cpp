#include "long/precision_floor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "long/long_design_run.h"
#include "remez/remez_band_response.h"

namespace {

constexpr double kFloorRoundingUnits = 1e3;

}  // namespace

double PrecisionFloor(const LongProblem& problem) {
    double scale = 0.0;
    for (const LongBand& band : problem.bands) {
        for (const double f : {band.lower, band.upper}) {
            const double value = std::abs(DesiredResponse(problem.type, band.spec, f) *
                                          WeightFunction(problem.type, band.spec, f));
            if (std::isfinite(value)) {
                scale = std::max(scale, value);
            }
        }
    }
    if (scale == 0.0) {
        scale = 1.0;
    }
    return kFloorRoundingUnits * std::numeric_limits<double>::epsilon() * scale;
}

bool BelowFloor(double deviation, double floor) {
    return !(std::isfinite(deviation) && deviation > floor);
}

LengthSearch LongestUsableShorterLength(int length,
                                        const std::function<LengthVerdict(int)>& verdict) {
    const int minimum = length % 2 == 1 ? 3 : 4;
    LengthSearch search;
    const auto usable = [&](int m) {
        ++search.designs;
        const LengthVerdict v = verdict(m);
        search.stopped = v == LengthVerdict::kStopped;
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
        if (search.stopped) {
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
        } else if (search.stopped) {
            return search;
        } else {
            unusable = middle;
        }
    }
    search.length = found;
    return search;
}

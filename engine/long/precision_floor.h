#pragma once

#include <functional>

#include "long/long_problem.h"

// Where a specification's optimum lies below what the working precision
// holds, and the search for the longest shorter length that it still holds.

// The smallest deviation a double exchange resolves for `problem`: 1e2 times
// the rounding unit of double times the largest weighted desired value
// |desired x weight| on the bands' edges (1 where all are 0). Measured on
// the lowpass 0..0.2 / 0.3..0.5: up to 151 taps its exchange converges at
// deviations down to 3e-12; from 161 taps, where the optimum is below
// double's reach, the levelled deviation collapses to 3e-17 and below (0 and
// 1e-209 at 1,000 taps). The floor sits between the two, decades from each.
double PrecisionFloor(const LongProblem& problem);

// Whether a pass's deviation (NaN when none completed) is below `floor`:
// not finite, zero, or at most the floor.
bool BelowFloor(double deviation, double floor);

enum class LengthVerdict { kUsable, kUnusable, kStopped };

struct LengthSearch {
    int length = 0;  // the longest usable length found; 0: none
    bool stopped = false;
    int designs = 0;  // the lengths tried
};

// The longest length M = length - 2k (k >= 1, M >= 3 for odd lengths, 4 for
// even) that verdict(M) finds usable, assuming that the usable lengths are
// those up to some limit: halving (to the same parity) from `length` until
// one is usable, then bisecting between it and the last unusable one. About
// log2(length / M) + log2(M) designs: 9 for 1,000 taps whose limit is 131.
// Ends at the first kStopped.
LengthSearch LongestUsableShorterLength(int length,
                                        const std::function<LengthVerdict(int)>& verdict);

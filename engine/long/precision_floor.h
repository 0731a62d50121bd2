#pragma once

#include <functional>

#include "long/long_problem.h"

// Where a specification's optimum lies below what the working precision
// holds, and the search for the longest shorter length that it still holds.

// The smallest deviation the returned taps hold: 1e3 times the rounding unit
// of double times the largest weighted desired value |desired x weight| on
// the bands' edges (1 where all are 0). The taps are doubles: their rounding
// and the measurement's FFT leave about 1e-15 of noise on a response of unit
// scale, so that below about 1e-13 the measured error no longer stays within
// 1 % of the deviation (measured: 2 % above at 3.4e-14, 0.2 % at 2.4e-13).
// The exchange that has lost the optimum is far below it: on the lowpass
// 0..0.2 / 0.3..0.5 the double exchange converges at deviations down to
// 3e-12 (151 taps) and from 161 taps collapses to 3e-17 and below (0 and
// 1e-209 at 1,000 taps).
double PrecisionFloor(const LongProblem& problem);

// Whether the optimum of `full` may lie below its PrecisionFloor, or so little
// above it (1e3 times) that the exchange breaks down before reaching it, judged from
// the deviation of a shorter length's optimum: the logarithm of the deviation
// relative to the weighted desired values falls about in proportion to the
// length (on the lowpass 0..0.2 / 0.3..0.5, 1.2e-5 at 61
// taps foretells 1.6e-10 at 121, which has 5.7e-10; on 0.2 / 0.20007, 5.3e-3
// at 32,768 taps foretells 2.8e-5 at 65,536, where a design of 65,534 taps
// reaches 1.1e-4), an estimate on the low side.
bool MayBeBelowFloor(const LongProblem& full, int shorterLength, double shorterDeviation);

// Whether a pass's deviation (NaN when none completed) is below `floor`:
// not finite, zero, or at most the floor.
bool BelowFloor(double deviation, double floor);

// kGiveUp: the search ends without a length.
enum class LengthVerdict { kUsable, kUnusable, kStopped, kGiveUp };

struct LengthSearch {
    int length = 0;  // the longest usable length found; 0: none
    bool stopped = false;
    int designs = 0;  // the lengths tried
};

// The longest length M = length - 2k (k >= 1, M >= 3 for odd lengths, 4 for
// even) that verdict(M) finds usable, assuming that the usable lengths are
// those up to some limit: halving (to the same parity) from `length` until
// one is usable, then bisecting between it and the last unusable one. About
// log2(length / M) + log2(M) designs: 9 for 1,000 taps and 15 for 65,536 taps
// whose limit is 168.
// Ends at the first kStopped or kGiveUp.
LengthSearch LongestUsableShorterLength(int length,
                                        const std::function<LengthVerdict(int)>& verdict);

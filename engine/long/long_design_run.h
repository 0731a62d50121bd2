#pragma once

#include <functional>
#include <span>

#include "base/design_control.h"
#include "long/long_exchange.h"
#include "long/long_problem.h"
#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// The double-precision design of one length with its start: the reference of
// a design at about half the length, scaled (ScaledReference), down to a
// length small enough to start evenly spread; the even start where the shorter
// design or the scaled start's exchange fails.

struct LongRunSettings {
    int passLimit = 0;        // passes of each exchange, >= 1
    int scaledPassLimit = 0;  // passes of an exchange from a scaled start, >= passLimit
    double tolerance = 0.0;   // the spread at which an exchange has converged
    int threads = 1;          // >= 1
};

struct LongRun {
    ExchangeOutcome<double> outcome;
    bool referenceScaled = false;  // the outcome's exchange started from a scaled reference
};

// At or below this many cosine coefficients a design starts evenly spread.
inline constexpr int kEvenStartCoefficients = 64;

// The spread to which the shorter designs of a start converge: their extremal
// set is only the starting point of the next exchange, which converges fully.
inline constexpr double kStartTolerance = 1e-2;

// The length of the same parity at about half of `length`.
int HalfLength(int length);

// Designs `parameters` with `bands` and their `shapes` (MakeLongProblem) at
// `length` (3..65536). The shorter designs look for a
// stop before each pass like the final one but report nothing; onPass hears
// the passes of the exchange whose outcome is returned (also those of a failed
// scaled start, before the even start's).
LongRun DesignInDouble(const RemezParameters& parameters, std::span<const BandSpec> bands,
                       std::span<const BandShape> shapes, int length,
                       const LongRunSettings& settings, const DesignControl& control,
                       const std::function<void(const ExchangePass&)>& onPass);

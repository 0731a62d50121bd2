#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/design_control.h"
#include "long/long_design_run.h"
#include "long/long_exchange.h"
#include "long/measured_error.h"
#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// The complete design of one length: the double exchange with its start, and
// where its taps miss the deviation the long double exchange from its extremal
// set, then the taps and their measured error; and the designs of the shorter
// lengths that stand in where the optimum lies below the precision.

// An exchange's taps: the tap half, the N unquantized taps and their measured
// error.
struct LengthTaps {
    std::vector<double> half;  // H(1..r + 1), 1-based, size r + 2
    std::vector<double> taps;  // N
    MeasuredError measured;
};

// What the design of one length gives.
struct LengthDesign {
    LengthTaps taps;
    std::vector<ExchangePass> passes;  // of the exchange that made the taps
    Reference extremals;               // the extremal set of its response
    ExchangePass last;                 // 0 passes, NaN deviation and spread when none completed
    // The exchange converged and the taps' measured error is within
    // CLongRemezDesigner::kMeasuredErrorMargin of its deviation.
    bool converged = false;
    bool referenceScaled = false;    // the double exchange started from a scaled reference
    bool extendedPrecision = false;  // the taps came from the long double exchange
    bool stopped = false;            // a stop was asked for; nothing else holds
};

// Designs `parameters` with `bands` and their `shapes` (MakeLongProblem) at
// `length` (3..65536). onPass hears the passes of the
// full-length exchanges (double, then long double when it runs); every
// exchange looks for a stop before each pass. fitInBands: the taps of a long
// double response of at most kLeastSquaresMaxCoefficients come from its values
// in the bands (LeastSquaresCosineCoefficients), else from the Chebyshev
// transform.
LengthDesign DesignLength(const RemezParameters& parameters, std::span<const BandSpec> bands,
                          std::span<const BandShape> shapes, int length,
                          const LongRunSettings& settings, const DesignControl& control,
                          const std::function<void(const ExchangePass&)>& onPass, bool fitInBands);

// A design of a shorter length that the precision holds.
struct LengthStart {
    LongProblem problem;
    Reference extremals;
};

// A length below that of `full`, whose optimum lies below the precision, on
// the edges of full (OnEdgesOf), so that its taps centred in full's hold their
// deviation on all of full's bands: the long double exchange from the scaled
// reference of `start`, since the double one breaks down near the precision's
// limit. The taps are fitted in the bands.
LengthDesign DesignLimitedLength(const LongProblem& full, int length,
                                 const LongRunSettings& settings, const DesignControl& control,
                                 const std::function<void(const ExchangePass&)>& onPass,
                                 const LengthStart& start);

// The N taps of `design` (M taps, M = N - 2k of the same parity) centred with
// k zeros at each end, their half and their error measured on the grid of
// `problem` (of length N).
LengthTaps CentredTaps(const LengthDesign& design, const LongProblem& problem);

// The longest usable shorter length of `full` (LongestUsableShorterLength),
// usable meaning that its DesignLimitedLength converged with a deviation above
// PrecisionFloor(full) that its taps, centred in full's and measured on full's
// grid, hold within CLongRemezDesigner::kMeasuredErrorMargin. The first
// usable one, found by halving, is its own DesignLength (fitted in the bands)
// redone on full's edges; each later one starts from the last usable one.
// None when the first foretells an optimum of full above the floor
// (MayBeBelowFloor): then full failed for another reason than the precision.
struct ShorterDesign {
    LengthDesign design;
    LengthTaps centred;  // its taps centred in full's
    int length = 0;      // 0: none usable
    bool stopped = false;
};

ShorterDesign LongestUsableShorterDesign(const RemezParameters& parameters,
                                         std::span<const BandSpec> bands,
                                         std::span<const BandShape> shapes, const LongProblem& full,
                                         const LongRunSettings& settings,
                                         const DesignControl& control,
                                         const std::function<void(const ExchangePass&)>& onPass);

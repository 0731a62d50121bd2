/*
 * Turns a band specification into the taps of one length and, when asked, searches shorter lengths
 * for one that still holds its deviation. An exchange outcome becomes cosine coefficients, then an
 * impulse half, then mirrored taps whose error is measured; Take gathers that chain into a
 * LengthDesign and sets its verdict. DesignLength runs double first and lets a long double outcome
 * overwrite the same design. The shorter search carries one LengthStart from trial to trial, so
 * the order of its trials matters. After a stop, functions return at once and only the stopped
 * flag may be read.
 */
#include "long/long_length_design.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>

#include "long/chebyshev_taps.h"
#include "long/least_squares_coefficients.h"
#include "long/long_remez_designer.h"
#include "long/precision_floor.h"
#include "long/reference_start.h"
#include "remez/remez_impulse.h"

namespace {

// The if constexpr keeps the least-squares call out of the double instantiation. A double response
// therefore ignores fitInBands and takes the CosineCoefficients path, as does a long double one
// whose r is above the limit.
template <typename Real>
std::vector<double> CoefficientsOf(const CBarycentricResponse<Real>& response,
                                   const LongProblem& problem, int threads, bool fitInBands) {
    if constexpr (std::is_same_v<Real, long double>) {
        if (fitInBands && problem.r <= kLeastSquaresMaxCoefficients) {
            return LeastSquaresCosineCoefficients(response, problem);
        }
    }
    return CosineCoefficients(response, problem.r, threads);
}

template <typename Real>
LengthTaps TapsOf(const CBarycentricResponse<Real>& response, const LongProblem& problem,
                  int threads, bool fitInBands) {
    const int n = problem.length;
    const int r = problem.r;
    const bool antisymmetric = problem.type != kBandpass;
    LengthTaps result;
    result.half = ImpulseHalf(CoefficientsOf(response, problem, threads, fitInBands), r,
                              antisymmetric, n % 2 == 1);
    result.taps = MirroredTaps(result.half, r, n, antisymmetric);
    // Measured on the finished double taps, not read off the response, so the figure includes what
    // the conversion from Real to double lost.
    result.measured = MeasureWeightedError(problem, result.taps);
    return result;
}

// The design's taps, passes and verdict from an exchange's outcome.
template <typename Real>
void Take(const ExchangeOutcome<Real>& outcome, const LongProblem& problem, int threads,
          bool fitInBands, LengthDesign& design) {
    design.passes = outcome.passes;
    design.extremals = outcome.extremals;
    design.converged = false;
    // Without a completed pass there is no response to sample. Zero taps of the usual sizes stand
    // in, so that callers can still index N taps and r + 2 half values, and converged stays false.
    if (outcome.passes.empty()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        design.last = {0, nan, nan};
        design.taps.half.assign(static_cast<size_t>(problem.r) + 2, 0.0);
        design.taps.taps.assign(static_cast<size_t>(problem.length), 0.0);
        design.taps.measured = MeasureWeightedError(problem, design.taps.taps);
        return;
    }
    design.last = outcome.passes.back();
    design.taps = TapsOf(outcome.response, problem, threads, fitInBands);
    // With a margin of 1.01 a deviation of 0.001 allows a measured error up to 0.00101. A NaN on
    // either side makes the comparison false, so it counts as not converged.
    design.converged =
        outcome.converged && design.taps.measured.error <=
                                 CLongRemezDesigner::kMeasuredErrorMargin * design.last.deviation;
}

}  // namespace

LengthDesign DesignLength(const RemezParameters& parameters, std::span<const BandSpec> bands,
                          std::span<const BandShape> shapes, int length,
                          const LongRunSettings& settings, const DesignControl& control,
                          const std::function<void(const ExchangePass&)>& onPass, bool fitInBands) {
    const LongProblem problem = WithLength(parameters, bands, shapes, length);
    LengthDesign design;
    const LongRun run =
        DesignInDouble(parameters, bands, shapes, length, settings, control, onPass);
    // Returns before Take, so the tap vectors are still empty; a caller has to test stopped before
    // it reads them.
    if (run.outcome.stopped) {
        design.stopped = true;
        return design;
    }
    design.referenceScaled = run.referenceScaled;
    Take(run.outcome, problem, settings.threads, fitInBands, design);
    // Where double is not enough, the long double exchange starts from the
    // extremal set the double one ended with. Not from a set whose deviation
    // has collapsed below the precision floor: from there it has always
    // collapsed too (161 to 4,096 taps of the lowpass 0..0.2 / 0.3..0.5), and
    // at 65,536 taps it would cost more than the whole shorter search.
    if (!design.converged && !BelowFloor(design.last.deviation, PrecisionFloor(problem))) {
        const ExchangeOutcome<long double> extended =
            RunExchange<long double>(problem, run.outcome.extremals, settings.passLimit,
                                     settings.tolerance, settings.threads, control, onPass);
        if (extended.stopped) {
            design.stopped = true;
            return design;
        }
        // When the long double exchange completed no pass, the double result stays rather than
        // giving way to zero taps and a NaN deviation. Otherwise the long double outcome replaces
        // it, converged or not, while referenceScaled still describes the double start.
        if (!extended.passes.empty()) {
            Take(extended, problem, settings.threads, fitInBands, design);
            design.extendedPrecision = true;
        }
    }
    return design;
}

LengthDesign DesignLimitedLength(const LongProblem& full, int length,
                                 const LongRunSettings& settings, const DesignControl& control,
                                 const std::function<void(const ExchangePass&)>& onPass,
                                 const LengthStart& start) {
    const LongProblem problem = OnEdgesOf(full, length);
    LengthDesign design;
    design.referenceScaled = true;
    design.extendedPrecision = true;
    // The reference has r + 1 points because an exchange pass solves for r coefficients and the
    // deviation together.
    Reference reference = ScaledReference(start.problem, start.extremals, problem, problem.r + 1);
    // No start means no exchange. Unlike the empty case in Take, the taps stay empty here, so
    // converged, which is still false, must be tested before the design goes to CentredTaps.
    if (reference.empty()) {
        design.last = {0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::quiet_NaN()};
        return design;
    }
    const ExchangeOutcome<long double> outcome =
        RunExchange<long double>(problem, std::move(reference), settings.passLimit,
                                 settings.tolerance, settings.threads, control, onPass);
    if (outcome.stopped) {
        design.stopped = true;
        return design;
    }
    Take(outcome, problem, settings.threads, true, design);
    return design;
}

// For N = 101 and M = 97, zeros is 2: the design fills taps 2 to 98, and taps 0, 1, 99 and 100
// stay 0. M must not exceed N, or the unsigned difference wraps; an odd difference would leave the
// taps off centre and break their symmetry.
LengthTaps CentredTaps(const LengthDesign& design, const LongProblem& problem) {
    const size_t n = static_cast<size_t>(problem.length);
    const size_t zeros = (n - design.taps.taps.size()) / 2;
    LengthTaps centred;
    centred.taps.assign(n, 0.0);
    std::copy(design.taps.taps.begin(), design.taps.taps.end(),
              centred.taps.begin() + static_cast<std::ptrdiff_t>(zeros));
    // H(j) is tap j - 1 for j = 1..r, as MirroredTaps lays them out.
    centred.half.assign(static_cast<size_t>(problem.r) + 2, 0.0);
    // Slots 0 and r + 1 keep the zeros of the assign.
    for (size_t j = 1; j <= static_cast<size_t>(problem.r); ++j) {
        centred.half[j] = centred.taps[j - 1];
    }
    centred.measured = MeasureWeightedError(problem, centred.taps);
    return centred;
}

// The design returned is that of the last trial judged usable, while the length is the one the
// search reports. The two agree only as long as the search's last usable trial is the length it
// returns.
ShorterDesign LongestUsableShorterDesign(const RemezParameters& parameters,
                                         std::span<const BandSpec> bands,
                                         std::span<const BandShape> shapes, const LongProblem& full,
                                         const LongRunSettings& settings,
                                         const DesignControl& control,
                                         const std::function<void(const ExchangePass&)>& onPass) {
    // This one floor, that of the full length, judges the trials at all shorter lengths.
    const double floor = PrecisionFloor(full);
    ShorterDesign shorter;
    std::optional<LengthStart> start;
    const LengthSearch search = LongestUsableShorterLength(full.length, [&](int length) {
        if (!start) {
            // The first usable length: its own design, then on full's edges.
            const LengthDesign first =
                DesignLength(parameters, bands, shapes, length, settings, control, onPass, true);
            if (first.stopped) {
                return LengthVerdict::kStopped;
            }
            if (!first.converged || BelowFloor(first.last.deviation, floor)) {
                return LengthVerdict::kUnusable;
            }
            if (!MayBeBelowFloor(full, length, first.last.deviation)) {
                // The full length failed for another reason than the precision.
                return LengthVerdict::kGiveUp;
            }
            // From here on the block above is skipped, even if the redo below fails at this
            // length: later trials then start from this first design until a limited one proves
            // usable.
            start = LengthStart{WithLength(parameters, bands, shapes, length), first.extremals};
        }
        LengthDesign candidate =
            DesignLimitedLength(full, length, settings, control, onPass, *start);
        if (candidate.stopped) {
            return LengthVerdict::kStopped;
        }
        if (!candidate.converged || BelowFloor(candidate.last.deviation, floor)) {
            return LengthVerdict::kUnusable;
        }
        // Measured again on the denser grid of the full length.
        LengthTaps centred = CentredTaps(candidate, full);
        // Written as a negated <= so that a NaN error or deviation also rejects the length.
        if (!(centred.measured.error <=
              CLongRemezDesigner::kMeasuredErrorMargin * candidate.last.deviation)) {
            return LengthVerdict::kUnusable;
        }
        // The extremals are copied before the move below takes candidate apart. They are paired
        // with the problem on full's edges because that is the one they were found on, unlike the
        // first start.
        start = LengthStart{OnEdgesOf(full, length), candidate.extremals};
        shorter.design = std::move(candidate);
        shorter.centred = std::move(centred);
        return LengthVerdict::kUsable;
    });
    shorter.stopped = search.stopped;
    // A stopped search reports length 0 even if an earlier trial had already filled the design.
    shorter.length = search.stopped ? 0 : search.length;
    return shorter;
}

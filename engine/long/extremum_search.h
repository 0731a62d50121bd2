#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "long/barycentric_response.h"
#include "long/chebyshev_extrema.h"
#include "long/long_problem.h"
#include "long/long_reference.h"
#include "long/parallel_ranges.h"

// The weighted error of a trial response and where its local extrema lie,
// found without a dense grid: each band is cut at the reference points into
// pieces, the error on each piece is replaced by its Chebyshev interpolant of
// degree kPieceDegree, and the extrema are taken at the roots of the
// interpolant's derivative and at the pieces' ends, where the exact error is
// then evaluated.

inline constexpr int kPieceDegree = 6;

template <typename Real>
struct ErrorPoint {
    double f = 0.0;
    int band = 0;
    Real error = 0;  // (P - desired) x weight
};

// (P(cos 2 pi f) - desired) x weight at f in problem.bands[band].
template <typename Real>
Real WeightedError(const LongProblem& problem, const CBarycentricResponse<Real>& response, int band,
                   double f) {
    const LongBand& b = problem.bands[static_cast<size_t>(band)];
    const Real x = std::cos(2 * std::numbers::pi_v<Real> * static_cast<Real>(f));
    return (response.Evaluate(x) - static_cast<Real>(problem.Desired(b, f))) *
           static_cast<Real>(problem.Weight(b, f));
}

// The candidates for the next reference, ascending in frequency: every band
// edge, every reference point and the critical points of every piece, each
// with its exact error. reference: ascending, inside the bands. The pieces are
// shared among `threads` threads; the result does not depend on their number.
template <typename Real>
std::vector<ErrorPoint<Real>> SearchExtrema(const LongProblem& problem,
                                            const CBarycentricResponse<Real>& response,
                                            const Reference& reference, int threads) {
    // The ends of the pieces, band by band, ascending.
    std::vector<ErrorPoint<Real>> ends;
    size_t next = 0;
    for (int b = 0; b < static_cast<int>(problem.bands.size()); ++b) {
        const LongBand& band = problem.bands[static_cast<size_t>(b)];
        ends.push_back({band.lower, b, 0});
        for (; next < reference.size() && reference[next].band <= b; ++next) {
            const double f = reference[next].f;
            if (reference[next].band == b && f > ends.back().f && f < band.upper) {
                ends.push_back({f, b, 0});
            }
        }
        if (band.upper > band.lower) {
            ends.push_back({band.upper, b, 0});
        }
    }
    ForEachRange(ends.size(), threads, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            ends[i].error = WeightedError(problem, response, ends[i].band, ends[i].f);
        }
    });

    // Piece i lies between ends[i] and ends[i + 1] when both are of one band.
    static const std::vector<double> nodes = ChebyshevPoints(kPieceDegree);
    std::vector<std::vector<ErrorPoint<Real>>> inner(ends.size());
    ForEachRange(ends.size() - 1, threads, [&](size_t begin, size_t end) {
        std::vector<double> samples(static_cast<size_t>(kPieceDegree) + 1);
        for (size_t i = begin; i < end; ++i) {
            const ErrorPoint<Real>& low = ends[i];
            const ErrorPoint<Real>& high = ends[i + 1];
            if (low.band != high.band) {
                continue;
            }
            const double middle = 0.5 * (low.f + high.f);
            const double half = 0.5 * (high.f - low.f);
            // nodes run from +1 (the upper end) to -1 (the lower end).
            samples.front() = static_cast<double>(high.error);
            samples.back() = static_cast<double>(low.error);
            for (int k = 1; k < kPieceDegree; ++k) {
                samples[static_cast<size_t>(k)] = static_cast<double>(WeightedError(
                    problem, response, low.band, middle + half * nodes[static_cast<size_t>(k)]));
            }
            for (double t : InterpolantCriticalPoints(samples)) {
                const double f = middle + half * t;
                if (f > low.f && f < high.f) {
                    inner[i].push_back(
                        {f, low.band, WeightedError(problem, response, low.band, f)});
                }
            }
        }
    });

    std::vector<ErrorPoint<Real>> candidates;
    for (size_t i = 0; i < ends.size(); ++i) {
        candidates.push_back(ends[i]);
        candidates.insert(candidates.end(), inner[i].begin(), inner[i].end());
    }
    return candidates;
}

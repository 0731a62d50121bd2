#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "base/design_control.h"
#include "long/alternating_set.h"
#include "long/barycentric_response.h"
#include "long/extremum_search.h"
#include "long/long_problem.h"
#include "long/long_reference.h"

// The exchange passes of the long designer on one problem, in the real type
// Real (double or long double).

// One pass as the log and the progress show it.
struct ExchangePass {
    int pass = 0;
    double deviation = 0.0;  // |delta| of the pass's reference
    double spread = 0.0;     // q of the extremal set its response has
};

template <typename Real>
struct ExchangeOutcome {
    CBarycentricResponse<Real> response;  // of the last pass that completed
    Reference extremals;                  // the extremal set of that response
    std::vector<ExchangePass> passes;
    bool converged = false;  // q <= the tolerance at the last pass
    bool stopped = false;    // a stop was asked for before a pass; nothing else holds
    bool brokeDown = false;  // a degenerate reference or too few alternating points
};

// Runs passes from `start` (r + 1 ascending points) until the spread of the
// extremal errors is at most `tolerance`, for at most passLimit passes. Before
// each pass it looks for a stop on `control`; after each it calls onPass.
template <typename Real>
ExchangeOutcome<Real> RunExchange(const LongProblem& problem, Reference start, int passLimit,
                                  double tolerance, int threads, const DesignControl& control,
                                  const std::function<void(const ExchangePass&)>& onPass) {
    ExchangeOutcome<Real> outcome;
    Reference reference = std::move(start);
    const size_t count = reference.size();
    for (int pass = 1; pass <= passLimit; ++pass) {
        if (control.StopRequested()) {
            outcome.stopped = true;
            return outcome;
        }
        std::vector<Real> x(count);
        std::vector<Real> desired(count);
        std::vector<Real> weight(count);
        for (size_t k = 0; k < count; ++k) {
            const LongBand& band = problem.bands[static_cast<size_t>(reference[k].band)];
            const double f = reference[k].f;
            x[k] = std::cos(2 * std::numbers::pi_v<Real> * static_cast<Real>(f));
            desired[k] = static_cast<Real>(problem.Desired(band, f));
            weight[k] = static_cast<Real>(problem.Weight(band, f));
        }
        CBarycentricResponse<Real> trial;
        trial.Set(std::move(x), desired, weight, threads);
        const Real delta = trial.Delta();
        if (!std::isfinite(static_cast<double>(delta))) {
            outcome.brokeDown = true;
            break;
        }
        std::vector<ErrorPoint<Real>> candidates =
            SearchExtrema(problem, trial, reference, threads);
        for (const ErrorPoint<Real>& p : candidates) {
            if (!std::isfinite(static_cast<double>(p.error))) {
                outcome.brokeDown = true;
                return outcome;  // the last completed pass stands
            }
        }
        const auto set = AlternatingSet(candidates, count);
        if (!set) {
            outcome.brokeDown = true;
            break;
        }
        const ExchangePass line{pass, std::abs(static_cast<double>(delta)), Spread(*set)};
        outcome.response = std::move(trial);
        outcome.passes.push_back(line);
        onPass(line);
        reference.clear();
        for (const ErrorPoint<Real>& p : *set) {
            reference.push_back({p.f, p.band});
        }
        outcome.extremals = reference;
        if (line.spread <= tolerance) {
            outcome.converged = true;
            break;
        }
    }
    return outcome;
}

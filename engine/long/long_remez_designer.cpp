#include "long/long_remez_designer.h"

#include <cmath>
#include <limits>
#include <span>
#include <thread>
#include <vector>

#include "long/chebyshev_taps.h"
#include "long/long_design_run.h"
#include "long/long_exchange.h"
#include "long/long_remez_report.h"
#include "long/measured_error.h"
#include "remez/remez_impulse.h"

namespace {

// What one exchange's response gives: the tap half, the N unquantized taps and
// their measured error.
struct TapsOfResponse {
    std::vector<double> half;  // H(1..r + 1), 1-based
    std::vector<double> taps;  // N
    MeasuredError measured;
};

template <typename Real>
TapsOfResponse TapsOf(const CBarycentricResponse<Real>& response, const LongProblem& problem,
                      int threads) {
    const int n = problem.length;
    const int r = problem.r;
    const bool antisymmetric = problem.type != kBandpass;
    TapsOfResponse result;
    result.half =
        ImpulseHalf(CosineCoefficients(response, r, threads), r, antisymmetric, n % 2 == 1);
    result.taps.assign(static_cast<size_t>(n), 0.0);
    for (int j = 1; j <= r; ++j) {
        const double tap = result.half[static_cast<size_t>(j)];
        result.taps[static_cast<size_t>(j - 1)] = tap;
        result.taps[static_cast<size_t>(n - j)] = antisymmetric ? -tap : tap;
    }
    if (antisymmetric && n % 2 == 1) {
        result.taps[static_cast<size_t>(r)] = 0.0;
    }
    result.measured = MeasureWeightedError(problem, result.taps);
    return result;
}

// The figures of an exchange's last pass: passes, deviation, spread (NaN
// deviation and spread when it completed none).
template <typename Real>
ExchangePass LastPass(const ExchangeOutcome<Real>& outcome) {
    if (outcome.passes.empty()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {0, nan, nan};
    }
    return outcome.passes.back();
}

}  // namespace

void CLongRemezDesigner::SetParameters(int type, int length, int bandCount, int gridDensity) {
    parameters_ = {type, length, bandCount, gridDensity};
}

void CLongRemezDesigner::SetBand(int band, double lowerEdge, double upperEdge, double value,
                                 double weight) {
    if (band < 1 || band > static_cast<int>(bands_.size())) {
        return;
    }
    bands_[static_cast<size_t>(band - 1)] = {lowerEdge, upperEdge, value, weight};
}

int CLongRemezDesigner::Validate(int storeMessage) {
    const std::string error = LongRemezSpecificationError(parameters_, bands_);
    if (error.empty()) {
        return 1;
    }
    if (storeMessage != 0) {
        errorText_ = error;
    }
    return 0;
}

double* CLongRemezDesigner::Design(DesignLog& log, int bitWidth) {
    const int n = parameters_.length;
    StartDesign(bitWidth, n);
    const int threads = threadCount_ > 0
                            ? threadCount_
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const LongRunSettings settings{kMaxPasses, kSpreadTolerance, threads};
    const auto report = [this](const ExchangePass& pass) {
        control_.Report(DesignStage::kExchange, pass.pass, kMaxPasses, pass.spread);
    };
    const LongProblem problem = MakeLongProblem(parameters_, bands_);

    const LongRun run = DesignInDouble(parameters_, bands_, n, settings, control_, report);
    if (run.outcome.stopped) {
        stopped_ = true;
        return taps_.data();
    }
    const bool completed = !run.outcome.passes.empty();
    TapsOfResponse made;
    if (completed) {
        made = TapsOf(run.outcome.response, problem, threads);
    } else {
        made.half.assign(static_cast<size_t>(problem.r) + 2, 0.0);
        made.taps.assign(static_cast<size_t>(n), 0.0);
        made.measured = MeasureWeightedError(problem, made.taps);
    }
    ExchangePass last = LastPass(run.outcome);
    std::vector<ExchangePass> passes = run.outcome.passes;
    bool converged =
        run.outcome.converged && made.measured.error <= kMeasuredErrorMargin * last.deviation;
    extendedPrecision_ = false;
    if (!converged && completed) {
        // Where double is not enough, the long double exchange starts from the
        // extremal set the double one ended with.
        const ExchangeOutcome<long double> extended =
            RunExchange<long double>(problem, run.outcome.extremals, kMaxPasses, kSpreadTolerance,
                                     threads, control_, report);
        if (extended.stopped) {
            stopped_ = true;
            return taps_.data();
        }
        if (!extended.passes.empty()) {
            made = TapsOf(extended.response, problem, threads);
            last = LastPass(extended);
            passes = extended.passes;
            converged =
                extended.converged && made.measured.error <= kMeasuredErrorMargin * last.deviation;
            extendedPrecision_ = true;
        }
    }
    passes_ = last.pass;
    deviation_ = last.deviation;
    spread_ = last.spread;
    measuredError_ = made.measured.error;
    converged_ = converged;

    for (int i = 0; i < n; ++i) {
        taps_[static_cast<size_t>(i)] = QuantizeTap(made.taps[static_cast<size_t>(i)]);
    }
    LongReport longReport;
    longReport.passes = passes;
    longReport.referenceScaled = run.referenceScaled;
    longReport.extendedPrecision = extendedPrecision_;
    longReport.failed = !converged_;
    longReport.passCount = passes_;
    longReport.deviation = deviation_;
    longReport.spread = spread_;
    longReport.measuredError = measuredError_;
    longReport.measuredPoints = made.measured.points;
    longReport.table.parameters = parameters_;
    longReport.table.bands = bands_;
    longReport.table.impulseHalf = made.half;
    longReport.table.coefficientCount = problem.r;
    longReport.table.deviation = deviation_;
    longReport.table.bitWidth = bitWidth;
    longReport.table.taps = std::span<const double>(taps_.data(), static_cast<size_t>(n));
    WriteLongReport(log, longReport);
    return taps_.data();
}

std::optional<NonConvergence> CLongRemezDesigner::ConvergenceFailure() const {
    if (converged_) {
        return std::nullopt;
    }
    return NonConvergence{"long", passes_, deviation_, spread_};
}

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
    result.taps = MirroredTaps(result.half, r, n, antisymmetric);
    result.measured = MeasureWeightedError(problem, result.taps);
    return result;
}

// What an exchange's outcome gives: its taps, its passes and whether it
// converged with taps that hold its deviation.
struct Made {
    TapsOfResponse taps;
    std::vector<ExchangePass> passes;
    ExchangePass last;  // 0 passes, NaN deviation and spread when none completed
    bool converged = false;
};

template <typename Real>
Made MadeBy(const ExchangeOutcome<Real>& outcome, const LongProblem& problem, int threads) {
    Made made;
    made.passes = outcome.passes;
    if (outcome.passes.empty()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        made.last = {0, nan, nan};
        made.taps.half.assign(static_cast<size_t>(problem.r) + 2, 0.0);
        made.taps.taps.assign(static_cast<size_t>(problem.length), 0.0);
        made.taps.measured = MeasureWeightedError(problem, made.taps.taps);
        return made;
    }
    made.last = outcome.passes.back();
    made.taps = TapsOf(outcome.response, problem, threads);
    made.converged =
        outcome.converged &&
        made.taps.measured.error <= CLongRemezDesigner::kMeasuredErrorMargin * made.last.deviation;
    return made;
}

// The log's contents for the design `made`; taps: the N returned taps.
LongReport ReportOf(const Made& made, bool referenceScaled, bool extendedPrecision,
                    const RemezParameters& parameters, std::span<const BandSpec> bands,
                    std::span<const double> taps, int bitWidth) {
    LongReport report;
    report.passes = made.passes;
    report.referenceScaled = referenceScaled;
    report.extendedPrecision = extendedPrecision;
    report.failed = !made.converged;
    report.passCount = made.last.pass;
    report.deviation = made.last.deviation;
    report.spread = made.last.spread;
    report.measuredError = made.taps.measured.error;
    report.measuredPoints = made.taps.measured.points;
    report.table.parameters = parameters;
    report.table.bands = bands;
    report.table.impulseHalf = made.taps.half;
    report.table.coefficientCount = RemezCoefficientCount(parameters.type, parameters.length);
    report.table.deviation = made.last.deviation;
    report.table.bitWidth = bitWidth;
    report.table.taps = taps;
    return report;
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
    Made made = MadeBy(run.outcome, problem, threads);
    extendedPrecision_ = false;
    if (!made.converged && !made.passes.empty()) {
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
            made = MadeBy(extended, problem, threads);
            extendedPrecision_ = true;
        }
    }
    passes_ = made.last.pass;
    deviation_ = made.last.deviation;
    spread_ = made.last.spread;
    measuredError_ = made.taps.measured.error;
    converged_ = made.converged;
    for (int i = 0; i < n; ++i) {
        taps_[static_cast<size_t>(i)] = QuantizeTap(made.taps.taps[static_cast<size_t>(i)]);
    }
    const std::span<const double> taps(taps_.data(), static_cast<size_t>(n));
    WriteLongReport(log, ReportOf(made, run.referenceScaled, extendedPrecision_, parameters_,
                                  bands_, taps, bitWidth));
    return taps_.data();
}

std::optional<NonConvergence> CLongRemezDesigner::ConvergenceFailure() const {
    if (converged_) {
        return std::nullopt;
    }
    return NonConvergence{"long", passes_, deviation_, spread_};
}

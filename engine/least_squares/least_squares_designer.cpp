/*
 * Turns a band specification into least-squares taps and keeps the figures that describe their
 * quality. The setters store the specification, Validate checks it, and Design depends on that
 * check having passed. Design builds the normal equations, solves them, measures the unquantized
 * result band by band, and then quantizes the taps for the caller. The accessors and
 * ConvergenceFailure read what the last completed solve left in the members.
 */
#include "least_squares/least_squares_designer.h"

#include <algorithm>
#include <span>

#include "least_squares/band_errors.h"
#include "least_squares/conjugate_gradient.h"
#include "least_squares/least_squares_report.h"
#include "least_squares/normal_equations.h"
#include "remez/band_shape.h"

void CLeastSquaresDesigner::SetParameters(int type, int length, int bandCount, int gridDensity) {
    parameters_ = {type, length, bandCount, gridDensity};
}

void CLeastSquaresDesigner::SetBand(int band, double lowerEdge, double upperEdge, double value,
                                    double weight) {
    // Bands are numbered from 1 and stored from 0; a number outside 1..10 is ignored without an
    // error.
    if (band < 1 || band > static_cast<int>(bands_.size())) {
        return;
    }
    bands_[static_cast<size_t>(band - 1)] = {lowerEdge, upperEdge, value, weight};
}

int CLeastSquaresDesigner::Validate(int storeMessage) {
    std::string error = LeastSquaresSpecificationError(parameters_, bands_);
    // Shapes are checked once the basic specification has passed, so the text holds the first
    // failure found.
    if (error.empty()) {
        error = BandShapeError(parameters_.type, parameters_.bandCount, bands_, shapes_);
    }
    if (error.empty()) {
        return 1;
    }
    if (storeMessage != 0) {
        errorText_ = error;
    }
    return 0;
}

double* CLeastSquaresDesigner::Design(DesignLog& log, int bitWidth) {
    const int n = parameters_.length;
    StartDesign(bitWidth, n);
    const NormalEquations equations = MakeNormalEquations(parameters_, bands_, shapes_);
    const LeastSquaresSolution solution = SolveLeastSquares(
        equations, parameters_.type == kBandpass, iterationLimit_, control_, held_);
    // A stopped solve returns no taps, so this must come before anything indexes solution.taps.
    if (solution.stopped) {
        stopped_ = true;
        return taps_.data();
    }
    iterations_ = solution.iterations;
    converged_ = solution.converged;
    // The loop below appends, so figures from an earlier Design have to go first.
    deviations_.clear();
    rmsErrors_.clear();
    // The solve's quadratic form gives the objective to about 1e-9 where it
    // lies well above the rounding of its terms (epsilon x the desired
    // energy); below, its terms cancel to noise (even below 0), and the
    // objective is summed from the measured errors instead (weight x width x
    // RMS^2, to about 1e-8 of itself).
    const std::vector<BandErrorFigures> errors =
        MeasureBandErrors(parameters_, bands_, shapes_, solution.taps);
    double measuredObjective = 0.0;
    for (size_t b = 0; b < errors.size(); ++b) {
        deviations_.push_back(errors[b].deviation);
        rmsErrors_.push_back(errors[b].rms);
        const BandSpec& band = bands_[b];
        // RMS^2 x width recovers the band's integral of the squared error: weight 2, width 0.1 and
        // RMS 0.01 add 2e-5. A band of one point has width 0 and adds nothing.
        measuredObjective +=
            band.weight * (band.upperEdge - band.lowerEdge) * errors[b].rms * errors[b].rms;
    }
    constexpr double kQuadraticFormFloor = 1e-10;
    // With a desired energy of 0.2 the floor is 2e-11: a quadratic form of 1e-9 is kept, while
    // 1e-12 or a negative value gives way to the measured sum.
    objective_ =
        solution.objective > kQuadraticFormFloor * static_cast<double>(equations.desiredEnergy)
            ? solution.objective
            : measuredObjective;
    // Quantizing comes after the measurements, so the deviations, RMS errors and objective
    // describe the unquantized taps.
    for (int i = 0; i < n; ++i) {
        taps_[static_cast<size_t>(i)] = QuantizeTap(solution.taps[static_cast<size_t>(i)]);
    }
    if (!log.Reads()) {
        return taps_.data();
    }

    std::vector<double> half(static_cast<size_t>(RemezCoefficientCount(parameters_.type, n)) + 2,
                             0.0);
    // The report's half response counts from 1, so half[1] holds taps[0] and half[0] stays 0. The
    // second bound keeps the copy within the taps.
    for (size_t j = 1; j < half.size() && j <= solution.taps.size(); ++j) {
        half[j] = solution.taps[j - 1];
    }
    LeastSquaresReport report;
    report.failed = !converged_;
    report.iterations = iterations_;
    report.deviation = LargestDeviation();
    report.table.parameters = parameters_;
    report.table.bands = bands_;
    report.table.impulseHalf = half;
    report.table.coefficientCount = RemezCoefficientCount(parameters_.type, n);
    report.table.bitWidth = bitWidth;
    // The span covers the quantized taps of the filter's length, while impulseHalf carries
    // unquantized values.
    report.table.taps = std::span<const double>(taps_.data(), static_cast<size_t>(n));
    report.table.bandDeviations = deviations_;
    report.table.bandRmsErrors = rmsErrors_;
    WriteLeastSquaresReport(log, report);
    return taps_.data();
}

double CLeastSquaresDesigner::LargestDeviation() const {
    // Gives 0 before any Design has measured a band.
    return deviations_.empty() ? 0.0 : *std::max_element(deviations_.begin(), deviations_.end());
}

std::optional<NonConvergence> CLeastSquaresDesigner::ConvergenceFailure() const {
    if (converged_) {
        return std::nullopt;
    }
    return NonConvergence{"least squares", iterations_, LargestDeviation(), std::nullopt};
}

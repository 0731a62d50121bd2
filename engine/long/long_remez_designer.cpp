/*
 * Drives a whole design, from stored parameters and bands to quantized taps, result figures and
 * the log. Design first tries the requested length; if that misses and its deviation is below the
 * precision floor, it turns to a shorter length whose taps are centred. From then on two objects
 * travel together: design supplies the passes and deviation, made supplies the taps, half and
 * measured error. Validate has to accept the specification before Design runs.
 */
#include "long/long_remez_designer.h"

#include <cmath>
#include <limits>
#include <span>
#include <thread>
#include <vector>

#include "long/long_length_design.h"
#include "long/long_remez_report.h"
#include "long/precision_floor.h"

namespace {

// The log's contents for `design`, whose taps `made` (the N returned taps
// `taps` before quantization) are its own or centred in the N taps.
LongReport ReportOf(const LengthDesign& design, const LengthTaps& made, bool converged,
                    int centredLength, const RemezParameters& parameters,
                    std::span<const BandSpec> bands, std::span<const double> taps, int bitWidth) {
    // When the taps are centred, design describes the shorter length, while made, parameters and
    // the coefficient count describe the full one.
    LongReport report;
    report.passes = design.passes;
    report.referenceScaled = design.referenceScaled;
    report.extendedPrecision = design.extendedPrecision;
    report.centredLength = centredLength;
    report.failed = !converged;
    report.passCount = design.last.pass;
    report.deviation = design.last.deviation;
    report.spread = design.last.spread;
    report.measuredError = made.measured.error;
    report.measuredPoints = made.measured.points;
    report.table.parameters = parameters;
    report.table.bands = bands;
    report.table.impulseHalf = made.half;
    report.table.coefficientCount = RemezCoefficientCount(parameters.type, parameters.length);
    report.table.deviation = design.last.deviation;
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
    // Bands count from 1, so band 1 fills slot 0; a number outside the array is ignored.
    if (band < 1 || band > static_cast<int>(bands_.size())) {
        return;
    }
    bands_[static_cast<size_t>(band - 1)] = {lowerEdge, upperEdge, value, weight};
}

int CLongRemezDesigner::Validate(int storeMessage) {
    std::string error = LongRemezSpecificationError(parameters_, bands_);
    // Shapes are checked only once the bands themselves have passed.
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

double* CLongRemezDesigner::Design(DesignLog& log, int bitWidth) {
    const int n = parameters_.length;
    StartDesign(bitWidth, n);
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    const int threads = threadCount_ > 0
                            ? threadCount_
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int passLimit = PassLimit(kMaxPasses);
    const int scaledPassLimit = PassLimit(kScaledStartPasses);
    const LongRunSettings settings{passLimit, scaledPassLimit, kSpreadTolerance, threads};
    // The scaled limit is the total shown for every reported exchange, even one held to passLimit.
    // By default such an exchange can end at pass 50 of a shown 200.
    const auto report = [this, scaledPassLimit](const ExchangePass& pass) {
        control_.Report(DesignStage::kExchange, pass.pass, scaledPassLimit, pass.spread);
    };
    const LongProblem problem = MakeLongProblem(parameters_, bands_, shapes_);

    LengthDesign design =
        DesignLength(parameters_, bands_, shapes_, n, settings, control_, report, false);
    if (design.stopped) {
        stopped_ = true;
        return taps_.data();
    }
    // Kept apart from design because a shorter design replaces the two with different things: its
    // own record and its taps padded to n.
    LengthTaps made = design.taps;
    bool converged = design.converged;
    int centredLength = 0;
    if (!converged && BelowFloor(design.last.deviation, PrecisionFloor(problem))) {
        // The optimum lies below what the precision holds, so no length beyond
        // the longest one it still holds can do better: that length's taps,
        // centred, are the answer.
        ShorterDesign shorter = LongestUsableShorterDesign(parameters_, bands_, shapes_, problem,
                                                           settings, control_, report);
        if (shorter.stopped) {
            stopped_ = true;
            return taps_.data();
        }
        // With no usable shorter length the full design and its taps stay, and converged remains
        // false.
        if (shorter.length > 0) {
            design = std::move(shorter.design);
            made = std::move(shorter.centred);
            converged = true;
            centredLength = shorter.length;
        }
    }
    // The results are stored only from here on, so a stopped design leaves the figures of the
    // previous one in place.
    passes_ = design.last.pass;
    deviation_ = design.last.deviation;
    spread_ = design.last.spread;
    measuredError_ = made.measured.error;
    extendedPrecision_ = design.extendedPrecision;
    converged_ = converged;
    // made holds n taps in each case: its own design's, zeros after a breakdown, or the centred
    // ones. The measured error above belongs to these values before quantization.
    for (int i = 0; i < n; ++i) {
        taps_[static_cast<size_t>(i)] = QuantizeTap(made.taps[static_cast<size_t>(i)]);
    }
    if (!log.Reads()) {
        return taps_.data();
    }
    const std::span<const double> taps(taps_.data(), static_cast<size_t>(n));
    WriteLongReport(
        log, ReportOf(design, made, converged, centredLength, parameters_, bands_, taps, bitWidth));
    return taps_.data();
}

// converged_ starts out false, so a designer that has not yet completed a design also reports a
// failure.
std::optional<NonConvergence> CLongRemezDesigner::ConvergenceFailure() const {
    if (converged_) {
        return std::nullopt;
    }
    return NonConvergence{"long", passes_, deviation_, spread_};
}

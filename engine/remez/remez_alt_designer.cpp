/*
 * Runs one equiripple design from stored parameters to finished report. Validate and Design each
 * build the grid from the same stored parameters and bands, so the grid that was checked is the
 * one that gets designed. Design hands that grid to the exchange, samples the resulting response
 * into taps_, checks the taps against the reached deviation, quantizes them if asked and writes
 * the report. Trouble along the way goes to the notifier and does not end the design; only a
 * requested stop returns early.
 */
#include "remez/remez_alt_designer.h"

#include <span>

#include "remez/remez_alt_exchange.h"
#include "remez/remez_alt_grid.h"
#include "remez/remez_alt_report.h"
#include "remez/remez_alt_taps.h"
#include "remez/remez_deviation_check.h"

CRemezAltDesigner::CRemezAltDesigner(DesignNotifier& notifier) : notifier_(notifier) {}

void CRemezAltDesigner::SetParameters(int type, int length, int bandCount, int gridDensity) {
    parameters_ = RemezParameters{type, length, bandCount, gridDensity};
}

void CRemezAltDesigner::SetBand(int band, double lowerEdge, double upperEdge, double value,
                                double weight) {
    if (band < 1 || band > static_cast<int>(bands_.size())) {
        return;
    }
    bands_[static_cast<size_t>(band - 1)] = BandSpec{lowerEdge, upperEdge, value, weight};
}

int CRemezAltDesigner::Validate(int storeMessage) {
    // The grid size is passed as a callable because MakeGrid needs parameters that already satisfy
    // the other rules: it divides by the grid density and indexes the bands up to bandCount.
    std::string error = RemezSpecificationError(parameters_, bands_, [this] {
        return static_cast<int>(MakeGrid(parameters_, bands_).frequency.size());
    });
    // Design reads only bands_, never shapes_, so a shaped band let through here would be designed
    // as flat.
    if (error.empty() && AnyShapedBand(shapes_, parameters_.bandCount)) {
        error = kShapeNeedsExchangeMessage;
    }
    if (error.empty()) {
        return 1;
    }
    if (storeMessage != 0) {
        errorText_ = std::move(error);
    }
    return 0;
}

double* CRemezAltDesigner::Design(DesignLog& log, int bitWidth) {
    const int length = parameters_.length;
    const bool symmetric = parameters_.type == kBandpass;
    StartDesign(bitWidth, length);

    // Grid, with the problem rewritten as a cosine series; exchange from evenly
    // spread extremals.
    const RemezAltGrid grid = MakeGrid(parameters_, bands_);
    RemezAltExchange exchange(grid, RemezCoefficientCount(parameters_.type, length));
    const RemezAltExchange::Outcome outcome = exchange.Run(PassLimit(kMaxPasses), control_);
    // Stored before the switch so that a stopped design also replaces the results of the last one.
    deviation_ = exchange.Deviation();
    reachedPassLimit_ = outcome == RemezAltExchange::Outcome::kPassLimit;
    switch (outcome) {
        case RemezAltExchange::Outcome::kStopped:
            stopped_ = true;
            return taps_.data();
        case RemezAltExchange::Outcome::kConverged:
            break;
        case RemezAltExchange::Outcome::kPassLimit:
            notifier_.Notify(kPassLimitMessage);
            break;
        case RemezAltExchange::Outcome::kExtremaLost:
            notifier_.Notify(kExtremaLostMessage);
            break;
        case RemezAltExchange::Outcome::kNotFinite:
            notifier_.Notify(kNotFiniteMessage);
            break;
    }

    // Taps by frequency sampling of the final approximation.
    SampleToTaps(SampleResponse(exchange, symmetric, length), symmetric, length, taps_);
    // Frequency sampling keeps only what a cosine series of r terms can hold. An
    // interpolation that rounding or its guards turned into something else gives
    // taps that miss the deviation the exchange reached; such a design must not
    // read as good.
    const std::span<const double> designed(taps_.data(), static_cast<size_t>(length));
    // Other outcomes have already notified, so a design gives at most one notification.
    if (outcome == RemezAltExchange::Outcome::kConverged &&
        !HoldsDeviation(TapSeries(designed, symmetric, grid.frequency), grid.desired, grid.weight,
                        deviation_)) {
        notifier_.Notify(kDeviationMissedMessage);
    }
    // Quantizing comes after the check above, which would otherwise count truncation as a missed
    // deviation, and before the report, which prints the taps as returned.
    if (bitWidth > 0) {
        for (int i = 0; i < length; ++i) {
            taps_[static_cast<size_t>(i)] = QuantizeTap(taps_[static_cast<size_t>(i)]);
        }
    }

    WriteRemezAltReport(log, parameters_.type, length, bitWidth, taps_.data());
    return taps_.data();
}

std::optional<NonConvergence> CRemezAltDesigner::ConvergenceFailure() const {
    if (!reachedPassLimit_) {
        return std::nullopt;
    }
    // The limit equals the passes made, since the exchange reports kPassLimit only after running
    // them all.
    return NonConvergence{"alternate", PassLimit(kMaxPasses), deviation_, std::nullopt};
}

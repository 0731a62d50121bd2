#include "remez/remez_alt_designer.h"

#include "remez/remez_alt_exchange.h"
#include "remez/remez_alt_grid.h"
#include "remez/remez_alt_report.h"
#include "remez/remez_alt_taps.h"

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
    std::string error = RemezSpecificationError(parameters_, bands_, [this] {
        return static_cast<int>(MakeGrid(parameters_, bands_).frequency.size());
    });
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
    switch (exchange.Run(kMaxPasses)) {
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
    if (bitWidth > 0) {
        for (int i = 0; i < length; ++i) {
            taps_[static_cast<size_t>(i)] = QuantizeTap(taps_[static_cast<size_t>(i)]);
        }
    }

    WriteRemezAltReport(log, parameters_.type, length, bitWidth, taps_.data());
    return taps_.data();
}

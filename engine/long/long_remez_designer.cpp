#include "long/long_remez_designer.h"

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

// Placeholder until the exchange lands: all-zero taps, reported unconverged.
double* CLongRemezDesigner::Design(DesignLog& /*log*/, int bitWidth) {
    StartDesign(bitWidth, parameters_.length);
    converged_ = false;
    return taps_.data();
}

std::optional<NonConvergence> CLongRemezDesigner::ConvergenceFailure() const {
    if (converged_) {
        return std::nullopt;
    }
    return NonConvergence{"long", passes_, deviation_, spread_};
}

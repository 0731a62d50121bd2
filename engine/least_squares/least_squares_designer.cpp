#include "least_squares/least_squares_designer.h"

#include "remez/band_shape.h"

void CLeastSquaresDesigner::SetParameters(int type, int length, int bandCount, int gridDensity) {
    parameters_ = {type, length, bandCount, gridDensity};
}

void CLeastSquaresDesigner::SetBand(int band, double lowerEdge, double upperEdge, double value,
                                    double weight) {
    if (band < 1 || band > static_cast<int>(bands_.size())) {
        return;
    }
    bands_[static_cast<size_t>(band - 1)] = {lowerEdge, upperEdge, value, weight};
}

int CLeastSquaresDesigner::Validate(int storeMessage) {
    std::string error = LongRemezSpecificationError(parameters_, bands_);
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

double* CLeastSquaresDesigner::Design(DesignLog& /*log*/, int bitWidth) {
    // Placeholder until the solver lands: zeros.
    StartDesign(bitWidth, parameters_.length);
    return taps_.data();
}

std::optional<NonConvergence> CLeastSquaresDesigner::ConvergenceFailure() const {
    return std::nullopt;
}

#include "remez/remez_band_response.h"

#include "remez/fir_designer.h"

namespace {

// The threshold has always been the single-precision 0.0001, compared in double.
constexpr double kSlopeThreshold = 0.0001f;

}  // namespace

double DesiredResponse(int type, const BandSpec& band, double frequency) {
    return type == kDifferentiator ? band.value * frequency : band.value;
}

double WeightFunction(int type, const BandSpec& band, double frequency) {
    if (type != kDifferentiator || band.value < kSlopeThreshold) {
        return band.weight;
    }
    return band.weight / frequency;
}

/*
 * Pure functions that give a band's target and error weight at one frequency, and the symmetry
 * factor that links the cosine series to the amplitude response.
 */
#include "remez/remez_band_response.h"

#include <cmath>
#include <numbers>

#include "remez/fir_designer.h"

namespace {

// The threshold has always been the single-precision 0.0001, compared in double.
constexpr double kSlopeThreshold = 0.0001f;

}  // namespace

double DesiredResponse(int type, const BandSpec& band, double frequency) {
    return type == kDifferentiator ? band.value * frequency : band.value;
}

double ShapedDesiredResponse(int type, const BandSpec& band, const BandShape& shape,
                             double frequency) {
    if (type == kDifferentiator || shape.IsFlat()) {
        return DesiredResponse(type, band, frequency);
    }
    return ShapedValue(shape, band, frequency);
}

double WeightFunction(int type, const BandSpec& band, double frequency) {
    // The float threshold widens to just under 0.0001, so a slope of exactly 0.0001 still takes
    // the division. With slope 2 and weight 1, frequency 0.25 gives weight 4.
    if (type != kDifferentiator || band.value < kSlopeThreshold) {
        return band.weight;
    }
    return band.weight / frequency;
}

// Apart from the constant case the factor reaches zero at a band end, so code dividing by it must
// keep off f = 0, f = 0.5 or both.
double CosineSeriesFactor(bool symmetric, int length, double f) {
    constexpr double pi = std::numbers::pi;
    if (length % 2 == 1) {
        return symmetric ? 1.0 : std::sin(2.0 * pi * f);
    }
    return symmetric ? std::cos(pi * f) : std::sin(pi * f);
}

#include "pcm_samples.h"

#include <cmath>

PcmSample PcmSampleOf(double sample, int bits) {
    const double scale = std::ldexp(1.0, bits - 1);
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const double rounded = std::nearbyint(sample * scale);
    if (std::isnan(rounded)) {
        return {0, true};
    }
    if (rounded < -scale) {
        return {static_cast<std::int32_t>(-scale), true};
    }
    if (rounded > scale - 1.0) {
        return {static_cast<std::int32_t>(scale - 1.0), true};
    }
    return {static_cast<std::int32_t>(rounded), false};
}

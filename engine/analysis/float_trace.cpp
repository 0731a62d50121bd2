/*
 * Folds and transforms floating-point taps, then scales the lower half's magnitudes to the units
 * of integer taps.
 */
#include "analysis/float_trace.h"

#include <cmath>
#include <cstddef>

#include "analysis/tap_spectrum.h"
#include "quantization/tap_quantizer.h"

std::vector<double> FloatTraceMagnitude(std::span<const double> taps, int bitWidth, int bins,
                                        DesignNotifier& notifier) {
    const std::size_t points = 2 * static_cast<std::size_t>(bins);
    std::vector<double> re = FoldedModulo(taps, points);
    std::vector<double> im(points, 0.0);
    if (!ForwardTransform(re, im, notifier)) {
        return {};
    }
    // The transform is linear, so scaling its magnitudes here gives the same as scaling every tap
    // beforehand.
    const double scale = TapQuantizer(bitWidth).TapScale();
    std::vector<double> magnitude(static_cast<size_t>(bins));
    for (size_t k = 0; k < magnitude.size(); ++k) {
        magnitude[k] = std::hypot(re[k], im[k]) * scale;
    }
    return magnitude;
}

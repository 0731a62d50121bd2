#include "analysis/float_trace.h"

#include <cmath>

#include "analysis/display_transform.h"
#include "quantization/tap_quantizer.h"

std::vector<double> FloatTraceMagnitude(std::span<const double> taps, int bitWidth, int bins,
                                        DesignNotifier& notifier) {
    const ShownSeries series = ResponseSeries(taps, notifier);
    if (!series.transformed) {
        return {};
    }
    const double scale = TapQuantizer(bitWidth).TapScale();
    std::vector<double> magnitude(static_cast<size_t>(bins));
    for (size_t k = 0; k < magnitude.size(); ++k) {
        magnitude[k] = std::hypot(series.re[k], series.im[k]) * scale;
    }
    return magnitude;
}

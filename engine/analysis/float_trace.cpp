#include "analysis/float_trace.h"

#include <algorithm>
#include <cmath>

#include "analysis/fft.h"
#include "quantization/tap_quantizer.h"

namespace {

constexpr int kTransformSize = 2048;
constexpr int kTransformOrder = 11;

}  // namespace

std::vector<double> FloatTraceMagnitude(std::span<const double> taps, int bitWidth, int bins,
                                        DesignNotifier& notifier) {
    std::vector<double> re(kTransformSize, 0.0);
    std::vector<double> im(kTransformSize, 0.0);
    std::copy_n(taps.begin(), std::min<size_t>(taps.size(), kTransformSize), re.begin());
    CFft fft(notifier);
    if (fft.Transform(re.data(), im.data(), kTransformSize, kTransformOrder, 0) == 0) {
        return {};
    }
    const double scale = TapQuantizer(bitWidth).TapScale();
    std::vector<double> magnitude(static_cast<size_t>(bins));
    for (size_t k = 0; k < magnitude.size(); ++k) {
        magnitude[k] = std::hypot(re[k], im[k]) * scale;
    }
    return magnitude;
}

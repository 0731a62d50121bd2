#include "analysis/tap_spectrum.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "analysis/fft.h"
#include "report/discarding_log.h"

ComplexSeries TapSpectrum(std::span<const double> values, int bins, int transformSize) {
    const auto size = static_cast<std::size_t>(transformSize);
    ComplexSeries spectrum{std::vector<double>(size, 0.0), std::vector<double>(size, 0.0)};
    // exp(-2 pi i n k / N) repeats with period N in n, so values beyond the
    // transform's size fold onto its points without changing a bin.
    for (std::size_t n = 0; n < values.size(); ++n) {
        spectrum.re[n % size] += values[n];
    }
    int order = 0;
    while ((std::size_t{1} << order) < size) {
        ++order;
    }
    SilentNotifier notifier;
    CFft fft(notifier);
    if (fft.Transform(spectrum.re.data(), spectrum.im.data(), transformSize, order, 0) == 0) {
        // No tables, no spectrum: values that are not numbers are left out of
        // every picture.
        std::fill(spectrum.re.begin(), spectrum.re.end(), std::numeric_limits<double>::quiet_NaN());
        std::fill(spectrum.im.begin(), spectrum.im.end(), std::numeric_limits<double>::quiet_NaN());
    }
    spectrum.re.resize(static_cast<std::size_t>(bins));
    spectrum.im.resize(static_cast<std::size_t>(bins));
    return spectrum;
}

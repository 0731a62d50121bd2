/*
 * Turns taps into response bins in three steps: the values are summed into one period, transformed
 * in place, and cut to the bins asked for. A failed transform reaches the caller as NaN bins, not
 * as an error.
 */
#include "analysis/tap_spectrum.h"

#include <algorithm>
#include <limits>

#include "analysis/fft.h"
#include "report/discarding_log.h"

std::vector<double> FoldedModulo(std::span<const double> values, std::size_t size) {
    std::vector<double> folded(size, 0.0);
    for (std::size_t n = 0; n < values.size(); ++n) {
        folded[n % size] += values[n];
    }
    return folded;
}

bool ForwardTransform(std::vector<double>& re, std::vector<double>& im, DesignNotifier& notifier) {
    int order = 0;
    // Finds the exponent of the size: 2048 points give order 11, a single point gives 0.
    while ((std::size_t{1} << order) < re.size()) {
        ++order;
    }
    CFft fft(notifier);
    return fft.Transform(re.data(), im.data(), static_cast<int>(re.size()), order, 0) != 0;
}

ComplexSeries TapSpectrum(std::span<const double> values, int bins, int transformSize) {
    const auto size = static_cast<std::size_t>(transformSize);
    ComplexSeries spectrum{FoldedModulo(values, size), std::vector<double>(size, 0.0)};
    SilentNotifier notifier;
    if (!ForwardTransform(spectrum.re, spectrum.im, notifier)) {
        // No tables, no spectrum: values that are not numbers are left out of
        // every picture.
        std::fill(spectrum.re.begin(), spectrum.re.end(), std::numeric_limits<double>::quiet_NaN());
        std::fill(spectrum.im.begin(), spectrum.im.end(), std::numeric_limits<double>::quiet_NaN());
    }
    // Cut only now, because the transform needs every point; with bins <= transformSize nothing is
    // ever appended.
    spectrum.re.resize(static_cast<std::size_t>(bins));
    spectrum.im.resize(static_cast<std::size_t>(bins));
    return spectrum;
}

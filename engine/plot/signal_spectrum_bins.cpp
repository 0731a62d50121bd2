/*
 * Resamples a decibel spectrum onto the plot's points and turns it into scaled linear magnitude.
 * Each point takes the loudest value in its window, or interpolates when no value falls there.
 */
#include "plot/signal_spectrum_bins.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::vector<double> SignalSpectrumOnBins(std::span<const double> decibels, int bins, int bitWidth) {
    std::vector<double> magnitude(static_cast<std::size_t>(std::max(bins, 0)), 0.0);
    if (decibels.size() < 2 || bins < 1) {
        return magnitude;
    }
    const auto last = static_cast<std::ptrdiff_t>(decibels.size()) - 1;
    // Spectrum values per plot point: value k lies at point k * n / (2 last).
    const double pointsPerValue = static_cast<double>(bins) / static_cast<double>(last);
    const double unit = std::ldexp(1.0, bitWidth);
    for (int i = 0; i < bins; ++i) {
        const double from = (i - 0.5) / pointsPerValue;
        const double to = (i + 0.5) / pointsPerValue;
        // Both ends round up, so a value on the border of two windows goes to the upper point
        // alone. With 9 values and 4 bins, point 1 spans 1 to 3 and takes values 1 and 2.
        const auto first =
            std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::ceil(from)), 0);
        const auto end =
            std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::ceil(to)), last + 1);
        double db = 0.0;
        if (first < end) {
            db = *std::max_element(decibels.begin() + first, decibels.begin() + end);
        } else {
            const double at = i / pointsPerValue;
            // Capped so that below + 1 is still an index into the spectrum.
            const auto below = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(at), last - 1);
            const double fraction = at - static_cast<double>(below);
            db = decibels[static_cast<std::size_t>(below)] * (1.0 - fraction) +
                 decibels[static_cast<std::size_t>(below + 1)] * fraction;
        }
        magnitude[static_cast<std::size_t>(i)] = std::pow(10.0, db / 20.0) * unit;
    }
    return magnitude;
}

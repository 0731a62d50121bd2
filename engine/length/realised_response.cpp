/*
 * Turns taps into a real amplitude response and measures how far it strays from what a band asks.
 * The constructor runs one Fourier transform and stores the amplitudes on an even grid. WorstError
 * scans the stored values and calls At for the band edges, which need not lie on the grid.
 */
#include "length/realised_response.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "window/discrete_fourier_transform.h"

double BandDesire::Desired(double f) const {
    if (relativeSlope) {
        return value * f;
    }
    return shape.IsFlat() ? value : ShapedValue(shape, {lowerEdge, upperEdge, value, 0.0}, f);
}

double BandDesire::Error(double f, double a) const {
    return relativeSlope ? std::abs(a - value * f) / f : std::abs(a - Desired(f));
}

RealisedResponse::RealisedResponse(std::span<const double> taps, bool symmetric)
    : taps_(taps.begin(), taps.end()), symmetric_(symmetric), gridSize_(1) {
    const int n = static_cast<int>(taps_.size());
    // Ten taps need 640 points and get 1024. The zeros padded after the taps sample the same
    // response more finely without changing it.
    while (gridSize_ < 64 * n) {
        gridSize_ *= 2;
    }
    std::vector<std::complex<double>> spectrum(static_cast<size_t>(gridSize_));
    std::copy(taps_.begin(), taps_.end(), spectrum.begin());
    DiscreteFourierTransform(gridSize_).Forward(spectrum);

    // Undo the delay of M samples: H(f) exp(2 pi i f M) is A(f) or i A(f).
    const double middle = (n - 1) / 2.0;
    onGrid_.resize(static_cast<size_t>(gridSize_ / 2 + 1));
    for (int k = 0; k <= gridSize_ / 2; ++k) {
        const double phase = 2.0 * std::numbers::pi * k * middle / gridSize_;
        const std::complex<double> aligned =
            spectrum[static_cast<size_t>(k)] * std::polar(1.0, phase);
        // Once the delay is undone the other part is only rounding noise, so it is dropped.
        onGrid_[static_cast<size_t>(k)] = symmetric_ ? aligned.real() : aligned.imag();
    }
}

double RealisedResponse::At(double f) const {
    const double middle = (static_cast<double>(taps_.size()) - 1.0) / 2.0;
    const double w = 2.0 * std::numbers::pi * f;
    double sum = 0.0;
    for (size_t n = 0; n < taps_.size(); ++n) {
        const double d = static_cast<double>(n) - middle;
        // The minus sign matches the imaginary part kept on the grid; without it edges and grid
        // points would disagree in sign.
        sum += symmetric_ ? taps_[n] * std::cos(w * d) : taps_[n] * std::sin(-w * d);
    }
    return sum;
}

BandError RealisedResponse::WorstError(double lower, double upper, const BandDesire& desire) const {
    BandError worst{0.0, lower};
    const auto consider = [&](double f, double a) {
        // Once a NaN is held, later points are ignored, so its frequency stays the first one
        // found.
        if ((desire.relativeSlope && f <= 0.0) || std::isnan(worst.error)) {
            return;
        }
        // A NaN error must not pass as a small one.
        const double error = desire.Error(f, a);
        if (std::isnan(error) || error > worst.error) {
            worst = {error, f};
        }
    };
    consider(lower, At(lower));
    consider(upper, At(upper));
    // Rounding inward keeps to points inside the band: with 1024 points, 0.1 to 0.2 scans k = 103
    // to 204. A very narrow band may hold none and rests on its edges.
    const int first = static_cast<int>(std::ceil(lower * gridSize_));
    const int last = std::min(static_cast<int>(std::floor(upper * gridSize_)), gridSize_ / 2);
    for (int k = first; k <= last; ++k) {
        consider(static_cast<double>(k) / gridSize_, onGrid_[static_cast<size_t>(k)]);
    }
    return worst;
}

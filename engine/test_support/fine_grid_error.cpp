#include "test_support/fine_grid_error.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "remez/remez_band_response.h"

namespace {

using Complex = std::complex<double>;

// A textbook recursive decimation in time, unlike the designers' iterative one.
void Fft(std::vector<Complex>& a) {
    const size_t n = a.size();
    if (n == 1) {
        return;
    }
    std::vector<Complex> even(n / 2);
    std::vector<Complex> odd(n / 2);
    for (size_t i = 0; i < n / 2; ++i) {
        even[i] = a[2 * i];
        odd[i] = a[2 * i + 1];
    }
    Fft(even);
    Fft(odd);
    for (size_t k = 0; k < n / 2; ++k) {
        const Complex t = std::polar(1.0, -2.0 * std::numbers::pi * k / n) * odd[k];
        a[k] = even[k] + t;
        a[k + n / 2] = even[k] - t;
    }
}

double Amplitude(std::span<const double> taps, bool symmetric, double f) {
    long double sum = 0.0L;
    const long double n = static_cast<long double>(taps.size());
    for (size_t i = 0; i < taps.size(); ++i) {
        const long double angle =
            std::numbers::pi_v<long double> * f * (n - 1 - 2 * static_cast<long double>(i));
        sum += taps[i] * (symmetric ? std::cos(angle) : std::sin(angle));
    }
    return static_cast<double>(sum);
}

}  // namespace

double FineGridWeightedError(const RemezTestSpec& spec, std::span<const double> taps) {
    const RemezParameters& p = spec.parameters;
    const bool symmetric = p.type == kBandpass;
    const size_t n = taps.size();
    size_t size = 1;
    while (size < 32 * n) {
        size *= 2;
    }
    std::vector<Complex> data(size);
    std::copy(taps.begin(), taps.end(), data.begin());
    Fft(data);
    std::vector<double> amplitude(size / 2 + 1);
    for (size_t k = 0; k <= size / 2; ++k) {
        const double angle = std::numbers::pi * static_cast<double>((k * (n - 1)) % (2 * size)) /
                             static_cast<double>(size);
        const Complex aligned = data[k] * std::polar(1.0, angle);
        amplitude[k] = symmetric ? aligned.real() : aligned.imag();
    }
    double worst = 0.0;
    const auto take = [&](const BandSpec& band, double f, double a) {
        const double w = WeightFunction(p.type, band, f);
        if (std::isfinite(w)) {
            worst = std::max(worst, std::abs(a - DesiredResponse(p.type, band, f)) * w);
        }
    };
    for (int b = 0; b < p.bandCount; ++b) {
        const BandSpec& band = spec.bands[static_cast<size_t>(b)];
        if (band.weight == 0.0) {
            continue;
        }
        const size_t first = static_cast<size_t>(std::ceil(band.lowerEdge * size));
        for (size_t k = first; k <= size / 2 && static_cast<double>(k) / size <= band.upperEdge;
             ++k) {
            take(band, static_cast<double>(k) / size, amplitude[k]);
        }
        take(band, band.lowerEdge, Amplitude(taps, symmetric, band.lowerEdge));
        take(band, band.upperEdge, Amplitude(taps, symmetric, band.upperEdge));
    }
    return worst;
}

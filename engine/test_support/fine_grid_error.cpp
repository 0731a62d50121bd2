/*
 * Measures the taps with one zero-padded transform, turns its bins into the real amplitude, and
 * then takes the largest weighted error over the bins inside each weighted band. Band edges seldom
 * fall on a bin, so they are summed directly from the taps and go through the same comparison. The
 * transform here works on power-of-two sizes, which the size loop provides.
 */
#include "test_support/fine_grid_error.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "remez/remez_band_response.h"

namespace {

using Complex = std::complex<double>;

// A textbook iterative decimation in frequency (the designers' transform is
// one in time): natural order in, bit-reversed order out, then reordered.
void Fft(std::vector<Complex>& a) {
    const size_t n = a.size();
    for (size_t half = n / 2; half >= 1; half /= 2) {
        const Complex step = std::polar(1.0, -std::numbers::pi / static_cast<double>(half));
        for (size_t start = 0; start < n; start += 2 * half) {
            Complex w = 1.0;
            for (size_t k = 0; k < half; ++k) {
                const Complex u = a[start + k];
                const Complex v = a[start + k + half];
                a[start + k] = u + v;
                a[start + k + half] = (u - v) * w;
                // Every 64th factor fresh from its angle, so that the
                // recurrence's rounding does not build up.
                w = (k + 1) % 64 == 0
                        ? std::polar(1.0, -std::numbers::pi * static_cast<double>(k + 1) /
                                              static_cast<double>(half))
                        : w * step;
            }
        }
    }
    // j runs through the bit-reversed values of i by adding one from the top bit down, the carry
    // clearing set bits on its way. For n = 8, i = 1, 2, 3 give j = 4, 2, 6. Swapping only when i
    // < j exchanges each pair once; without the test a second swap would undo the first.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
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

double FineGridWeightedError(const RemezTestSpec& spec, std::span<const double> taps,
                             int pointsPerTap) {
    const RemezParameters& p = spec.parameters;
    const bool symmetric = p.type == kBandpass;
    const size_t n = taps.size();
    size_t size = 1;
    // 31 taps at 16 points per tap need 992 points, so the size becomes 1024.
    while (size < 2 * n * static_cast<size_t>(pointsPerTap)) {
        size *= 2;
    }
    std::vector<Complex> data(size);
    std::copy(taps.begin(), taps.end(), data.begin());
    Fft(data);
    std::vector<double> amplitude(size / 2 + 1);
    for (size_t k = 0; k <= size / 2; ++k) {
        // Bin k holds the sum of h(i) exp(-2 pi i k / size) with the imaginary unit in the
        // exponent; turning it by pi k (n - 1) / size centres the phase on the taps, leaving the
        // cosine sum in the real part and the sine sum in the imaginary part. The turn repeats
        // every 2 * size, so the integer remainder changes nothing but keeps the angle small and
        // accurate.
        const double angle = std::numbers::pi * static_cast<double>((k * (n - 1)) % (2 * size)) /
                             static_cast<double>(size);
        const Complex aligned = data[k] * std::polar(1.0, angle);
        amplitude[k] = symmetric ? aligned.real() : aligned.imag();
    }
    double worst = 0.0;
    const auto take = [&](const BandSpec& band, const BandShape& shape, double f, double a) {
        const double w = WeightFunction(p.type, band, f);
        if (std::isfinite(w)) {
            worst =
                std::max(worst, std::abs(a - ShapedDesiredResponse(p.type, band, shape, f)) * w);
        }
    };
    for (int b = 0; b < p.bandCount; ++b) {
        const BandSpec& band = spec.bands[static_cast<size_t>(b)];
        const BandShape& shape = spec.shapes[static_cast<size_t>(b)];
        if (band.weight == 0.0) {
            continue;
        }
        // Rounding up keeps the first bin inside the band: an edge at 0.2 with 1024 points lies at
        // 204.8, so the bins start at 205.
        const size_t first = static_cast<size_t>(std::ceil(band.lowerEdge * size));
        for (size_t k = first; k <= size / 2 && static_cast<double>(k) / size <= band.upperEdge;
             ++k) {
            take(band, shape, static_cast<double>(k) / size, amplitude[k]);
        }
        take(band, shape, band.lowerEdge, Amplitude(taps, symmetric, band.lowerEdge));
        take(band, shape, band.upperEdge, Amplitude(taps, symmetric, band.upperEdge));
    }
    return worst;
}

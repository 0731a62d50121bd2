#include "remez/remez_alt_taps.h"

#include <cmath>
#include <numbers>

#include "remez/remez_band_response.h"

namespace {

constexpr double kPi = std::numbers::pi;

// sum of h(n) F(n), F(n) = cos or sin of theta (M - n), by Clenshaw's recurrence:
// F(n + 1) = 2 cos(theta) F(n) - F(n - 1), so with u(n) = h(n) + 2 cos(theta)
// u(n + 1) - u(n + 2) the sum is u(0) F(0) - u(1) F(-1), two sines or cosines a
// frequency instead of one a tap.
double Amplitude(std::span<const double> taps, bool symmetric, double f) {
    const double theta = 2.0 * kPi * f;
    const double twoCos = 2.0 * std::cos(theta);
    double next = 0.0;
    double afterNext = 0.0;
    for (size_t n = taps.size(); n-- > 1;) {
        const double current = taps[n] + twoCos * next - afterNext;
        afterNext = next;
        next = current;
    }
    const double first = taps[0] + twoCos * next - afterNext;
    const double centre = (static_cast<double>(taps.size()) - 1.0) / 2.0;
    auto wave = [&](double distance) {
        return symmetric ? std::cos(theta * distance) : std::sin(theta * distance);
    };
    return first * wave(centre) - next * wave(centre + 1.0);
}

}  // namespace

std::vector<double> SampleResponse(const RemezAltExchange& exchange, bool symmetric, int length) {
    std::vector<double> samples(static_cast<size_t>(length / 2) + 1);
    for (int i = 0; i <= length / 2; ++i) {
        const double f = static_cast<double>(i) / length;
        samples[static_cast<size_t>(i)] =
            exchange.EvaluateResponse(f) * CosineSeriesFactor(symmetric, length, f);
    }
    return samples;
}

// With M = (N - 1) / 2 and a(k) the samples:
//   symmetric:     N h(n) = a(0) + sum_k 2 a(k) cos(2 pi (n - M) k / N)
//   antisymmetric: N h(n) = sum_k 2 a(k) sin(2 pi (n - M) k / N)
//                           (+ a(N / 2) sin(pi (n - M)) for an even length)
// k running from 1 to (N - 1) / 2; for a symmetric even length the sample at
// 0.5 is zero and drops out.
void SampleToTaps(std::span<const double> a, bool symmetric, int length, std::span<double> taps) {
    const double centre = (length - 1) / 2.0;
    const int terms = (length - 1) / 2;
    const bool even = length % 2 == 0;
    for (int n = 0; n < length; ++n) {
        const double t = n - centre;
        double sum = 0.0;
        if (symmetric) {
            sum = a[0];
            for (int k = 1; k <= terms; ++k) {
                sum += 2.0 * a[static_cast<size_t>(k)] * std::cos(2.0 * kPi * t * k / length);
            }
        } else {
            if (even) {
                sum = a[static_cast<size_t>(length / 2)] * std::sin(kPi * t);
            }
            for (int k = 1; k <= terms; ++k) {
                sum += 2.0 * a[static_cast<size_t>(k)] * std::sin(2.0 * kPi * t * k / length);
            }
            // The series gives the time-reversed filter, the negative of the classic one.
            sum = -sum;
        }
        taps[static_cast<size_t>(n)] = sum / length;
    }
}

std::vector<double> TapSeries(std::span<const double> taps, bool symmetric,
                              std::span<const double> frequencies) {
    const int length = static_cast<int>(taps.size());
    std::vector<double> series(frequencies.size());
    for (size_t i = 0; i < frequencies.size(); ++i) {
        const double f = frequencies[i];
        series[i] = Amplitude(taps, symmetric, f) / CosineSeriesFactor(symmetric, length, f);
    }
    return series;
}

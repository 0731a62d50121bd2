/*
 * Measures how far a design's taps stray from the specification, apart from the exchange that made
 * them. One FFT gives the amplitude on an even grid, and a slower direct sum gives it exactly on
 * the band edges. Both feed one running maximum and point count.
 */
#include "long/measured_error.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "long/long_fft.h"
#include "remez/fir_designer.h"
#include "remez/remez_band_response.h"

namespace {

// A(f) by direct summation, in long double.
double AmplitudeAt(std::span<const double> taps, bool symmetric, double f) {
    const long double pi = std::numbers::pi_v<long double>;
    const long double n = static_cast<long double>(taps.size());
    long double sum = 0.0L;
    for (size_t i = 0; i < taps.size(); ++i) {
        // Twice tap i's distance from the middle: for 3 taps the factors are 2, 0 and -2, so
        // mirrored taps get opposite angles.
        const long double angle = pi * f * (n - 1 - 2 * static_cast<long double>(i));
        sum += taps[i] * (symmetric ? std::cos(angle) : std::sin(angle));
    }
    return static_cast<double>(sum);
}

double BandError(const LongProblem& problem, const LongBand& band, double f, double amplitude) {
    return std::abs(amplitude - ShapedDesiredResponse(problem.type, band.spec, band.shape, f)) *
           WeightFunction(problem.type, band.spec, f);
}

}  // namespace

MeasuredError MeasureWeightedError(const LongProblem& problem, std::span<const double> taps) {
    const bool symmetric = problem.type == kBandpass;
    const size_t n = taps.size();
    const size_t size = PowerOfTwoAtLeast(32 * n);
    const std::vector<std::complex<double>> data =
        RealTransform(std::vector<double>(taps.begin(), taps.end()), size);

    MeasuredError measured;
    const auto take = [&](double error) {
        // Counts evaluations: a band edge that lies on the grid is counted there and again in the
        // edge loop.
        ++measured.points;
        if (std::isnan(error) || error > measured.error) {
            measured.error = error;  // a NaN stays, since nothing compares above it
        }
    };
    for (size_t k = 0; k <= size / 2; ++k) {
        const double f = static_cast<double>(k) / static_cast<double>(size);
        // Bin k is exp(-i pi f (N - 1)) times A(f) (symmetric) or i A(f)
        // (antisymmetric); the angle pi k (N - 1) / L is reduced exactly.
        const size_t turns = (k * (n - 1)) % (2 * size);
        // The phase repeats every 2L steps, so the remainder loses nothing and keeps the angle
        // below 2 pi. With N = 1000, L = 32768 and k = 16384, the product 16,367,616 leaves
        // 49,152, which is 1.5 pi.
        const double angle = std::numbers::pi * static_cast<double>(turns) / size;
        const std::complex<double> aligned = data[k] * std::polar(1.0, angle);
        const double amplitude = symmetric ? aligned.real() : aligned.imag();
        for (const LongBand& band : problem.bands) {
            if (f >= band.lower && f <= band.upper) {
                take(BandError(problem, band, f, amplitude));
            }
        }
    }
    // Edges seldom fall on the grid: with L = 32768 an edge at 0.2 is bin 6553.6, between two
    // points. A band narrower than the grid step may hold no grid point, and is then measured here
    // alone.
    for (const LongBand& band : problem.bands) {
        take(BandError(problem, band, band.lower, AmplitudeAt(taps, symmetric, band.lower)));
        take(BandError(problem, band, band.upper, AmplitudeAt(taps, symmetric, band.upper)));
    }
    return measured;
}

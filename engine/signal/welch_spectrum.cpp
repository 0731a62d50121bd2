#include "signal/welch_spectrum.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>

// Every channel's last segmentLength samples wait in `segments` until the
// segment is full; it is then windowed and transformed, its power added to
// `power`, and its second half becomes the first half of the next one.
struct WelchSpectrum::State {
    std::size_t channels;
    std::size_t length;
    std::vector<double> window;                 // periodic Hann, `length` values
    std::vector<std::vector<double>> segments;  // per channel, `filled` samples
    std::size_t filled = 0;
    std::vector<double> power;  // summed |X[k]|^2, length / 2 + 1
    long long count = 0;        // segments summed, over all channels
    Eigen::FFT<double> fft;
    std::vector<double> windowed;
    std::vector<std::complex<double>> transform;

    // Adds the power of `samples` (`length` values, the rest zero) to `sum`.
    void AddSegment(const std::vector<double>& samples, std::vector<double>& sum) {
        windowed.assign(length, 0.0);
        for (std::size_t n = 0; n < samples.size(); ++n) {
            windowed[n] = samples[n] * window[n];
        }
        fft.fwd(transform, windowed);
        for (std::size_t k = 0; k < sum.size(); ++k) {
            sum[k] += std::norm(transform[k]);
        }
    }
};

WelchSpectrum::WelchSpectrum(int channels, int segmentLength) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.channels = static_cast<std::size_t>(channels);
    s.length = static_cast<std::size_t>(segmentLength);
    s.window.resize(s.length);
    for (std::size_t n = 0; n < s.length; ++n) {
        s.window[n] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) /
                                           static_cast<double>(s.length));
    }
    s.segments.assign(s.channels, std::vector<double>(s.length));
    s.power.assign(s.length / 2 + 1, 0.0);
    // Half-spectrum transforms of real input: the bins above length / 2 are
    // the mirror image and are not needed.
    s.fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
}

WelchSpectrum::~WelchSpectrum() = default;
WelchSpectrum::WelchSpectrum(WelchSpectrum&&) noexcept = default;
WelchSpectrum& WelchSpectrum::operator=(WelchSpectrum&&) noexcept = default;

void WelchSpectrum::Add(std::span<const double> interleaved) {
    State& s = *state_;
    const std::size_t frames = interleaved.size() / s.channels;
    const std::size_t half = s.length / 2;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t now = std::min(frames - done, s.length - s.filled);
        for (std::size_t c = 0; c < s.channels; ++c) {
            for (std::size_t n = 0; n < now; ++n) {
                s.segments[c][s.filled + n] = interleaved[(done + n) * s.channels + c];
            }
        }
        done += now;
        s.filled += now;
        if (s.filled == s.length) {
            for (std::vector<double>& segment : s.segments) {
                s.AddSegment(segment, s.power);
                std::copy(segment.begin() + static_cast<std::ptrdiff_t>(half), segment.end(),
                          segment.begin());
                ++s.count;
            }
            s.filled = half;
        }
    }
}

std::vector<double> WelchSpectrum::Decibels() const {
    State& s = *state_;
    std::vector<double> power = s.power;
    long long count = s.count;
    if (count == 0) {
        // Shorter than one segment: the samples so far, zero-padded.
        for (const std::vector<double>& segment : s.segments) {
            s.AddSegment(
                std::vector<double>(segment.begin(),
                                    segment.begin() + static_cast<std::ptrdiff_t>(s.filled)),
                power);
            ++count;
        }
    }
    // A sine of amplitude 1 at a bin's centre gives |X[k]| = sum(window) / 2.
    double windowSum = 0.0;
    for (double w : s.window) {
        windowSum += w;
    }
    const double fullScale = windowSum * windowSum / 4.0;
    std::vector<double> decibels(power.size());
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double relative = power[k] / static_cast<double>(count) / fullScale;
        decibels[k] = std::max(-300.0, 10.0 * std::log10(relative));
    }
    return decibels;
}

int WelchSegmentLength(int filterLength) {
    int length = 4096;
    while (length < filterLength) {
        length *= 2;
    }
    return length;
}

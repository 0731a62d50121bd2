#pragma once

#include <memory>
#include <span>
#include <vector>

// Welch's averaged periodogram of a signal fed block by block: Hann window,
// 50 % overlap, no detrending, the power of all channels averaged. In dB
// normalised so that a full-scale sine at a bin's centre reads 0 dB.
class WelchSpectrum {
public:
    // segmentLength: a power of two >= 2.
    WelchSpectrum(int channels, int segmentLength);
    ~WelchSpectrum();
    WelchSpectrum(WelchSpectrum&&) noexcept;
    WelchSpectrum& operator=(WelchSpectrum&&) noexcept;
    // Interleaved whole frames.
    void Add(std::span<const double> interleaved);
    // segmentLength / 2 + 1 values, bin k at the normalised frequency
    // k / segmentLength, no lower than -300 dB (a silent bin). A signal
    // shorter than one segment is zero-padded to one.
    std::vector<double> Decibels() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// 4,096, or the filter's length rounded up to a power of two when that is larger.
int WelchSegmentLength(int filterLength);

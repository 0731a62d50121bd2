#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// A causal FIR filter run over interleaved frames block by block, keeping the
// last taps - 1 frames of every channel between blocks: y[n] = sum_j h[j] x[n - j]
// with x of a negative index 0, as many output frames as input frames.
class FirStreamFilter {
public:
    virtual ~FirStreamFilter() = default;
    // `in` and `out` hold the same whole number of frames (and may not overlap).
    virtual void Process(std::span<const double> in, std::span<double> out) = 0;
    // The frames per call at which Process does no work twice: calls of a
    // multiple of it (1 for a filter that has no blocks of its own).
    virtual std::size_t BlockFrames() const { return 1; }
};

// The filter for `taps` over `channels` interleaved channels.
// Floating-point taps (bitWidth 0), or a floating-point input (pcmBits 0): in
// double precision, directly for short filters and by FFT convolution for long
// ones; integer taps are then taken at their value, tap x 2^-bitWidth.
// Integer taps (bitWidth 1 to 32, the taps then integers) with PCM input
// (pcmBits 8 to 32): the exact integer sum the exported HDL computes of the
// integer samples, scaled by 2^-bitWidth and the input's full scale into the
// output and rounded once.
std::unique_ptr<FirStreamFilter> MakeFirStreamFilter(const std::vector<double>& taps, int channels,
                                                     int bitWidth, int pcmBits);

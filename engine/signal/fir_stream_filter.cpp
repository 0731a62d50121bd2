#include "signal/fir_stream_filter.h"

#include <cmath>

#include "signal/direct_fir_filter.h"
#include "signal/fft_fir_filter.h"

namespace {

// Below this many taps the direct sum is faster than the FFT convolution on
// long signals (measured by bench/signal_filter_benchmark.cpp: the two are
// even at 40 taps in blocks of 65,536 stereo frames).
constexpr std::size_t kFftFromTaps = 40;

}  // namespace

std::unique_ptr<FirStreamFilter> MakeFirStreamFilter(const std::vector<double>& taps, int channels,
                                                     int bitWidth, int pcmBits) {
    if (bitWidth > 0 && pcmBits > 0) {
        return MakeIntegerFirFilter(taps, channels, bitWidth, pcmBits);
    }
    // Integer taps stand for tap x 2^-bitWidth (their HDL's binary point);
    // a floating-point input takes them at that value, exactly.
    std::vector<double> values = taps;
    for (double& value : values) {
        value = std::ldexp(value, -bitWidth);
    }
    if (values.size() < kFftFromTaps) {
        return MakeDirectFirFilter(values, channels);
    }
    return MakeFftFirFilter(values, channels);
}

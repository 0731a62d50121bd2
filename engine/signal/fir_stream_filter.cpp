#include "signal/fir_stream_filter.h"

#include "signal/direct_fir_filter.h"
#include "signal/fft_fir_filter.h"

namespace {

// Below this many taps the direct sum is faster than the FFT convolution on
// long signals (measured by bench/signal_filter_benchmark.cpp).
constexpr std::size_t kFftFromTaps = 64;

}  // namespace

std::unique_ptr<FirStreamFilter> MakeFirStreamFilter(const std::vector<double>& taps, int channels,
                                                     int bitWidth, int pcmBits) {
    if (bitWidth > 0 && pcmBits > 0) {
        return MakeIntegerFirFilter(taps, channels, bitWidth, pcmBits);
    }
    if (taps.size() < kFftFromTaps) {
        return MakeDirectFirFilter(taps, channels);
    }
    return MakeFftFirFilter(taps, channels);
}

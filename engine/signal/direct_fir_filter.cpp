#include "signal/direct_fir_filter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Runs the direct sum per channel for a type of sample and accumulator. Each
// channel's line holds the last taps - 1 samples of the blocks before, then
// the current block, so that every output is a dot product of the reversed
// taps with a contiguous stretch of it.
// `Arithmetic` says how a sample is taken in and a sum given out:
//   static Sample In(double x);  static double Out(Accumulator sum);
//   static Accumulator Product(Sample tap, Sample x).
template <class Sample, class Accumulator, class Arithmetic>
class DirectSum final : public FirStreamFilter {
public:
    DirectSum(std::vector<Sample> reversedTaps, int channels, Arithmetic arithmetic)
        : reversed_(std::move(reversedTaps)),
          channels_(static_cast<std::size_t>(channels)),
          arithmetic_(arithmetic),
          lines_(channels_, std::vector<Sample>(reversed_.size() - 1, Sample{})) {}

    void Process(std::span<const double> in, std::span<double> out) override {
        const std::size_t frames = in.size() / channels_;
        const std::size_t history = reversed_.size() - 1;
        for (std::size_t c = 0; c < channels_; ++c) {
            std::vector<Sample>& line = lines_[c];
            line.resize(history + frames);
            for (std::size_t n = 0; n < frames; ++n) {
                line[history + n] = arithmetic_.In(in[n * channels_ + c]);
            }
            for (std::size_t n = 0; n < frames; ++n) {
                out[n * channels_ + c] = arithmetic_.Out(Dot(&line[n]));
            }
            std::copy(line.end() - static_cast<std::ptrdiff_t>(history), line.end(), line.begin());
            line.resize(history);
        }
    }

private:
    // The reversed taps times samples[0 .. taps): four partial sums, so that
    // the floating-point loop is not one long chain of dependent additions.
    Accumulator Dot(const Sample* samples) const {
        const std::size_t length = reversed_.size();
        Accumulator sums[4] = {};
        std::size_t j = 0;
        for (; j + 4 <= length; j += 4) {
            for (std::size_t k = 0; k < 4; ++k) {
                sums[k] += arithmetic_.Product(reversed_[j + k], samples[j + k]);
            }
        }
        for (; j < length; ++j) {
            sums[0] += arithmetic_.Product(reversed_[j], samples[j]);
        }
        return (sums[0] + sums[1]) + (sums[2] + sums[3]);
    }

    std::vector<Sample> reversed_;
    std::size_t channels_;
    Arithmetic arithmetic_;
    std::vector<std::vector<Sample>> lines_;
};

struct FloatArithmetic {
    static double In(double x) { return x; }
    static double Out(double sum) { return sum; }
    static double Product(double tap, double x) { return tap * x; }
};

// Samples are integers times 2^(1 - pcmBits), so scaling by 2^(pcmBits - 1)
// and back by powers of two is exact; only the conversion of the sum rounds.
struct IntegerArithmetic {
    double inScale;
    double outScale;
    std::int64_t In(double x) const { return static_cast<std::int64_t>(std::llround(x * inScale)); }
    double Out(__int128 sum) const { return static_cast<double>(sum) * outScale; }
    static __int128 Product(std::int64_t tap, std::int64_t x) {
        return static_cast<__int128>(tap) * x;
    }
};

template <class Sample>
std::vector<Sample> Reversed(const std::vector<double>& taps) {
    std::vector<Sample> reversed;
    reversed.reserve(taps.size());
    for (auto tap = taps.rbegin(); tap != taps.rend(); ++tap) {
        reversed.push_back(static_cast<Sample>(*tap));
    }
    return reversed;
}

}  // namespace

std::unique_ptr<FirStreamFilter> MakeDirectFirFilter(const std::vector<double>& taps,
                                                     int channels) {
    return std::make_unique<DirectSum<double, double, FloatArithmetic>>(
        Reversed<double>(taps), channels, FloatArithmetic{});
}

std::unique_ptr<FirStreamFilter> MakeIntegerFirFilter(const std::vector<double>& taps, int channels,
                                                      int bitWidth, int pcmBits) {
    const IntegerArithmetic arithmetic{std::ldexp(1.0, pcmBits - 1),
                                       std::ldexp(1.0, -bitWidth - (pcmBits - 1))};
    return std::make_unique<DirectSum<std::int64_t, __int128, IntegerArithmetic>>(
        Reversed<std::int64_t>(taps), channels, arithmetic);
}

#include "signal/fft_fir_filter.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>

namespace {

using Complex = std::complex<double>;

// Longer transforms would save a few operations per sample but leave the
// cache; this many times the taps' power of two keeps blocks near it.
constexpr int kLargestBlock = 4;

// Two real channels travel as the real and imaginary parts of one complex
// signal: the taps are real, so the convolution keeps them apart and one
// complex transform does the work of two real ones. An odd last channel pairs
// with silence.
//
// Every pair's `time` holds the last taps - 1 input frames, then up to
// `step` new ones (zeros after the filled part); whenever frames arrive the
// block is transformed, multiplied by the taps' spectrum and transformed back,
// and the outputs at the new positions are exact because the filter is causal.
// A block is moved on once it is full, so calls of at least `step` frames cost
// one pair of transforms per `step` frames, and calls of a multiple of
// `step` frames no more than that.
class FftFirFilter final : public FirStreamFilter {
public:
    FftFirFilter(const std::vector<double>& taps, int channels)
        : channels_(static_cast<std::size_t>(channels)),
          history_(taps.size() - 1),
          length_(static_cast<std::size_t>(FftFilterLength(static_cast<int>(taps.size())))),
          step_(length_ - history_),
          pairs_((channels_ + 1) / 2, std::vector<Complex>(length_)) {
        std::vector<Complex> padded(length_);
        std::copy(taps.begin(), taps.end(), padded.begin());
        fft_.fwd(spectrum_, padded);
    }

    void Process(std::span<const double> in, std::span<double> out) override {
        const std::size_t frames = in.size() / channels_;
        for (std::size_t done = 0; done < frames;) {
            const std::size_t now = std::min(frames - done, step_ - filled_);
            for (std::size_t p = 0; p < pairs_.size(); ++p) {
                RunPair(p, in.subspan(done * channels_), out.subspan(done * channels_), now);
            }
            done += now;
            filled_ += now;
            if (filled_ == step_) {
                for (std::vector<Complex>& time : pairs_) {
                    std::copy(time.end() - static_cast<std::ptrdiff_t>(history_), time.end(),
                              time.begin());
                    std::fill(time.begin() + static_cast<std::ptrdiff_t>(history_), time.end(),
                              Complex{});
                }
                filled_ = 0;
            }
        }
    }

    std::size_t BlockFrames() const override { return step_; }

private:
    // Adds `frames` frames of pair `p` to its block and writes their outputs.
    void RunPair(std::size_t p, std::span<const double> in, std::span<double> out,
                 std::size_t frames) {
        std::vector<Complex>& time = pairs_[p];
        const std::size_t first = 2 * p;
        const bool second = first + 1 < channels_;
        const std::size_t start = history_ + filled_;
        for (std::size_t n = 0; n < frames; ++n) {
            const double* frame = &in[n * channels_];
            time[start + n] = Complex(frame[first], second ? frame[first + 1] : 0.0);
        }
        fft_.fwd(frequency_, time);
        for (std::size_t k = 0; k < length_; ++k) {
            frequency_[k] *= spectrum_[k];
        }
        fft_.inv(result_, frequency_);
        for (std::size_t n = 0; n < frames; ++n) {
            double* frame = &out[n * channels_];
            frame[first] = result_[start + n].real();
            if (second) {
                frame[first + 1] = result_[start + n].imag();
            }
        }
    }

    std::size_t channels_;
    std::size_t history_;
    std::size_t length_;
    std::size_t step_;
    std::size_t filled_ = 0;
    std::vector<std::vector<Complex>> pairs_;
    std::vector<Complex> spectrum_;
    std::vector<Complex> frequency_;
    std::vector<Complex> result_;
    Eigen::FFT<double> fft_;
};

}  // namespace

int FftFilterLength(int taps) {
    int smallest = 2;  // Eigen's KissFFT needs two points at least
    while (smallest < taps) {
        smallest *= 2;
    }
    int best = smallest;
    double bestCost = 0.0;
    for (int length = smallest; length <= kLargestBlock * smallest; length *= 2) {
        const double cost = length * std::log2(length) / (length - taps + 1);
        if (length == smallest || cost < bestCost) {
            best = length;
            bestCost = cost;
        }
    }
    return best;
}

std::unique_ptr<FirStreamFilter> MakeFftFirFilter(const std::vector<double>& taps, int channels) {
    return std::make_unique<FftFirFilter>(taps, channels);
}

// A signal through a filter: S1 one minute of 48 kHz stereo noise through
// float taps of 4,095 and 16,001 taps by ApplyFilter, from a generated source
// to a sink that keeps nothing (so only the filter, its blocks and the
// spectra-free run are timed); counters: times faster than real time and the
// process's peak resident memory. S2 the direct sum against the FFT
// convolution and the exact integer sum by filter length, for the crossover
// in fir_stream_filter.cpp.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "signal/apply_filter.h"
#include "signal/direct_fir_filter.h"
#include "signal/fft_fir_filter.h"

namespace {

constexpr double kRate = 48000.0;

// `frames` frames of uniform noise in [-0.5, 0.5): one stretch made before
// the timing starts, handed out again and again, so that the timing holds
// the filter and not the random numbers.
class NoiseSource final : public SignalSource {
public:
    NoiseSource(int channels, long long frames) : frames_(frames) {
        format_.channels = channels;
        std::mt19937 random(1);
        std::uniform_real_distribution<double> uniform(-0.5, 0.5);
        noise_.resize(kNoiseFrames * static_cast<std::size_t>(channels));
        for (double& sample : noise_) {
            sample = uniform(random);
        }
    }
    const SignalFormat& Format() const override { return format_; }
    std::optional<long long> FrameCount() const override { return frames_; }
    Result<std::size_t> Read(std::span<double> interleaved) override {
        const std::size_t channels = static_cast<std::size_t>(format_.channels);
        const std::size_t frames = std::min<std::size_t>(
            interleaved.size() / channels, static_cast<std::size_t>(frames_ - position_));
        for (std::size_t i = 0; i < frames * channels; ++i) {
            interleaved[i] = noise_[next_];
            next_ = next_ + 1 == noise_.size() ? 0 : next_ + 1;
        }
        position_ += static_cast<long long>(frames);
        return frames;
    }
    // Starts the signal again, for the next timed run.
    void Rewind() { position_ = 0; }

private:
    // An odd count of frames, so that the blocks of a run do not repeat it in step.
    static constexpr std::size_t kNoiseFrames = 100003;
    SignalFormat format_;
    long long frames_;
    long long position_ = 0;
    std::vector<double> noise_;
    std::size_t next_ = 0;
};

class DiscardingSink final : public SignalSink {
public:
    Result<void> Write(std::span<const double> interleaved) override {
        benchmark::DoNotOptimize(interleaved.data());
        return {};
    }
    Result<void> Finish() override { return {}; }
    long long SaturatedSamples() const override { return 0; }
};

std::vector<double> LowpassLikeTaps(int length) {
    std::vector<double> taps(static_cast<std::size_t>(length));
    std::mt19937 random(2);
    std::uniform_real_distribution<double> uniform(-1e-3, 1e-3);
    for (double& tap : taps) {
        tap = uniform(random);
    }
    return taps;
}

// The process's peak resident memory, VmHWM of /proc/self/status (getrusage's
// maximum would carry over the peak of a parent that ran this program); 0
// where the system has no such file.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// range(0): taps; range(1): seconds of 48 kHz stereo.
void BM_ApplyFilter(benchmark::State& state) {
    const ApplyFilterRequest request{
        LowpassLikeTaps(static_cast<int>(state.range(0))), 0, false, {}};
    const long long frames = static_cast<long long>(state.range(1) * kRate);
    NoiseSource source(2, frames);
    for (auto _ : state) {
        source.Rewind();
        DiscardingSink sink;
        const Result<ApplyFilterOutcome> outcome = ApplyFilter(source, sink, request);
        if (!outcome) {
            state.SkipWithError(outcome.Message().c_str());
        }
    }
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.range(1)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ApplyFilter)
    ->Args({4095, 60})
    ->Args({16001, 60})
    ->Args({16001, 600})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 65,536 frames of stereo in one block, as ApplyFilter hands them; range(0): taps;
// range(1): 0 the direct sum, 1 the FFT convolution, 2 the exact integer sum
// (16-bit taps and samples).
void BM_Crossover(benchmark::State& state) {
    const std::vector<double> taps = LowpassLikeTaps(static_cast<int>(state.range(0)));
    std::vector<double> integerTaps(taps.size());
    for (std::size_t j = 0; j < taps.size(); ++j) {
        integerTaps[j] = std::round(taps[j] * 32768.0 * 1000.0);
    }
    std::vector<double> in(std::size_t{2} * 65536, 0.25);
    std::vector<double> out(in.size());
    for (auto _ : state) {
        const std::unique_ptr<FirStreamFilter> filter =
            state.range(1) == 0   ? MakeDirectFirFilter(taps, 2)
            : state.range(1) == 1 ? MakeFftFirFilter(taps, 2)
                                  : MakeIntegerFirFilter(integerTaps, 2, 16, 16);
        filter->Process(in, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Crossover)
    ->ArgsProduct({{8, 16, 32, 48, 64, 96, 128, 256}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

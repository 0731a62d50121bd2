// Heavy: a signal far larger than memory would allow to hold whole runs
// through a long filter with the resident memory bounded.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "signal/apply_filter.h"

namespace {

// A stereo ramp pattern of `frames` frames, made as it is read.
class PatternSource final : public SignalSource {
public:
    explicit PatternSource(long long frames) : frames_(frames) { format_.channels = 2; }
    const SignalFormat& Format() const override { return format_; }
    std::optional<long long> FrameCount() const override { return frames_; }
    Result<std::size_t> Read(std::span<double> interleaved) override {
        const long long frames = std::min<long long>(static_cast<long long>(interleaved.size() / 2),
                                                     frames_ - position_);
        for (long long n = 0; n < frames; ++n) {
            interleaved[static_cast<std::size_t>(2 * n)] = ((position_ + n) % 101) / 100.0 - 0.5;
            interleaved[static_cast<std::size_t>(2 * n + 1)] = 0.25;
        }
        position_ += frames;
        return static_cast<std::size_t>(frames);
    }

private:
    SignalFormat format_;
    long long frames_;
    long long position_ = 0;
};

// Keeps the last frame, to check the filter is still right at the end.
class LastFrameSink final : public SignalSink {
public:
    Result<void> Write(std::span<const double> interleaved) override {
        last = {interleaved[interleaved.size() - 2], interleaved[interleaved.size() - 1]};
        return {};
    }
    Result<void> Finish() override { return {}; }
    long long SaturatedSamples() const override { return 0; }
    std::vector<double> last;
};

double ResidentMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
        }
    }
    return 0.0;
}

// Twenty minutes of 48 kHz stereo (920 MB as doubles) through 16,001 taps with the
// spectra: the peak resident memory stays near that of a short run.
TEST(LongSignal, RunsInBoundedMemory) {
    const long long frames = 20LL * 60 * 48000;
    const std::vector<double> taps(16001, 1.0 / 16001);
    PatternSource source(frames);
    LastFrameSink sink;
    const Result<ApplyFilterOutcome> outcome = ApplyFilter(source, sink, {taps, 0, true, {}});
    ASSERT_TRUE(outcome) << outcome.Message();
    EXPECT_EQ(outcome->frames, frames);
    EXPECT_LT(ResidentMegabytes("VmHWM:"), 100.0);
    // The constant channel's average over a full filter, far into the signal.
    ASSERT_EQ(sink.last.size(), 2U);
    EXPECT_NEAR(sink.last[1], 0.25, 1e-9);
}

}  // namespace

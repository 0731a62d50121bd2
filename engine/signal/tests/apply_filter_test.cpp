/*
 * Drives ApplyFilter from a source to a sink held entirely in memory, so its output, progress and
 * failures can be checked without files. The source hands out its samples in order and can be told
 * to fail partway. The sink gathers whatever it is given and records whether Finish was called.
 * One test compares a successful run with a single direct-sum pass over the same samples; the
 * other ends runs early and checks that Finish was not reached.
 */
#include "signal/apply_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stop_token>
#include <string>
#include <vector>

#include "signal/direct_fir_filter.h"
#include "signal/welch_spectrum.h"
#include "signal_reference.h"

namespace {

// Interleaved samples from memory; fails at `failAtFrame` when that is set.
class MemorySource final : public SignalSource {
public:
    MemorySource(std::vector<double> samples, int channels, long long failAtFrame = -1)
        : samples_(std::move(samples)), failAt_(failAtFrame) {
        format_.channels = channels;
    }
    const SignalFormat& Format() const override { return format_; }
    std::optional<long long> FrameCount() const override {
        return static_cast<long long>(samples_.size()) / format_.channels;
    }
    Result<std::size_t> Read(std::span<double> interleaved) override {
        const std::size_t channels = static_cast<std::size_t>(format_.channels);
        // Tested only at the start of a read, in frames: a read that begins before failAt_ still
        // succeeds even if it runs past that frame.
        if (failAt_ >= 0 && static_cast<long long>(position_ / channels) >= failAt_) {
            return Failure{"in.csv, line 9: broken"};
        }
        // At the end of the samples this is 0, so the returned frame count is 0, which callers
        // take as the end.
        const std::size_t count = std::min(interleaved.size(), samples_.size() - position_);
        std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(position_), count,
                    interleaved.begin());
        position_ += count;
        return count / channels;
    }

private:
    std::vector<double> samples_;
    long long failAt_;
    SignalFormat format_;
    std::size_t position_ = 0;
};

class MemorySink final : public SignalSink {
public:
    Result<void> Write(std::span<const double> interleaved) override {
        samples.insert(samples.end(), interleaved.begin(), interleaved.end());
        return {};
    }
    Result<void> Finish() override {
        finished = true;
        return {};
    }
    long long SaturatedSamples() const override { return 0; }

    std::vector<double> samples;
    bool finished = false;
};

// Long enough for several of ApplyFilter's blocks, with a filter long enough
// for the FFT convolution: the blocks must join as one run of the filter.
TEST(ApplyFilter, FiltersAcrossBlocksAndReportsProgressToTheEnd) {
    const int channels = 2;
    const std::vector<double> samples = RandomValues(2 * 150'001, 21);
    const std::vector<double> taps = RandomValues(301, 22);
    MemorySource source(samples, channels);
    MemorySink sink;
    std::vector<DesignProgress> reports;
    // The true asks for the spectra that the end of this test examines.
    ApplyFilterRequest request{taps, 0, true, {}};
    request.control = DesignControl(
        std::stop_token{}, [&](const DesignProgress& progress) { reports.push_back(progress); });

    const Result<ApplyFilterOutcome> outcome = ApplyFilter(source, sink, request);
    ASSERT_TRUE(outcome) << outcome.Message();
    EXPECT_TRUE(sink.finished);
    EXPECT_EQ(outcome->frames, 150'001);
    EXPECT_EQ(outcome->channels, 2);

    // One Process call over the whole signal has no block joins, so a history lost between blocks
    // would show as a difference here.
    std::vector<double> expected(samples.size());
    MakeDirectFirFilter(taps, channels)->Process(samples, expected);
    ASSERT_EQ(sink.samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NEAR(sink.samples[i], expected[i], 1e-11) << "sample " << i;
    }

    // Also guards the back() calls below, which need a non-empty vector. The 150,001 frames count
    // as 150 steps, the odd frame adding none.
    ASSERT_GE(reports.size(), 3U);
    EXPECT_EQ(reports.back().stage, DesignStage::kSignalFilter);
    EXPECT_EQ(reports.back().done, 150);
    EXPECT_EQ(reports.back().total, 150);

    ASSERT_TRUE(outcome->spectra);
    // The input spectrum must match exactly, although it is fed here in one Add. A segment of 4096
    // gives 4096 / 2 + 1 = 2049 bins.
    WelchSpectrum input(channels, 4096);
    input.Add(samples);
    EXPECT_EQ(outcome->spectra->segmentLength, 4096);
    EXPECT_EQ(outcome->spectra->inputDb, input.Decibels());
    EXPECT_EQ(outcome->spectra->outputDb.size(), 2049U);
}

// A stop or a failing source ends the run without finishing the sink, so the
// file it would write is never put in place.
TEST(ApplyFilter, StopOrReadFailureLeavesTheSinkUnfinished) {
    const std::vector<double> samples = RandomValues(200'000, 23);
    {
        MemorySource source(samples, 1);
        MemorySink sink;
        std::stop_source stop;
        ApplyFilterRequest request{{0.5, 0.5}, 0, false, {}};
        // The stop is requested from inside the first progress report, so the run is already under
        // way and the sink may hold part of the output, but not all.
        request.control =
            DesignControl(stop.get_token(), [&](const DesignProgress&) { stop.request_stop(); });
        const Result<ApplyFilterOutcome> outcome = ApplyFilter(source, sink, request);
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.Message(), kStoppedMessage);
        EXPECT_FALSE(sink.finished);
        EXPECT_LT(sink.samples.size(), samples.size());
    }
    {
        // Fails halfway through the 200,000 mono frames; the source's message must come out
        // unchanged.
        MemorySource source(samples, 1, 100'000);
        MemorySink sink;
        const Result<ApplyFilterOutcome> outcome = ApplyFilter(source, sink, {{1.0}, 0, false, {}});
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.Message(), "in.csv, line 9: broken");
        EXPECT_FALSE(sink.finished);
    }
}

}  // namespace

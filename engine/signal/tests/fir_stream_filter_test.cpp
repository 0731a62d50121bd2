#include "signal/fir_stream_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "signal/direct_fir_filter.h"
#include "signal/fft_fir_filter.h"
#include "signal_reference.h"

namespace {

// Runs `samples` through `filter` in blocks of the given frame counts, cycled.
std::vector<double> Filtered(FirStreamFilter& filter, const std::vector<double>& samples,
                             int channels, const std::vector<std::size_t>& blocks) {
    std::vector<double> out(samples.size());
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t done = 0, i = 0; done < frames; ++i) {
        const std::size_t now = std::min(blocks[i % blocks.size()], frames - done);
        const std::size_t offset = done * static_cast<std::size_t>(channels);
        const std::size_t size = now * static_cast<std::size_t>(channels);
        filter.Process(std::span(samples).subspan(offset, size),
                       std::span(out).subspan(offset, size));
        done += now;
    }
    return out;
}

struct FloatCase {
    const char* name;
    std::size_t taps;
    int channels;
    std::size_t frames;
    std::vector<std::size_t> blocks;  // frames per Process call, cycled
};

class FloatFilterTest : public testing::TestWithParam<FloatCase> {};

// Both the direct sum and the FFT convolution, for every row, against numpy:
// filters shorter and longer than the input, blocks of one frame, blocks that
// end inside and across the FFT's own blocks, odd channel counts (a channel
// paired with silence).
TEST_P(FloatFilterTest, EqualsNumpysConvolutionCutToTheInput) {
    const FloatCase& row = GetParam();
    const std::vector<double> taps = RandomValues(row.taps, 7);
    const std::vector<double> samples =
        RandomValues(row.frames * static_cast<std::size_t>(row.channels), 11);
    const std::vector<double> reference =
        SignalReference("convolve", "", row.channels, taps, samples);
    ASSERT_EQ(reference.size(), samples.size());

    const std::unique_ptr<FirStreamFilter> filters[] = {
        MakeDirectFirFilter(taps, row.channels), MakeFftFirFilter(taps, row.channels),
        MakeFirStreamFilter(taps, row.channels, 0, 16)};
    for (const std::unique_ptr<FirStreamFilter>& filter : filters) {
        const std::vector<double> out = Filtered(*filter, samples, row.channels, row.blocks);
        double worst = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            worst = std::max(worst, std::abs(out[i] - reference[i]));
        }
        // Sums of up to a few thousand products of magnitude below 1.
        EXPECT_LT(worst, 1e-12 * static_cast<double>(row.taps));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FloatFilterTest,
    testing::Values(
        FloatCase{"one_tap_mono", 1, 1, 50, {50}},
        FloatCase{"short_stereo_frame_by_frame", 7, 2, 300, {1}},
        FloatCase{"crossover_three_channels_odd_blocks", 64, 3, 2000, {17, 300, 1}},
        FloatCase{"longer_than_the_signal", 3000, 2, 1000, {1000}},
        FloatCase{"long_five_channels_across_fft_blocks", 1001, 5, 20000, {4093, 1, 9000, 2500}},
        FloatCase{"eight_channels", 255, 8, 5000, {5000}}),
    [](const testing::TestParamInfo<FloatCase>& info) { return info.param.name; });

struct IntegerCase {
    const char* name;
    int bitWidth;
    int pcmBits;
    int channels;
    std::vector<std::size_t> blocks;
};

class IntegerFilterTest : public testing::TestWithParam<IntegerCase> {};

// Integer taps of the full bit width times PCM samples of every magnitude:
// the sums exceed 2^53 (and 2^64 at 32 bits), so only an exact sum rounded
// once matches Python's integers to the last bit.
TEST_P(IntegerFilterTest, EqualsAnIntegerModelExactly) {
    const IntegerCase& row = GetParam();
    const std::size_t frames = 700;
    std::vector<double> taps = RandomValues(97, 3);
    for (double& tap : taps) {
        tap = std::round(std::ldexp(tap, row.bitWidth - 1));
    }
    std::vector<double> samples = RandomValues(frames * static_cast<std::size_t>(row.channels), 5);
    for (double& sample : samples) {
        // Integers times 2^(1 - pcmBits), the most negative one included.
        sample = std::ldexp(std::floor(std::ldexp(sample, row.pcmBits - 1)), 1 - row.pcmBits);
    }
    samples[0] = -1.0;
    const std::vector<double> reference =
        SignalReference("integer", std::to_string(row.bitWidth) + " " + std::to_string(row.pcmBits),
                        row.channels, taps, samples);

    const std::unique_ptr<FirStreamFilter> filter =
        MakeFirStreamFilter(taps, row.channels, row.bitWidth, row.pcmBits);
    EXPECT_EQ(Filtered(*filter, samples, row.channels, row.blocks), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerFilterTest,
    testing::Values(IntegerCase{"b16_pcm16_stereo", 16, 16, 2, {700}},
                    IntegerCase{"b12_pcm8_mono_small_blocks", 12, 8, 1, {1, 50, 3}},
                    IntegerCase{"b24_pcm24_three_channels", 24, 24, 3, {100}},
                    IntegerCase{"b32_pcm32_sums_above_64_bits", 32, 32, 2, {333}}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return info.param.name; });

// Integer taps over floating-point samples (a CSV or float WAV input) are
// the taps at their binary point, 2^-bitWidth, as over PCM samples: the
// output level does not depend on the input's encoding.
TEST(IntegerTapsOverFloatSamples, AreTakenAtTheirBinaryPoint) {
    const int bitWidth = 12;
    std::vector<double> taps = RandomValues(61, 3);
    std::vector<double> scaled = taps;
    for (std::size_t j = 0; j < taps.size(); ++j) {
        taps[j] = std::round(std::ldexp(taps[j], bitWidth - 1));
        scaled[j] = std::ldexp(taps[j], -bitWidth);
    }
    // 16-bit samples, so that the exact integer path applies to the same values.
    std::vector<double> samples = RandomValues(1000, 5);  // 500 stereo frames
    for (double& sample : samples) {
        sample = std::ldexp(std::floor(std::ldexp(sample, 15)), -15);
    }
    const std::vector<double> overPcm =
        Filtered(*MakeFirStreamFilter(taps, 2, bitWidth, 16), samples, 2, {500});
    const std::vector<double> overFloat =
        Filtered(*MakeFirStreamFilter(taps, 2, bitWidth, 0), samples, 2, {500});
    const std::vector<double> floatTaps =
        Filtered(*MakeFirStreamFilter(scaled, 2, 0, 0), samples, 2, {500});
    EXPECT_EQ(overFloat, floatTaps);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_NEAR(overFloat[i], overPcm[i], 1e-12) << "sample " << i;
    }
}

}  // namespace

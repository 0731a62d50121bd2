#include "signal/welch_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "signal_reference.h"

namespace {

struct WelchCase {
    const char* name;
    int channels;
    int segmentLength;
    std::size_t frames;
    std::size_t block;  // frames per Add
};

class WelchTest : public testing::TestWithParam<WelchCase> {};

// Against scipy.signal.welch with its normalisation converted: whole segments,
// a partial last segment that both drop, blocks that split segments, channels
// averaged.
TEST_P(WelchTest, EqualsScipysWelch) {
    const WelchCase& row = GetParam();
    const std::vector<double> samples =
        RandomValues(row.frames * static_cast<std::size_t>(row.channels), 13);
    const std::vector<double> reference =
        SignalReference("welch", std::to_string(row.segmentLength), row.channels, {0.0}, samples);

    WelchSpectrum spectrum(row.channels, row.segmentLength);
    const std::size_t step = row.block * static_cast<std::size_t>(row.channels);
    for (std::size_t i = 0; i < samples.size(); i += step) {
        spectrum.Add(std::span(samples).subspan(i, std::min(step, samples.size() - i)));
    }
    const std::vector<double> decibels = spectrum.Decibels();
    ASSERT_EQ(decibels.size(), reference.size());
    for (std::size_t k = 0; k < decibels.size(); ++k) {
        EXPECT_NEAR(decibels[k], reference[k], 1e-9) << "bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WelchTest,
    testing::Values(WelchCase{"mono_one_block", 1, 64, 1000, 1000},
                    WelchCase{"stereo_blocks_split_segments", 2, 256, 3000, 37},
                    WelchCase{"exactly_one_segment", 3, 128, 128, 1}),
    [](const testing::TestParamInfo<WelchCase>& info) { return info.param.name; });

// The scale's anchor: a full-scale sine at a bin's centre reads 0 dB there;
// silence reads the floor.
TEST(WelchSpectrum, FullScaleSineAtABinCentreReadsZeroDecibels) {
    const int length = 512;
    std::vector<double> stereo(2 * 4 * length);
    for (std::size_t n = 0; n < stereo.size() / 2; ++n) {
        stereo[2 * n] = std::sin(2.0 * std::numbers::pi * 37.0 * static_cast<double>(n) / length);
    }
    WelchSpectrum spectrum(2, length);
    spectrum.Add(stereo);
    const std::vector<double> decibels = spectrum.Decibels();
    // One channel of two is silent: the average is half the sine's power.
    EXPECT_NEAR(decibels[37], 10.0 * std::log10(0.5), 1e-9);

    WelchSpectrum silence(1, length);
    silence.Add(std::vector<double>(3 * length, 0.0));
    EXPECT_EQ(silence.Decibels()[10], -300.0);
}

// Shorter than one segment: the samples zero-padded to one. scipy shortens the
// segment instead, so the reference is the padded periodogram's bin by hand.
TEST(WelchSpectrum, ShortSignalIsZeroPaddedToOneSegment) {
    const int length = 64;
    const std::vector<double> samples = RandomValues(20, 17);
    WelchSpectrum spectrum(1, length);
    spectrum.Add(samples);
    const std::vector<double> decibels = spectrum.Decibels();
    ASSERT_EQ(decibels.size(), static_cast<std::size_t>(length / 2 + 1));
    const int bin = 5;
    double re = 0.0;
    double im = 0.0;
    double windowSum = 0.0;
    for (int n = 0; n < length; ++n) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / length);
        windowSum += w;
        const double x = n < 20 ? samples[static_cast<std::size_t>(n)] * w : 0.0;
        re += x * std::cos(2.0 * std::numbers::pi * bin * n / length);
        im -= x * std::sin(2.0 * std::numbers::pi * bin * n / length);
    }
    const double expected = 10.0 * std::log10((re * re + im * im) / (windowSum * windowSum / 4.0));
    EXPECT_NEAR(decibels[bin], expected, 1e-9);
}

TEST(WelchSegmentLength, IsTheLargerOf4096AndTheFilterLengthsPowerOfTwo) {
    EXPECT_EQ(WelchSegmentLength(1), 4096);
    EXPECT_EQ(WelchSegmentLength(4096), 4096);
    EXPECT_EQ(WelchSegmentLength(4097), 8192);
    EXPECT_EQ(WelchSegmentLength(16001), 16384);
}

}  // namespace

#include "analysis/display_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "analysis/float_trace.h"
#include "analysis/tap_spectrum.h"
#include "report/discarding_log.h"
#include "test_support/direct_response.h"

namespace {

std::vector<double> RandomTaps(std::size_t count) {
    std::mt19937 random(static_cast<unsigned>(count));
    std::uniform_real_distribution<double> tap(-1.0, 1.0);
    std::vector<double> taps(count);
    for (double& value : taps) {
        value = tap(random);
    }
    return taps;
}

struct LengthCase {
    std::string name;
    std::size_t length;
    std::size_t transformPoints;  // the smallest power of two of 16 points per tap above 512
};

class DisplayTransformTest : public testing::TestWithParam<LengthCase> {};

// Up to 512 taps the display keeps its 2048 points; above, 16 points per tap
// or more, and every shown bin k is the response at k / points.
TEST_P(DisplayTransformTest, ShowsTheExactResponseOnSixteenPointsPerTapAbove512) {
    const LengthCase& c = GetParam();
    const std::vector<double> taps = RandomTaps(c.length);
    SilentNotifier notifier;
    const ShownSeries series = ResponseSeries(taps, notifier);
    ASSERT_TRUE(series.transformed);
    ASSERT_EQ(series.re.size(), c.transformPoints);
    ASSERT_EQ(series.pointCount, static_cast<int>(c.transformPoints / 2));
    EXPECT_EQ(DisplayBinsOf(c.length), series.pointCount);
    // The response's scale is about sqrt(N); rounding stays far below 1e-9 of it.
    const double tolerance = 1e-9 * std::sqrt(static_cast<double>(c.length));
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{777},
                                c.transformPoints / 2 - 1, c.transformPoints / 3}) {
        const std::complex<double> expected =
            DirectResponse(taps, static_cast<double>(k) / static_cast<double>(c.transformPoints));
        EXPECT_NEAR(series.re[k], expected.real(), tolerance) << "bin " << k;
        EXPECT_NEAR(series.im[k], expected.imag(), tolerance) << "bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, DisplayTransformTest,
    testing::Values(LengthCase{"taps_512", 512, 2048}, LengthCase{"taps_513", 513, 16384},
                    LengthCase{"taps_5000", 5000, 131072}, LengthCase{"taps_16001", 16001, 262144},
                    LengthCase{"taps_65536", 65536, 1048576}),
    [](const testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

// Taps beyond the 2048 points of the response table and the float trace count
// too: folded modulo the transform's size, each of the 1024 bins is the
// response of all 5000 taps at k / 2048, not that of their first 2048.
TEST(FoldedTransformTest, KeepsEveryTapOfA5000TapFilter) {
    const std::vector<double> taps = RandomTaps(5000);
    const ComplexSeries spectrum = TapSpectrum(taps, 1024, 2048);
    SilentNotifier notifier;
    constexpr int kBits = 12;
    const std::vector<double> magnitude = FloatTraceMagnitude(taps, kBits, 1024, notifier);
    ASSERT_EQ(spectrum.re.size(), 1024u);
    ASSERT_EQ(magnitude.size(), 1024u);
    for (const int k : {0, 5, 333, 512, 1023}) {
        const std::complex<double> expected = DirectResponse(taps, k / 2048.0);
        EXPECT_NEAR(spectrum.re[static_cast<size_t>(k)], expected.real(), 1e-9) << "bin " << k;
        EXPECT_NEAR(spectrum.im[static_cast<size_t>(k)], expected.imag(), 1e-9) << "bin " << k;
        EXPECT_NEAR(magnitude[static_cast<size_t>(k)], std::abs(expected) * std::ldexp(1.0, kBits),
                    1e-9 * std::ldexp(1.0, kBits))
            << "bin " << k;
    }
}

}  // namespace

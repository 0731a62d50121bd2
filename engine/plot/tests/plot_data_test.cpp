/*
 * Checks how PlotData turns complex points into the values and extents a channel shows. The tests
 * follow one order: SetData, then SetDisplaySettings, then ComputeDisplay, after which the channel
 * is read. Single-point cases cover the display kinds on both scales, and series cover phase
 * unwrapping, which depends on the points before. The remaining tests cover what stays in a buffer
 * when its channel shows nothing, and which points count towards the extents.
 */
#include "plot/plot_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr DisplayKind kAbsolute = DisplayKind::kAbsolute;
constexpr DisplayKind kReal = DisplayKind::kReal;
constexpr DisplayKind kImaginary = DisplayKind::kImaginary;
constexpr DisplayKind kPhase = DisplayKind::kPhase;
constexpr DisplayKind kCorrectedPhase = DisplayKind::kCorrectedPhase;
constexpr DisplayKind kNone = DisplayKind::kNone;
constexpr AxisScale kLinear = AxisScale::kLinear;
constexpr AxisScale kDecibels = AxisScale::kLogarithmic;

// Channel 1 with `kind` and `scale`, channel 2 None, over the whole series.
std::vector<double> Computed(const std::vector<double>& re, const std::vector<double>& im,
                             DisplayKind kind, AxisScale scale) {
    PlotData data;
    data.SetData(re.data(), im.data(), static_cast<int>(re.size()));
    data.SetDisplaySettings({.display1 = kind,
                             .display2 = kNone,
                             .y1Scale = scale,
                             .xMax = static_cast<int>(re.size()) - 1});
    data.ComputeDisplay();
    return data.Channel(1).buffer;
}

struct PointCase {
    const char* name;
    double re;
    double im;
    DisplayKind kind;
    AxisScale scale;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const PointCase& c, std::ostream* out) {
    *out << c.name;
}

class DisplayPointTest : public testing::TestWithParam<PointCase> {};

TEST_P(DisplayPointTest, ComputesTheShownValue) {
    const PointCase& c = GetParam();
    const std::vector<double> b = Computed({c.re}, {c.im}, c.kind, c.scale);
    ASSERT_EQ(b.size(), 1u);
    // The tolerance is absolute for expected values up to 1 and relative above that.
    EXPECT_NEAR(b[0], c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)));
}

// The 1e-12 added before the logarithm matches the computed values and keeps a zero finite: 20 *
// log10(1e-12) is -240 dB.
const double kDb5 = 20.0 * std::log10(5.0 + 1e-12);
const double kAtan43 = std::atan2(4.0, 3.0);

INSTANTIATE_TEST_SUITE_P(
    SinglePoint, DisplayPointTest,
    testing::Values(
        PointCase{"absolute of 3+4i is 5", 3, 4, kAbsolute, kLinear, 5.0},
        PointCase{"absolute of 3+4i in dB", 3, 4, kAbsolute, kDecibels, kDb5},
        PointCase{"real part as it is", -3, 4, kReal, kLinear, -3.0},
        PointCase{"real part in dB of its magnitude", -3, 4, kReal, kDecibels,
                  20.0 * std::log10(3.0 + 1e-12)},
        PointCase{"imaginary part as it is", 3, -4, kImaginary, kLinear, -4.0},
        PointCase{"imaginary part in dB", 3, -4, kImaginary, kDecibels,
                  20.0 * std::log10(4.0 + 1e-12)},
        PointCase{"phase of 3+4i", 3, 4, kPhase, kLinear, kAtan43},
        PointCase{"phase in dB of its magnitude", -3, -4, kPhase, kDecibels,
                  20.0 * std::log10(std::fabs(std::atan2(-4.0, -3.0)) + 1e-12)},
        PointCase{"phase of -1 falls back to 0, not pi", -1, 0, kPhase, kLinear, 0.0},
        PointCase{"phase of -1 in dB stores 1e-12 itself", -1, 0, kPhase, kDecibels, 1e-12},
        PointCase{"corrected phase of -1 in dB converts the fallback", -1, 0, kCorrectedPhase,
                  kDecibels, 20.0 * std::log10(2e-12)},
        PointCase{"absolute of zero in dB is -240", 0, 0, kAbsolute, kDecibels, -240.0}),
    [](const testing::TestParamInfo<PointCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "phase of 3+4i" becomes
        // "phase_of_3_4i". Names must still differ after the replacement.
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// Points at angle `phase` (radians, within -pi .. pi) on the unit circle.
std::vector<double> Unwrapped(const std::vector<double>& phases, AxisScale scale) {
    std::vector<double> re;
    std::vector<double> im;
    for (const double phase : phases) {
        re.push_back(std::cos(phase));
        im.push_back(std::sin(phase));
    }
    return Computed(re, im, kCorrectedPhase, scale);
}

TEST(ComputeDisplayTest, UnwrapsJumpsAboveFiveRadiansByTheFixedStep) {
    // From 3.0 to -3.0 the angle falls by 6, more than 5, so the step is added and the second
    // point becomes about 3.283.
    const std::vector<double> up = Unwrapped({3.0, -3.0}, kLinear);
    EXPECT_NEAR(up[0], 3.0, 1e-12);
    EXPECT_NEAR(up[1], -3.0 + 6.28318530718, 1e-12);
    const std::vector<double> small = Unwrapped({3.0, 0.5}, kLinear);  // difference 2.5: no jump
    EXPECT_NEAR(small[1], 0.5, 1e-12);
    // A falling wrap, then a rising one: the offset carries to every later point.
    const std::vector<double> chain = Unwrapped({-3.0, 3.0, 2.5, -3.1}, kLinear);
    EXPECT_NEAR(chain[1], 3.0 - 6.28318530718, 1e-12);
    EXPECT_NEAR(chain[2], 2.5 - 6.28318530718, 1e-12);
    // The raw angle falls by 5.6 from 2.5 to -3.1, so a step is added back; it cancels the one
    // subtracted at the second point.
    EXPECT_NEAR(chain[3], -3.1, 1e-12);
    // Unwrapping comes before the conversion: the second point is the level of 3.283, about 10.33
    // dB, not that of 3.0.
    const std::vector<double> decibels = Unwrapped({3.0, -3.0}, kDecibels);
    EXPECT_NEAR(decibels[1], 20.0 * std::log10(3.28318530718 + 1e-12), 1e-9);
}

TEST(ComputeDisplayTest, NoneLeavesItsBufferAsItWas) {
    const std::vector<double> re = {1.0, 2.0};
    const std::vector<double> im = {0.5, 0.5};
    PlotData data;
    data.SetData(re.data(), im.data(), 2);
    data.SetDisplaySettings(
        {.display1 = kNone, .display2 = kAbsolute, .y1Scale = kLinear, .xMax = 1});
    data.ComputeDisplay();
    // Nothing has been computed for channel 1 yet, so its buffer still holds zeros, one per point.
    EXPECT_EQ(data.Channel(1).buffer, std::vector<double>({0.0, 0.0}));
    data.SetDisplaySettings({.display1 = kReal, .display2 = kNone, .y1Scale = kLinear, .xMax = 1});
    data.ComputeDisplay();
    // The same object is used again on purpose: channel 2 is now None and must keep the magnitudes
    // of the first computation.
    EXPECT_EQ(data.Channel(2).buffer,
              std::vector<double>({std::hypot(1.0, 0.5), std::hypot(2.0, 0.5)}));
}

// Real values 100 + i, except b[0] = 1000 and b[20] = 5000.
struct ExtentCase {
    const char* name;
    int xMin;
    int xMax;
    double expectedMin;
    double expectedMax;
};

TEST(ComputeDisplayTest, ExtentsTakeFirstPointAndRangeWithoutXMax) {
    std::vector<double> re(40);
    for (int i = 0; i < 40; ++i) {
        re[i] = 100.0 + i;
    }
    re[0] = 1000.0;
    re[20] = 5000.0;
    const std::vector<double> im(40, 0.0);
    // The first point counts in every row, even outside the range, and xMax itself is left out.
    // For 10..20 the minimum is b[10] = 110 and the maximum b[0] = 1000; raising xMax to 21 brings
    // in b[20] = 5000. In the widest range the minimum is b[1] = 101, since b[0] was raised to
    // 1000.
    const ExtentCase cases[] = {
        {"part's range 10..20: b[0] in, b[20] out", 10, 20, 110.0, 1000.0},
        {"range reaching b[20]", 10, 21, 110.0, 5000.0},
        {"xMax = N after an index reset reads nothing beyond", 30, 40, 130.0, 1000.0},
        {"ranges outside the data read nothing outside", -50, 1 << 30, 101.0, 5000.0},
        {"crossed range: b[0] alone", 30, 10, 1000.0, 1000.0},
    };
    for (const ExtentCase& c : cases) {
        // A fresh object per case keeps extents from one range out of the next.
        PlotData data;
        data.SetData(re.data(), im.data(), 40);
        data.SetDisplaySettings({.display1 = kReal,
                                 .display2 = kReal,
                                 .y1Scale = kLinear,
                                 .xMin = c.xMin,
                                 .xMax = c.xMax});
        data.ComputeDisplay();
        // Exact comparison works because the real parts are small whole numbers shown unchanged on
        // the linear scale.
        EXPECT_EQ(data.Channel(1).extentMin, c.expectedMin) << c.name;
        EXPECT_EQ(data.Channel(1).extentMax, c.expectedMax) << c.name;
        EXPECT_EQ(data.Channel(2).extentMax, c.expectedMax) << c.name;
    }
}

}  // namespace

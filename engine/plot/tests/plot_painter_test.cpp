/*
 * Paints short real series onto a recording canvas and compares the recorded lines, texts and
 * fonts with pixel positions worked out by hand from the window size. Painted does the whole run
 * in its constructor: series, settings, computed display, then one paint, so a test only reads
 * what is left in the canvas and in the plot data. Layout, clamping, index labels and crossed
 * limits have tests of their own. A parameterised test then feeds in limits and points that are
 * NaN, infinite or overflowing and asks only for bounded coordinates.
 */
#include "plot/plot_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plot/recording_canvas.h"

namespace {

using Line = RecordingCanvas::RecordedLine;

constexpr DisplayKind kAbsolute = DisplayKind::kAbsolute;
constexpr DisplayKind kReal = DisplayKind::kReal;
constexpr DisplayKind kNone = DisplayKind::kNone;
constexpr GlobalMode kFrequency = GlobalMode::kFrequencyDomain;
constexpr GlobalMode kTime = GlobalMode::kTimeDomain;
constexpr GlobalMode kUndefined = GlobalMode::kUndefined;
constexpr AxisScale kLogarithmic = AxisScale::kLogarithmic;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The settings a test changes; both channels show the real part, linearly.
struct Settings {
    GlobalMode mode = kUndefined;
    double fs = 0.5;
    DisplayKind kind1 = kReal;
    DisplayKind kind2 = kReal;
    AxisScale xScale = AxisScale::kLinear;
    int xMin = 0;
    int xMax = 0;
    // A channel whose two limits are both 0 gets an automatic range taken from its points, as the
    // narrow-range test expects.
    double y1Min = 0.0, y1Max = 0.0, y2Min = 0.0, y2Max = 0.0;
};

// A plot of the real series `values` painted once at W x H (client of the same size).
struct Painted {
    // Must stay declared before im: members are initialised in declaration order, and im takes its
    // length from re because the constructor argument has already been moved from.
    std::vector<double> re;
    std::vector<double> im;
    PlotData data;
    RecordingCanvas canvas;

    Painted(std::vector<double> values, const Settings& s, int width, int height)
        : re(std::move(values)), im(re.size(), 0.0) {
        // Both vectors are members next to data, so the pointers handed over here stay valid as
        // long as the plot data itself.
        data.SetData(re.data(), im.data(), static_cast<int>(re.size()));
        data.SetDisplaySettings({.globalMode = s.mode,
                                 .samplingFrequency = s.fs,
                                 .display1 = s.kind1,
                                 .display2 = s.kind2,
                                 .xScale = s.xScale,
                                 .y1Scale = AxisScale::kLinear,
                                 .y2Scale = AxisScale::kLinear,
                                 .xMin = s.xMin,
                                 .xMax = s.xMax,
                                 .y1Min = s.y1Min,
                                 .y1Max = s.y1Max,
                                 .y2Min = s.y2Min,
                                 .y2Max = s.y2Max});
        data.ComputeDisplay();
        PaintPlot(data, canvas, {width, height, width, height});
    }

    bool HasLine(const Line& line) const {
        const auto& lines = canvas.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Keeps the painting order. The index labels come last, so a test can find the middle one of
    // nine by counting five from the end.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& text : canvas.Texts()) {
            labels.push_back(text.text);
        }
        return labels;
    }
};

std::vector<double> Ramp(int n, double from, double to) {
    std::vector<double> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Both ends are included: 10 values from 0 to 1 are 1/9 apart. The divisor is at least 1,
        // so a single value gives `from` instead of 0 / 0.
        values[i] = from + (to - from) * i / std::max(n - 1, 1);
    }
    return values;
}

TEST(PlotPainterTest, DrawsNothingBelowTheSmallestSizeOrWithoutChannels) {
    const Settings both{.xMax = 9};
    // Each size is one pixel short in one direction and ample in the other, so both minimums are
    // checked separately.
    EXPECT_TRUE(Painted(Ramp(10, 0, 1), both, 99, 400).canvas.Lines().empty());
    EXPECT_TRUE(Painted(Ramp(10, 0, 1), both, 400, 149).canvas.Lines().empty());
    Settings none = both;
    none.kind1 = none.kind2 = kNone;
    EXPECT_TRUE(Painted(Ramp(10, 0, 1), none, 800, 600).canvas.Lines().empty());
    // The smallest size: L = 12, Hp = 110, T = 6, one panel from 6 to 104.
    Settings one = both;
    one.kind2 = kNone;
    const Painted smallest(Ramp(10, 0, 1), one, 100, 150);
    ASSERT_FALSE(smallest.canvas.Lines().empty());
    // A single panel leaves T free above and below: 110 - 2 * 6 = 98 pixels, from 6 to 104.
    EXPECT_EQ(smallest.canvas.Lines().front(), (Line{12, 6, 12, 104}));
}

TEST(PlotPainterTest, LaysOutAnEightHundredPixelWindow) {
    const Painted plot(Ramp(100, -1, 1), {.xMax = 99}, 800, 600);
    // L = 70 (capped), Wp = 660; Hp = 560, T = 20; two panels 20..260 and 300..540.
    EXPECT_EQ(plot.canvas.Lines()[0], (Line{70, 20, 70, 260}));
    EXPECT_TRUE(plot.HasLine({70, 300, 70, 540}));
    EXPECT_TRUE(plot.HasLine({730, 260, 730, 20}));  // last index grid line at L + Wp
    ASSERT_EQ(plot.canvas.FontsSet().size(), 2u);
    EXPECT_EQ(plot.canvas.FontsSet()[0], (PlotFont{"Times New Roman", 8, 7}));
    EXPECT_EQ(plot.canvas.FontsSet()[1], PlotFont{});  // the canvas's own font again
    int valueLabels = 0;
    for (const auto& text : plot.canvas.Texts()) {
        // Value labels start at x = 3 and index labels further right, so the x position alone
        // tells the two kinds apart.
        valueLabels += text.x == 3;
    }
    // n = 240 / 12 = 20 steps per panel: 21 labels each, plus nine index labels
    // whose first lies left of the panel (70 - 3 = 67).
    EXPECT_EQ(valueLabels, 42);
    EXPECT_EQ(plot.canvas.Texts().size(), 42u + 9u);
    EXPECT_EQ(plot.canvas.Texts()[42].y, 260 + 8 - 3);  // in the gap below panel 1
}

TEST(PlotPainterTest, ClampsToUserLimitsMeasuredFromTheZeroLine) {
    // One panel 100 pixels high: H = 154 gives Hp = 114, T = 7, panel 7..107.
    Settings s{.kind2 = kNone, .xMax = 2, .y1Min = -80, .y1Max = 20};
    // Indices 0 to 2 share 660 pixels, so the three points lie 330 apart, at x = 70, 400 and 730.
    const Painted plot({30.0, 0.0, -100.0}, s, 800, 154);
    EXPECT_TRUE(plot.HasLine({70, 27, 730, 27}));    // zero line 20 below the top: sc = 1
    EXPECT_TRUE(plot.HasLine({70, 7, 70, 7}));       // 30 drawn as 20, the first segment empty
    EXPECT_TRUE(plot.HasLine({70, 7, 400, 27}));     // to 0 on the zero line
    EXPECT_TRUE(plot.HasLine({400, 27, 730, 107}));  // -100 drawn as -80
}

TEST(PlotPainterTest, WidensNarrowAutomaticRangesAndKeepsThem) {
    // xMax = N: the extents take in the last point.
    Settings s{.kind2 = kNone, .xMax = 10};
    Painted narrow(Ramp(10, 0.95, 1.05), s, 800, 600);
    // The limits in the settings are 0, so the range in use is read back from the channel. The
    // data spans 0.1 and gains another 0.1 at each end.
    EXPECT_NEAR(narrow.data.Channel(1).yMin, 0.85, 1e-12);
    EXPECT_NEAR(narrow.data.Channel(1).yMax, 1.15, 1e-12);
    // Data from -60 to 0: the range as found, the zero line on the panel's top edge.
    Painted negative(Ramp(10, -60, 0), s, 800, 600);
    EXPECT_EQ(negative.data.Channel(1).yMin, -60.0);
    EXPECT_EQ(negative.data.Channel(1).yMax, 0.0);
    EXPECT_EQ(negative.canvas.Lines()[1], (Line{70, 20, 730, 20}));
}

TEST(PlotPainterTest, EqualIndexLimitsShowAllPointsAndOneBeyond) {
    Settings s{.mode = kFrequency, .kind2 = kNone, .xMin = 5, .xMax = 5, .y1Min = -1, .y1Max = 1};
    const Painted plot(std::vector<double>(1024, 0.5), s, 800, 600);
    EXPECT_EQ(plot.data.XMin(), 0);
    EXPECT_EQ(plot.data.XMax(), 1024);
    // Panel 20..540, zero line at 280, 0.5 at 280 - 130 = 150; index 1024 at x = 730.
    EXPECT_TRUE(plot.HasLine({729, 150, 730, 280}));
    // Index 512 at x = 400 reads 512 / 1024 * 0.5.
    EXPECT_EQ(plot.Labels()[plot.Labels().size() - 5], "    0.25");
}

TEST(PlotPainterTest, LabelsIndicesByGlobalMode) {
    // 0..200 over 660 pixels: the middle grid line is index 100.
    const struct {
        GlobalMode mode;
        const char* middle;
    } cases[] = {{kTime, "  200.00"}, {kFrequency, "    0.25"}, {kUndefined, "  100.00"}};
    for (const auto& c : cases) {
        Settings s{.mode = c.mode, .fs = 0.5, .kind2 = kNone, .xMax = 200};
        const Painted plot(Ramp(200, 0, 1), s, 800, 600);
        const std::vector<std::string> labels = plot.Labels();
        // With fs = 0.5, index 100 reads 100 / 0.5 = 200 as a time and 100 / 200 * 0.5 = 0.25 as a
        // frequency; the undefined mode shows the index itself.
        EXPECT_EQ(labels[labels.size() - 5], c.middle) << "mode " << static_cast<int>(c.mode);
    }
}

TEST(PlotPainterTest, ShowsOnlyDisplayTwoInOnePanel) {
    Settings s{.kind1 = kNone, .kind2 = kAbsolute, .xMax = 9};
    const Painted plot(Ramp(10, 0, 1), s, 800, 600);
    EXPECT_EQ(plot.canvas.Lines()[0], (Line{70, 20, 70, 540}));
    EXPECT_EQ(plot.canvas.Texts().back().y, 540 + 8 - 3);
}

TEST(PlotPainterTest, StopsAtAChannelWithCrossedLimits) {
    Settings s{.xMax = 9, .y1Min = -1, .y1Max = 1, .y2Min = 5, .y2Max = 1};
    const Painted plot(Ramp(10, 0, 1), s, 800, 600);
    // Channel 2 runs from 5 down to 1, which ends the painting for both channels: channel 1 has
    // valid limits, yet gets neither trace nor labels.
    EXPECT_EQ(plot.canvas.Lines().size(), 2u);  // channel 1's axis and zero line
    EXPECT_TRUE(plot.canvas.Texts().empty());
}

// Settings without a settled picture, and data that is not finite: each must
// paint without failing and keep every coordinate near the canvas.
struct DegenerateCase {
    const char* name;
    std::vector<double> values;
    Settings settings;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DegenerateCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const DegenerateCase& c, std::ostream* out) {
    *out << c.name;
}

class DegeneratePlotTest : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegeneratePlotTest, PaintsWithinBounds) {
    const Painted plot(GetParam().values, GetParam().settings, 800, 600);
    // Deliberately loose, and the same for x and y: 3200 lets a line leave the 800 x 600 canvas
    // but not run far away from it.
    const int limit = 4 * 800;
    for (const Line& line : plot.canvas.Lines()) {
        for (const int coordinate : {line.x1, line.y1, line.x2, line.y2}) {
            EXPECT_LE(std::abs(coordinate), limit);
        }
    }
    // Without this a plot that drew nothing would pass, since the loop above would have no line to
    // check.
    EXPECT_FALSE(plot.canvas.Lines().empty());
}

std::vector<double> WithNaN() {
    std::vector<double> values = Ramp(64, -1, 1);
    // The first value matters most: a search for the extremes that starts from it would never move
    // on, because comparisons with NaN are false.
    values[0] = values[17] = kNaN;
    return values;
}

// Several cases aim at one arithmetic trap. Equal limits make the span 0, and a height divided by
// 0 is infinite. The span from -1e308 to 1e308 is 2e308, more than a double holds. From INT_MIN to
// INT_MAX the difference does not fit an int. Time labels divide by the sampling frequency, here
// 0. Fields left out keep their defaults, so both channels are painted in each case.
INSTANTIATE_TEST_SUITE_P(
    Edges, DegeneratePlotTest,
    testing::Values(
        DegenerateCase{
            "equal huge limits give an infinite scale",
            Ramp(64, -1, 1),
            {.xMax = 63, .y1Min = 1e300, .y1Max = 1e300, .y2Min = -1e300, .y2Max = -1e300}},
        DegenerateCase{
            "limits beyond the largest double",
            Ramp(64, -1, 1),
            {.xMax = 63, .y1Min = -kInf, .y1Max = kInf, .y2Min = -1e308, .y2Max = 1e308}},
        DegenerateCase{"NaN limits", Ramp(64, -1, 1), {.xMax = 63, .y1Min = kNaN, .y1Max = kNaN}},
        DegenerateCase{"logarithmic axis over one index",
                       Ramp(64, -1, 1),
                       {.xScale = kLogarithmic, .xMin = 3, .xMax = 4}},
        DegenerateCase{"logarithmic axis crossed",
                       Ramp(64, -1, 1),
                       {.xScale = kLogarithmic, .xMin = 9, .xMax = 2}},
        DegenerateCase{"NaN points, first one included", WithNaN(), {.xMax = 63}},
        DegenerateCase{
            "NaN points on a logarithmic axis", WithNaN(), {.xScale = kLogarithmic, .xMax = 63}},
        DegenerateCase{"infinite points", {kInf, -kInf, 1.0, kInf}, {.xMax = 3}},
        DegenerateCase{"index range of the whole integer line",
                       Ramp(64, -1, 1),
                       {.mode = kFrequency, .xMin = INT_MIN, .xMax = INT_MAX}},
        DegenerateCase{"index range of the whole line on a log axis",
                       Ramp(64, -1, 1),
                       {.xScale = kLogarithmic, .xMin = INT_MIN, .xMax = INT_MAX}},
        DegenerateCase{"time labels with zero sampling frequency",
                       Ramp(64, -1, 1),
                       {.mode = kTime, .fs = 0.0, .xMax = 63}}),
    [](const testing::TestParamInfo<DegenerateCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // GoogleTest accepts only letters, digits and underscores here, so "NaN limits"
            // becomes NaN_limits. Names must still differ after this replacement. The cast is
            // needed because isalnum is undefined for negative values other than EOF.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

}  // namespace

/*
 * Checks the way from mouse positions to new display settings, and from a mouse position to the
 * point or zero under it. The rectangle and point tests share a response painted at a fixed size,
 * so that pixels can be converted by hand; the wheel, point-pair and zoom-out tests need only
 * settings and a point count. Zooming returns new settings and leaves the old ones alone, so the
 * tests compare the result with the settings expected.
 */
#include "plot/plot_zoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plot/recording_canvas.h"
#include "plot/zeros_painter.h"

namespace {

// The design dialogs' response as painted at 800 x 600: 1024 points, magnitude
// in dB on panel 1 with limits -100 .. 0, phase on panel 2 with -4 .. 4. By the
// painter's layout (margin L = 70, plot width 660, panels 20 .. 260 and
// 300 .. 540), panel 1 has 2.4 pixels per dB from 0 dB at y = 20, panel 2
// 30 pixels per radian from 0 at y = 420, and column x shows index
// (x - 70) * 1023 / 660.
struct PaintedResponse {
    std::vector<double> re = std::vector<double>(1024, 0.5);
    std::vector<double> im = std::vector<double>(1024, 0.0);
    // Kept as a member because the zoom starts from the same settings that were painted.
    DisplaySettings settings{
        .xMin = 0, .xMax = 1023, .y1Min = -100.0, .y1Max = 0.0, .y2Min = -4.0, .y2Max = 4.0};
    PlotGeometry geometry{800, 600, 800, 600};
    PlotData data;

    PaintedResponse() {
        data.SetData(re.data(), im.data(), 1024);
        data.SetDisplaySettings(settings);
        data.ComputeDisplay();
        // Only a target for the painter, dropped at the end of the constructor. The tests go on
        // with the plot data as it stands after painting.
        RecordingCanvas canvas;
        PaintPlot(data, canvas, geometry);
    }
};

struct RectangleCase {
    const char* name;
    PlotPixel from;
    PlotPixel to;
    std::optional<DisplaySettings> expected;  // nothing: no zoom
};

// The defaults are the phase limits of PaintedResponse, so a drag on the magnitude need not name
// them.
DisplaySettings Zoomed(int xMin, int xMax, double y1Min, double y1Max, double y2Min = -4.0,
                       double y2Max = 4.0) {
    return {
        .xMin = xMin, .xMax = xMax, .y1Min = y1Min, .y1Max = y1Max, .y2Min = y2Min, .y2Max = y2Max};
}

class ZoomRectangleTest : public testing::TestWithParam<RectangleCase> {};

TEST_P(ZoomRectangleTest, GivesTheSettingsTypedForIt) {
    const RectangleCase& row = GetParam();
    const PaintedResponse painted;
    // The whole settings are compared, so a change to a field the drag should not touch fails too.
    // The start of the drag picks the panel, and a start outside both gives no zoom. An end
    // outside is cut to the panel: from x = 600, index 821.5, to past the edge gives 821 .. 1023.
    // A drag one pixel wide is a click even when it is 22 pixels high.
    EXPECT_EQ(ZoomedToRectangle(painted.settings, painted.data, painted.geometry, row.from, row.to),
              row.expected);
}

// x = 235 shows index 255.75 and x = 400 index 511.5: the range widens outward
// to 255 .. 512. y = 68 is -20 dB and y = 164 -60 dB on panel 1; y = 360 is
// 2 rad and y = 480 -2 rad on panel 2.
INSTANTIATE_TEST_SUITE_P(
    Drags, ZoomRectangleTest,
    testing::Values(
        RectangleCase{
            "down_right_on_the_magnitude", {235, 68}, {400, 164}, Zoomed(255, 512, -60, -20)},
        RectangleCase{
            "up_left_is_the_same_rectangle", {400, 164}, {235, 68}, Zoomed(255, 512, -60, -20)},
        RectangleCase{
            "on_the_phase_sets_only_y2", {235, 360}, {400, 480}, Zoomed(255, 512, -100, 0, -2, 2)},
        RectangleCase{
            "a_flat_drag_zooms_only_x", {235, 100}, {400, 101}, Zoomed(255, 512, -100, 0)},
        RectangleCase{"past_the_right_edge_stops_at_the_last_point",
                      {600, 68},
                      {790, 164},
                      Zoomed(821, 1023, -60, -20)},
        RectangleCase{"past_the_panel_bottom_stops_at_its_limit",
                      {235, 164},
                      {400, 290},
                      Zoomed(255, 512, -100, -60)},
        RectangleCase{"a_click_is_no_zoom", {235, 68}, {236, 90}, std::nullopt},
        RectangleCase{
            "from_the_gap_between_panels_is_no_zoom", {235, 280}, {400, 164}, std::nullopt},
        RectangleCase{"from_the_left_margin_is_no_zoom", {40, 68}, {400, 164}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointAtTest, NearestPointWithinTheRangeShown) {
    const PaintedResponse painted;
    EXPECT_EQ(PointAt(painted.data, painted.geometry, 70), 0);
    EXPECT_EQ(PointAt(painted.data, painted.geometry, 400), 512);  // 511.5 rounds up
    EXPECT_EQ(PointAt(painted.data, painted.geometry, 730), 1023);
    EXPECT_EQ(PointAt(painted.data, painted.geometry, 799), 1023);  // the right margin
    EXPECT_EQ(PointAt(painted.data, painted.geometry, 0), 0);
    // 35 taps over 0 .. 35: 660 / 35 = 18.86 pixels each, so x = 333 is tap 13.9.
    EXPECT_EQ(LinearIndexAt(painted.geometry, 35, 35, 333), 14);
    // The axis runs to 35 but the last of 35 taps is 34, so a position past the right edge gives
    // 34.
    EXPECT_EQ(LinearIndexAt(painted.geometry, 35, 35, 760), 34);
}

TEST(ZoomedToPointsTest, OrderedAndAtLeastOneApart) {
    const DisplaySettings settings{.y1Min = -80.0};
    EXPECT_EQ(ZoomedToPoints(settings, 1024, 600, 200).xMin, 200);
    EXPECT_EQ(ZoomedToPoints(settings, 1024, 600, 200).xMax, 600);
    // Equal points need one more index: at the last point there is room only below, so 1022 is
    // taken, while 5 and 5 grow upward to 6.
    EXPECT_EQ(ZoomedToPoints(settings, 1024, 1023, 1023).xMin, 1022);
    EXPECT_EQ(ZoomedToPoints(settings, 1024, 5, 5).xMax, 6);
    EXPECT_EQ(ZoomedToPoints(settings, 1024, 5, 5).y1Min, -80.0);
}

struct WheelCase {
    const char* name;
    int xMin, xMax;
    // The factor multiplies the width of the range, so values below 1 zoom in.
    double centre, factor;
    int expectedMin, expectedMax;
};

class ZoomAboutTest : public testing::TestWithParam<WheelCase> {};

TEST_P(ZoomAboutTest, KeepsTheCentreInPlace) {
    const WheelCase& row = GetParam();
    const DisplaySettings settings{.xMin = row.xMin, .xMax = row.xMax, .y1Min = -80.0};
    // Each end moves to centre + (end - centre) * factor. Halving 0 .. 1023 about 512 gives 256
    // and 767.5, which becomes 768. Doubling 0 .. 100 about 10 gives -10 .. 190, shifted to 0 ..
    // 200 to keep its width. A range that is too wide on both sides becomes 0 .. 1023. Shrinking
    // 10 .. 12 to a tenth would leave 10.9 .. 11.1, so it stays 10 .. 12.
    const DisplaySettings zoomed = ZoomedAbout(settings, 1024, row.centre, row.factor);
    EXPECT_EQ(zoomed.xMin, row.expectedMin);
    EXPECT_EQ(zoomed.xMax, row.expectedMax);
    EXPECT_EQ(zoomed.y1Min, -80.0);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, ZoomAboutTest,
    testing::Values(WheelCase{"halving_about_the_middle", 0, 1023, 512, 0.5, 256, 768},
                    WheelCase{"halving_near_the_end", 0, 1023, 1000, 0.5, 500, 1012},
                    WheelCase{"about_the_left_end", 100, 300, 100, 0.5, 100, 200},
                    WheelCase{"out_past_both_ends_is_the_full_range", 100, 200, 150, 100.0, 0,
                              1023},
                    WheelCase{"out_past_one_end_keeps_the_width", 0, 100, 10, 2.0, 0, 200},
                    WheelCase{"never_narrower_than_two_points", 10, 12, 11, 0.1, 10, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZoomedOutTest, FullRangeWithAutomaticLimits) {
    const DisplaySettings settings{.samplingFrequency = 24000.0,
                                   .xMin = 100,
                                   .xMax = 200,
                                   .y1Min = -80.0,
                                   .y1Max = -20.0,
                                   .y2Min = -1.0,
                                   .y2Max = 1.0};
    // Starts as a copy, so the sampling frequency and the other settings must come through
    // unchanged.
    DisplaySettings expected = settings;
    expected.xMin = 0;
    expected.xMax = 1023;
    // Equal limits of 0 hand the value ranges back to the automatic choice.
    expected.y1Min = expected.y1Max = expected.y2Min = expected.y2Max = 0.0;
    EXPECT_EQ(ZoomedOut(settings, 1024), expected);
}

// At 800 x 600 the z-plane is a square of 520 pixels centred on (400, 280),
// from -1.5 to 1.5 for zeros on the unit circle: 0.6 + 0.8j lies at (504, 141).
TEST(ZeroNearTest, FindsTheZeroUnderTheMouse) {
    const std::vector<ZeroGroup> zeros{{{0.6, 0.8}, 1}, {{0.6, -0.8}, 1}, {{-1.0, 0.0}, 2}};
    const PlotGeometry geometry{800, 600, 800, 600};
    // One unit is 520 / 3 = 173.3 pixels, so the mouse is two pixels off in each direction.
    const std::optional<ZeroGroup> upper = ZeroNear(zeros, {}, geometry, 506, 143);
    // Ends the test when nothing was found; reading an empty optional below would be undefined.
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->position, std::complex<double>(0.6, 0.8));
    // The double zero at -1 lies at 400 - 173.3 = 226.7, and one search result stands for both
    // with its multiplicity.
    const std::optional<ZeroGroup> double_zero = ZeroNear(zeros, {}, geometry, 227, 280);
    ASSERT_TRUE(double_zero);
    EXPECT_EQ(double_zero->multiplicity, 2);
    EXPECT_FALSE(ZeroNear(zeros, {}, geometry, 520, 141));  // 16 pixels off
    // The same mouse position finds nothing in a window 99 pixels wide, a width at which the plot
    // painter draws nothing either.
    EXPECT_FALSE(ZeroNear(zeros, {}, {99, 600, 99, 600}, 506, 143));
}

}  // namespace

#include "plot/view_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/recording_canvas.h"
#include "plot/zeros_painter.h"

namespace {

using Line = RecordingCanvas::RecordedLine;

constexpr PlotGeometry kGeometry{800, 600, 800, 600};

std::vector<Line> LinesIn(const RecordingCanvas& canvas, PlotInk ink) {
    std::vector<Line> lines;
    std::copy_if(canvas.Lines().begin(), canvas.Lines().end(), std::back_inserter(lines),
                 [ink](const Line& line) { return line.ink == ink; });
    return lines;
}

bool HasText(const RecordingCanvas& canvas, const std::string& text) {
    return std::any_of(canvas.Texts().begin(), canvas.Texts().end(),
                       [&](const auto& t) { return t.text == text; });
}

// The stems in `ink`: vertical lines from the zero line, which the painter
// draws second (after the value axis), to a value off it.
std::vector<Line> Stems(const RecordingCanvas& canvas, PlotInk ink) {
    const int zero = canvas.Lines().at(1).y1;
    std::vector<Line> stems;
    for (const Line& line : LinesIn(canvas, ink)) {
        if (line.x1 == line.x2 && line.y1 == zero && line.y2 != zero) {
            stems.push_back(line);
        }
    }
    return stems;
}

struct Painted {
    PlotData response;
    RecordingCanvas canvas;

    Painted(PlotView view, ViewedDesign& current, ViewedDesign* reference = nullptr) {
        PaintView(view, response, &current, reference, canvas, kGeometry);
    }
};

TEST(PlotViewTest, NamesRoundTripAndNothingElseIsAView) {
    for (const PlotView view : kPlotViews) {
        EXPECT_EQ(PlotViewNamed(PlotViewName(view)), view);
    }
    for (const char* name : {"", "Response", "group-delay", "zero", "impulse "}) {
        EXPECT_FALSE(PlotViewNamed(name)) << name;
    }
}

TEST(ViewPainterTest, ImpulseDrawsOneStemPerTapFromTheZeroLineInTapUnits) {
    ViewedDesign design({{3.0, -1.0, 0.0, 5.0}, 4, "4 taps, test"});
    Painted painted(PlotView::kImpulse, design);
    // Stems of taps 3, -1 and 5 (the zero tap has only its head); all share
    // the zero line, and their lengths follow the values.
    const std::vector<Line> tapStems = Stems(painted.canvas, PlotInk::kBlack);
    ASSERT_EQ(tapStems.size(), 3u);
    const int zero = tapStems[0].y1;
    const double unit = (zero - tapStems[0].y2) / 3.0;
    EXPECT_GT(unit, 0.0);
    EXPECT_NEAR(tapStems[1].y2 - zero, unit, 1.0);        // -1 goes down
    EXPECT_NEAR(zero - tapStems[2].y2, 5.0 * unit, 1.0);  // 5
    EXPECT_LT(tapStems[0].x1, tapStems[1].x1);
    EXPECT_TRUE(HasText(painted.canvas, "Impulse response (integer taps, 4 bits)"));
    EXPECT_TRUE(LinesIn(painted.canvas, PlotInk::kReference).empty());
}

TEST(ViewPainterTest, StepIsAStaircaseOfTheRunningSum) {
    ViewedDesign design({{1.0, 2.0, -1.0}, 0, "3 taps"});
    Painted painted(PlotView::kStep, design);
    // Levels 1, 3, 2: three horizontal treads, the second the highest.
    std::vector<Line> treads;
    for (const Line& line : LinesIn(painted.canvas, PlotInk::kBlack)) {
        if (line.y1 == line.y2 && line.x2 - line.x1 > 20 && line.x2 - line.x1 < 400) {
            treads.push_back(line);
        }
    }
    ASSERT_EQ(treads.size(), 3u);
    EXPECT_EQ(treads[0].x2, treads[1].x1);
    EXPECT_EQ(treads[1].x2, treads[2].x1);
    EXPECT_LT(treads[1].y1, treads[2].y1);
    EXPECT_LT(treads[2].y1, treads[0].y1);
    const double unit = (treads[0].y1 - treads[1].y1) / 2.0;
    EXPECT_NEAR(treads[2].y1 - treads[1].y1, unit, 1.0);
}

TEST(ViewPainterTest, ReferenceLiesUnderTheCurrentDesignInItsUnitsWithALegend) {
    ViewedDesign current({{2.0, 4.0, 2.0}, 2, "3 taps, current"});
    // The same filter as float taps: in the current units (x 2^2) its stems
    // coincide with the current ones.
    ViewedDesign reference({{0.5, 1.0, 0.5, 0.25}, 0, "4 taps, held"});
    Painted painted(PlotView::kImpulse, current, &reference);
    const std::vector<Line> referenceStems = Stems(painted.canvas, PlotInk::kReference);
    const std::vector<Line> currentStems = Stems(painted.canvas, PlotInk::kBlack);
    ASSERT_EQ(referenceStems.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(std::find(currentStems.begin(), currentStems.end(),
                            Line{referenceStems[i].x1, referenceStems[i].y1, referenceStems[i].x2,
                                 referenceStems[i].y2, PlotInk::kBlack}),
                  currentStems.end())
            << i;
    }
    // Drawn first, so the current design covers it.
    const std::vector<Line>& lines = painted.canvas.Lines();
    EXPECT_LT(std::find(lines.begin(), lines.end(), referenceStems[0]),
              std::find(lines.begin(), lines.end(), currentStems[0]));
    EXPECT_TRUE(HasText(painted.canvas, "Reference: 4 taps, held"));
}

TEST(ViewPainterTest, ResponseViewIsThePlotAndGainsOnlyTheReferenceTrace) {
    std::vector<double> re{1.0, 0.5, 0.1, 0.01};
    std::vector<double> im(4, 0.0);
    // Magnitude in decibels over the phase, every point shown.
    const DisplaySettings settings{.xMax = 3};
    const auto paint = [&](const PlotReference& reference) {
        PlotData data;
        data.SetData(re.data(), im.data(), 4);
        data.SetDisplaySettings(settings);
        data.SetReference(reference);
        data.ComputeDisplay();
        RecordingCanvas canvas;
        ViewedDesign design({{1.0}, 0, ""});
        PaintView(PlotView::kResponse, data, &design, nullptr, canvas, kGeometry);
        return canvas;
    };
    RecordingCanvas plain;
    {
        PlotData data;
        data.SetData(re.data(), im.data(), 4);
        data.SetDisplaySettings(settings);
        data.ComputeDisplay();
        PaintPlot(data, plain, kGeometry);
    }
    EXPECT_EQ(paint({}).Lines(), plain.Lines());
    const RecordingCanvas held =
        paint({{0.5, 0.5, 0.5, 0.5}, {0.0, 0.0, 0.0, 0.0}, "Reference: x"});
    EXPECT_FALSE(LinesIn(held, PlotInk::kReference).empty());
    EXPECT_TRUE(HasText(held, "Reference: x"));
}

TEST(ViewPainterTest, ZerosSitOnASquarePlaneWithTheirMultiplicity) {
    // (1 + z^-1)^2 (1 - z^-1): a double zero at -1 and a single one at 1.
    ViewedDesign design({{1.0, 1.0, -1.0, -1.0}, 0, "4 taps"});
    Painted painted(PlotView::kZeros, design);
    const std::vector<Line> lines = painted.canvas.Lines();
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    // The unit circle is the one polygon of 256 sides: its segments are short
    // and far from the markers' centres. Take the extent of every line end.
    for (const Line& line : lines) {
        left = std::min({left, line.x1, line.x2});
        right = std::max({right, line.x1, line.x2});
        top = std::min({top, line.y1, line.y2});
        bottom = std::max({bottom, line.y1, line.y2});
    }
    // The grid spans -1.5 .. 1.5 on both axes in a square.
    EXPECT_NEAR(right - left, bottom - top, 2);
    EXPECT_TRUE(HasText(painted.canvas, "2"));
    EXPECT_TRUE(HasText(painted.canvas, "Zeros in the z-plane"));
}

// Zeros are found for up to 1,024 taps; a longer current or held design has
// none, and the plane says so where they would lie, at its centre.
TEST(ViewPainterTest, ZerosOfMoreThan1024TapsAreNotShownAndTheCaptionSaysSo) {
    ViewedDesign shortDesign({{1.0, 1.0, -1.0, -1.0}, 0, "4 taps"});
    ViewedDesign longDesign({std::vector<double>(1025, 1.0), 0, "1025 taps"});
    EXPECT_TRUE(longDesign.Zeros().empty());
    const auto caption = [](const RecordingCanvas& canvas) {
        return std::find_if(canvas.Texts().begin(), canvas.Texts().end(),
                            [](const auto& t) { return t.text == kNoZerosCaption; });
    };
    const Painted current(PlotView::kZeros, longDesign);
    ASSERT_NE(caption(current.canvas), current.canvas.Texts().end());
    // Centred on the origin of an 800 x 600 picture's plane, x = 400.
    const auto& text = *caption(current.canvas);
    const int width = text.font.averageWidth * static_cast<int>(text.text.size());
    EXPECT_NEAR(text.x + width / 2.0, 400, 1);
    const Painted held(PlotView::kZeros, shortDesign, &longDesign);
    EXPECT_NE(caption(held.canvas), held.canvas.Texts().end());
    const Painted both(PlotView::kZeros, shortDesign, &shortDesign);
    EXPECT_EQ(caption(both.canvas), both.canvas.Texts().end());
}

TEST(ViewPainterTest, GroupDelayOfLinearPhaseTapsIsAFlatLineOverALightGrid) {
    ViewedDesign design({{1.0, 3.0, 5.0, 3.0, 1.0}, 0, "5 taps"});
    Painted painted(PlotView::kGroupDelay, design);
    EXPECT_TRUE(HasText(painted.canvas, "Group delay in samples"));
    // The trace's 1024 pieces come last but for the two axes drawn again: all
    // black, on one row, the middle of a one-sample range around 2 samples,
    // and after every grid line, which is light.
    const std::vector<Line>& lines = painted.canvas.Lines();
    ASSERT_GT(lines.size(), 1026u);
    const size_t traceStart = lines.size() - 1026;
    const int row = lines[traceStart].y1;
    for (size_t i = traceStart; i < lines.size() - 2; ++i) {
        EXPECT_EQ(lines[i], (Line{lines[i].x1, row, lines[i].x2, row, PlotInk::kBlack})) << i;
    }
    const std::vector<Line> grid = LinesIn(painted.canvas, PlotInk::kGrid);
    EXPECT_GT(grid.size(), 40u);
    EXPECT_LT(std::find(lines.begin(), lines.end(), grid.back()) - lines.begin(),
              static_cast<std::ptrdiff_t>(traceStart));
    const int top = lines[0].y1;
    const int bottom = lines[0].y2;
    EXPECT_NEAR(row, (top + bottom) / 2.0, 1);
}

}  // namespace

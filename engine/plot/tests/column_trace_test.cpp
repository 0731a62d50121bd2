#include "plot/column_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/recording_canvas.h"

namespace {

using Line = RecordingCanvas::RecordedLine;
using Point = ColumnTrace::Point;
using Segment = std::tuple<int, int, int, int>;

constexpr int kCanvasSide = 1024;  // every point lies within it

// What a set of lines covers: the pixels of its vertical lines, and its other
// lines as they are (both drawings share those lines exactly, end to end).
struct Coverage {
    std::vector<char> pixels =
        std::vector<char>(static_cast<size_t>(kCanvasSide) * kCanvasSide, 0);  // [x][y]
    std::set<Segment> slanted;

    explicit Coverage(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            if (line.x1 == line.x2) {
                for (int y = std::min(line.y1, line.y2); y <= std::max(line.y1, line.y2); ++y) {
                    pixels[static_cast<size_t>(line.x1 * kCanvasSide + y)] = 1;
                }
            } else {
                slanted.insert({line.x1, line.y1, line.x2, line.y2});
            }
        }
    }
};

struct TraceCase {
    std::string name;
    bool steps;
    int columns;  // pixel columns the points spread over
    int points;
    bool withBreaks;  // some points left out, the line broken there
};

class ColumnTraceTest : public testing::TestWithParam<TraceCase> {};

// Random points, several to a column, drawn point by point as the painter
// draws short series (a line through every point, or a staircase) and a
// column at a time: the same pixels, and at most a few lines per column.
TEST_P(ColumnTraceTest, CoversThePixelsOfThePointByPointTrace) {
    const TraceCase& c = GetParam();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> height(0, 400);
    std::uniform_int_distribution<int> breakChance(0, 60);
    std::vector<std::optional<Point>> points;
    for (int i = 0; i < c.points; ++i) {
        const int x = 10 + static_cast<int>(static_cast<long long>(i) * c.columns / c.points);
        if (c.withBreaks && breakChance(random) == 0) {
            points.emplace_back();
        } else {
            points.emplace_back(Point{x, height(random)});
        }
    }
    RecordingCanvas byPoint;
    RecordingCanvas byColumn;
    ColumnTrace trace(byColumn, c.steps);
    bool joined = false;     // whether the point before was drawn
    Point previous{0, 200};  // that point; the first is joined from here
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) {
            joined = false;
            trace.Break();
            continue;
        }
        const auto [x, y] = *points[i];
        const Point from = joined || i == 0 ? previous : *points[i];
        if (c.steps) {
            byPoint.Line(from.first, from.second, x, from.second);
            byPoint.Line(x, from.second, x, y);
        } else {
            byPoint.Line(from.first, from.second, x, y);
        }
        trace.LineTo(*points[i], from);
        previous = *points[i];
        joined = true;
    }
    trace.Flush();
    const Coverage expected(byPoint.Lines());
    const Coverage drawn(byColumn.Lines());
    EXPECT_EQ(drawn.pixels, expected.pixels);
    EXPECT_EQ(drawn.slanted, expected.slanted);
    // A join and a riser per column, and per break one more column begun.
    const auto breaks = static_cast<size_t>(std::count(points.begin(), points.end(), std::nullopt));
    EXPECT_LE(byColumn.Lines().size(), 2u * (static_cast<size_t>(c.columns) + breaks) + 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Traces, ColumnTraceTest,
    testing::Values(TraceCase{"line_many_points_a_column", false, 300, 40000, false},
                    TraceCase{"line_with_breaks", false, 300, 40000, true},
                    TraceCase{"line_about_one_point_a_column", false, 700, 900, true},
                    TraceCase{"steps_many_points_a_column", true, 300, 40000, false},
                    TraceCase{"steps_with_breaks", true, 300, 40000, true}),
    [](const testing::TestParamInfo<TraceCase>& info) { return info.param.name; });

// A response of 131072 bins (a long design's) with one bin deep in a notch
// and one far above the rest: both reach the picture, which takes a few lines
// per pixel column, not one per bin.
TEST(ColumnTracePaintingTest, ADenseResponseShowsEveryBinsExtremes) {
    constexpr int kBins = 131072;
    std::vector<double> re(kBins, 0.01);
    std::vector<double> im(kBins, 0.0);
    re[40001] = 1e-9;  // -180 dB, between bins of any coarser transform
    re[90001] = 1.0;   // 0 dB
    PlotData data;
    data.SetData(re.data(), im.data(), kBins);
    data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                             .display2 = DisplayKind::kNone,
                             .y1Scale = AxisScale::kLogarithmic,
                             .xMax = kBins - 1});
    data.ComputeDisplay();
    RecordingCanvas canvas;
    PaintPlot(data, canvas, {800, 600, 800, 600});
    // One panel 20..540 from -180 dB to 0 dB, 660 pixels over 131071 bin steps:
    // bin 40001 lies on x = 70 + 201, bin 90001 on x = 70 + 453; the notch's
    // -179.99 dB truncates to the pixel above the panel's bottom.
    const auto reaches = [&](int x, int y) {
        return std::any_of(canvas.Lines().begin(), canvas.Lines().end(), [&](const Line& line) {
            return line.x1 == x && line.x2 == x && std::min(line.y1, line.y2) <= y &&
                   std::max(line.y1, line.y2) >= y;
        });
    };
    EXPECT_TRUE(reaches(271, 539));

    EXPECT_TRUE(reaches(523, 20));
    EXPECT_LT(canvas.Lines().size(), 3u * 800u);
}

}  // namespace

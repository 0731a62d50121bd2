#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "plot/plot_canvas.h"

// Series of more points than this are drawn a pixel column at a time
// (ColumnTrace): a long design's fine response, the taps of a long filter.
// Shorter ones are drawn point by point, as they always were: the 1024 bins of
// a response up to 512 taps, a window of up to 1,024 values, the stems of the
// window method's longest filter (1,025 taps).
inline constexpr std::size_t kPointByPointMaxCount = 2048;

// A polyline drawn one pixel column at a time: the points falling on one column
// become one vertical line from the lowest to the highest of them, joined to
// the previous column's last point. That covers the pixels the polyline
// through every point covers (within a column its pieces are vertical and
// chained), with one or two lines per column, so that a trace of a million
// bins costs what the plot is wide and no bin's extreme is lost. Points come
// in order of non-decreasing x.
class ColumnTrace {
public:
    using Point = std::pair<int, int>;  // x, y in pixels

    // `steps`: the columns are joined as a staircase (the previous column's
    // last value held up to this column, then a riser), otherwise straight.
    ColumnTrace(PlotCanvas& canvas, bool steps) : canvas_(canvas), steps_(steps) {}

    // Continues the line to (x, y). The first point after construction or a
    // Break is joined from `start` when one is given, else drawn alone.
    void LineTo(Point point, std::optional<Point> start = std::nullopt);

    // Draws what is pending and ends the line: the next point starts anew.
    void Break();

    // Draws what is pending; the line goes on from its last point, which it
    // returns (nothing when no point came since the last Break).
    std::optional<Point> Flush();

private:
    struct Column {
        int x = 0;
        int first = 0;  // y of the column's first point
        int last = 0;
        int low = 0;  // the smallest and largest y of its points
        int high = 0;
    };

    PlotCanvas& canvas_;
    bool steps_;
    std::optional<Point> join_;  // where the pending column is joined from
    std::optional<Column> column_;
};

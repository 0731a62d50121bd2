/*
 * Converts mouse positions into panels and point indices, and zoom gestures into new display
 * settings. The rectangle zoom and PointAt rebuild the layout and scales from the painted data and
 * geometry, so these must match the picture on screen. The zoom functions change a copy of the
 * settings and leave the caller's untouched; index limits are whole numbers kept to the data's
 * points.
 */
#include "plot/plot_zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int kLeastDrag = 3;  // pixels: less is a click, not a rectangle

// `value` rounded to a thousandth of the decade of `span`, so that a limit
// dragged with the mouse reads as a short number in the dialog (-61.2, not
// -61.2093487...).
double RoundedToSpan(double value, double span) {
    // A zero, negative, infinite or NaN span has no usable decade, so the value stays as it is.
    if (!(span > 0.0) || !std::isfinite(span)) {
        return value;
    }
    // For a span of 80 the decade is 10 and the step 0.01, so -61.2093 becomes -61.21.
    const double step = std::pow(10.0, std::floor(std::log10(span)) - 3.0);
    return std::round(value / step) * step;
}

}  // namespace

std::optional<PlotPanel> PanelAt(const PlotData& painted, const PlotGeometry& geometry, int x,
                                 int y) {
    const PlotLayout layout = LayOutPlot(geometry);
    // The right margin is as wide as the left one. Panel edges count as inside, while the gap
    // between two panels belongs to neither.
    if (x < layout.left || x > layout.width - layout.left) {
        return std::nullopt;
    }
    for (const PlotPanel& panel : LayOutPanels(painted, layout)) {
        if (y >= panel.top && y <= panel.bottom) {
            return panel;
        }
    }
    return std::nullopt;
}

int PointAt(const PlotData& painted, const PlotGeometry& geometry, int x) {
    const PlotLayout layout = LayOutPlot(geometry);
    const double index = IndexAtX(painted, layout, IndexScale(painted, layout), x);
    // The result must be both inside the painted range and an existing point; with no points it is
    // negative.
    const int last = std::min(painted.XMax(), painted.PointCount() - 1);
    const int first = std::min(std::max(painted.XMin(), 0), last);
    // clamp lets NaN through, and converting NaN to int is undefined, so this test has to come
    // before the cast.
    if (!std::isfinite(index)) {
        return first;
    }
    return static_cast<int>(
        std::clamp(std::round(index), static_cast<double>(first), static_cast<double>(last)));
}

std::optional<DisplaySettings> ZoomedToRectangle(const DisplaySettings& settings,
                                                 const PlotData& painted,
                                                 const PlotGeometry& geometry, PlotPixel from,
                                                 PlotPixel to) {
    // The panel where the drag starts decides whose y limits change, even if the drag ends over
    // the other one. Two points are the least that can form a range.
    const std::optional<PlotPanel> panel = PanelAt(painted, geometry, from.x, from.y);
    if (!panel || std::abs(to.x - from.x) < kLeastDrag || painted.PointCount() < 2) {
        return std::nullopt;
    }
    const PlotLayout layout = LayOutPlot(geometry);
    const double scale = IndexScale(painted, layout);
    const int right = layout.width - layout.left;
    // A drag that ends outside the plot counts up to its edge.
    const int x0 = std::clamp(std::min(from.x, to.x), layout.left, right);
    const int x1 = std::clamp(std::max(from.x, to.x), layout.left, right);
    const double last = painted.PointCount() - 1;
    // Rounding outward keeps partly covered indices: 12.7 .. 30.2 becomes 12 .. 31.
    const double first = std::clamp(std::floor(IndexAtX(painted, layout, scale, x0)), 0.0, last);
    double end = std::clamp(std::ceil(IndexAtX(painted, layout, scale, x1)), 0.0, last);
    if (!std::isfinite(first) || !std::isfinite(end)) {
        return std::nullopt;
    }
    DisplaySettings zoomed = settings;
    zoomed.xMin = static_cast<int>(first);
    zoomed.xMax = static_cast<int>(std::max(end, first + 1.0));
    // Happens when the rectangle starts on the last point: with last = 99 the range 99 .. 100
    // moves back to 98 .. 99.
    if (zoomed.xMax > last) {
        zoomed.xMin = static_cast<int>(last) - 1;
        zoomed.xMax = static_cast<int>(last);
    }
    // A nearly flat drag zooms the index range only and leaves the y limits of the settings alone.
    if (std::abs(to.y - from.y) >= kLeastDrag) {
        const int top = std::clamp(std::min(from.y, to.y), panel->top, panel->bottom);
        const int bottom = std::clamp(std::max(from.y, to.y), panel->top, panel->bottom);
        // Pixel rows grow downward, so the top row holds the higher value.
        const double high = panel->ValueAt(top);
        const double low = panel->ValueAt(bottom);
        const double span = high - low;
        double& yMin = panel->channel == 1 ? zoomed.y1Min : zoomed.y2Min;
        double& yMax = panel->channel == 1 ? zoomed.y1Max : zoomed.y2Max;
        // Both limits are rounded by the unrounded span, so they share one step.
        yMin = RoundedToSpan(low, span);
        yMax = RoundedToSpan(high, span);
    }
    return zoomed;
}

DisplaySettings ZoomedAbout(const DisplaySettings& settings, int count, double centre,
                            double factor) {
    const double last = std::max(count - 1, 0);
    // Scaling both distances keeps the centre in its relative place: 0 .. 100 about 25 with factor
    // 0.5 gives 12.5 .. 62.5, widened to 12 .. 63.
    const double low = centre - (centre - settings.xMin) * factor;
    const double high = centre + (settings.xMax - centre) * factor;
    double first = std::floor(low);
    double end = std::ceil(high);
    // Stops zooming in at two indices; a centre of 40.3 then gives 39 .. 41.
    if (end - first < 2.0) {
        first = std::floor(centre) - 1.0;
        end = first + 2.0;
    }
    // Keep the width when the range meets an end of the data.
    if (first < 0.0) {
        // Here first is negative, so this moves the end right by the overshoot and must precede
        // the reset: -5 .. 20 becomes 0 .. 25.
        end -= first;
        first = 0.0;
    }
    if (end > last) {
        // A range wider than the data stops at 0 here and so ends up as the full 0 .. last.
        first = std::max(first - (end - last), 0.0);
        end = last;
    }
    DisplaySettings zoomed = settings;
    zoomed.xMin = static_cast<int>(first);
    zoomed.xMax = static_cast<int>(std::max(end, first));
    return zoomed;
}

DisplaySettings ZoomedOut(const DisplaySettings& settings, int count) {
    DisplaySettings zoomed = settings;
    zoomed.xMin = 0;
    zoomed.xMax = count - 1;
    // Both channels' limits are cleared along with the index range, so nothing of an earlier zoom
    // remains.
    zoomed.y1Min = zoomed.y1Max = zoomed.y2Min = zoomed.y2Max = 0.0;
    return zoomed;
}

DisplaySettings ZoomedToPoints(const DisplaySettings& settings, int count, int a, int b) {
    // The points may come in either order and may be equal, yet the range spans at least one
    // index: 5 and 5 give 5 .. 6, or 98 .. 99 when both are the last of 100 points.
    const int last = std::max(count - 1, 1);
    DisplaySettings zoomed = settings;
    zoomed.xMin = std::clamp(std::min(a, b), 0, last - 1);
    zoomed.xMax = std::clamp(std::max(a, b), zoomed.xMin + 1, last);
    return zoomed;
}

int LinearIndexAt(const PlotGeometry& geometry, int xMax, int count, int x) {
    const PlotLayout layout = LayOutPlot(geometry);
    // A 600 pixel plot with xMax 300 has 2 pixels per index, so 25 pixels from the left edge is
    // 12.5, rounded to 13. For xMax of 1 or less one index fills the width, which avoids a zero
    // divisor.
    const double scale = xMax > 1 ? static_cast<double>(layout.plotWidth) / xMax : layout.plotWidth;
    const double index = std::round((x - layout.left) / scale);
    return static_cast<int>(std::clamp(index, 0.0, std::max(count - 1, 0) * 1.0));
}

/*
 * Draws groups of zeros in the z-plane and finds the group drawn near a pixel. Both entry points
 * derive the extent from the two lists of zeros and map positions through the same square frame,
 * so a hit test matches the picture when it gets the lists and geometry that were painted.
 * Painting goes from grid to reference zeros, current zeros and caption, so that later strokes lie
 * on top. The title comes last because it needs the count of zeros that fell outside the extent.
 */
#include "plot/zeros_painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>

#include "plot/plot_layout.h"
#include "plot/plot_value_text.h"

namespace {

// Must stay in ascending order: ZPlaneExtent takes the first entry that fits and falls back on the
// last.
constexpr double kExtents[] = {1.5, 2.0, 3.0, 4.0};
constexpr int kCircleSegments = 256;
constexpr int kMarkerRadius = 4;  // pixels
constexpr int kMarkerSegments = 16;

// Infinite and NaN positions are passed over so that they cannot stretch the plot. An empty list
// gives 0.0, which leads to the smallest extent.
double LargestFiniteMagnitude(std::span<const ZeroGroup> groups) {
    double largest = 0.0;
    for (const ZeroGroup& group : groups) {
        const double magnitude = std::abs(group.position);
        if (std::isfinite(magnitude)) {
            largest = std::max(largest, magnitude);
        }
    }
    return largest;
}

// R: the first of kExtents that holds every zero with a margin.
double ZPlaneExtent(std::span<const ZeroGroup> zeros, std::span<const ZeroGroup> referenceZeros) {
    const double largest =
        std::max(LargestFiniteMagnitude(zeros), LargestFiniteMagnitude(referenceZeros));
    for (const double candidate : kExtents) {
        // The margin is 5 percent: a largest magnitude of 1.42 needs 1.491 and fits 1.5, while
        // 1.45 needs 1.5225 and moves on to 2.0.
        if (largest * 1.05 <= candidate) {
            return candidate;
        }
    }
    return kExtents[std::size(kExtents) - 1];
}

// Where the z-plane lies in the plot's frame: a square centred in it.
struct ZPlaneFrame {
    ZPlaneFrame(const PlotLayout& layout, double extent) {
        // The inset is taken off above and below, and the smaller of width and remaining height
        // becomes the side, which keeps the units equal on both axes.
        const int available = layout.plotHeight - 2 * layout.inset;
        side = std::min(layout.plotWidth, available);
        centreX = layout.left + layout.plotWidth / 2;
        centreY = layout.inset + available / 2;
        // The side spans 2 * extent units: 300 pixels at extent 1.5 give 100 pixels per unit.
        scale = side / (2.0 * extent);
    }
    int X(double re) const { return centreX + static_cast<int>(std::lround(re * scale)); }
    // Pixel rows grow downwards, so the imaginary part is subtracted.
    int Y(double im) const { return centreY - static_cast<int>(std::lround(im * scale)); }

    int side = 0;
    int centreX = 0;
    int centreY = 0;
    double scale = 0.0;  // pixels per unit
};

class ZPlanePainter {
public:
    ZPlanePainter(PlotCanvas& canvas, const PlotLayout& layout, double extent)
        : canvas_(canvas), layout_(layout), extent_(extent), frame_(layout, extent) {}

    int Top() const { return frame_.centreY - frame_.side / 2; }

    void DrawGrid() {
        // Extent 1.5 gives step 0.5 and k from -3 to 3, seven lines each way; extent 4.0 gives
        // step 1.0 and nine lines.
        const double step = extent_ <= 2.0 ? 0.5 : 1.0;
        const int steps = static_cast<int>(std::lround(extent_ / step));
        const int left = X(-extent_);
        const int right = X(extent_);
        const int top = Y(extent_);
        const int bottom = Y(-extent_);
        canvas_.SetInk(PlotInk::kGrid);
        for (int k = -steps; k <= steps; ++k) {
            // Multiplying the whole number k avoids the drift of a running sum and makes the
            // middle line exactly 0.
            const double value = k * step;
            canvas_.Line(X(value), top, X(value), bottom);
            canvas_.Line(left, Y(value), right, Y(value));
        }
        canvas_.SetInk(PlotInk::kBlack);
        // A second pass, so that the labels, axes and circle go over the finished grid in black.
        for (int k = -steps; k <= steps; ++k) {
            const double value = k * step;
            const std::string text = PlotValueText(value);
            const PlotTextSize size = canvas_.TextExtent(text);
            canvas_.Text(X(value) - size.width / 2, bottom + 3, text);
            canvas_.Text(left - size.width - 3, Y(value) - size.height / 2, text);
        }
        canvas_.Line(left, Y(0.0), right, Y(0.0));
        canvas_.Line(X(0.0), top, X(0.0), bottom);
        // The scale is the pixel length of one unit, so as a radius it gives the unit circle.
        Circle(X(0.0), Y(0.0), frame_.scale, kCircleSegments);
    }

    // The groups within the extent, labelled with their multiplicity when
    // `labelled`; returns how many zeros lay outside it.
    int DrawZeros(std::span<const ZeroGroup> groups, bool labelled) {
        int outside = 0;
        for (const ZeroGroup& group : groups) {
            const double re = group.position.real();
            const double im = group.position.imag();
            // Written as a negated test so that NaN, which fails each comparison, also counts as
            // outside. The test is on the square, not on the magnitude: at extent 4, a zero at 3.9
            // + 3.9i is still drawn.
            if (!(std::fabs(re) <= extent_ && std::fabs(im) <= extent_)) {
                // Counts zeros rather than groups: a triple zero adds 3.
                outside += group.multiplicity;
                continue;
            }
            Circle(X(re), Y(im), kMarkerRadius, kMarkerSegments);
            if (labelled && group.multiplicity > 1) {
                canvas_.Text(X(re) + kMarkerRadius + 1, Y(im) - layout_.fontHeight - 1,
                             std::to_string(group.multiplicity));
            }
        }
        return outside;
    }

    // `text` centred on the origin, where the zeros would be.
    void Caption(const std::string& text) {
        const PlotTextSize size = canvas_.TextExtent(text);
        canvas_.Text(X(0.0) - size.width / 2, Y(0.0) - size.height / 2, text);
    }

private:
    int X(double re) const { return frame_.X(re); }
    int Y(double im) const { return frame_.Y(im); }

    // A circle of `radius` pixels around the pixel (x, y) as a polygon.
    void Circle(double x, double y, double radius, int segments) {
        // Starts at angle 0, where the last segment ends too, which closes the polygon. Each
        // corner is rounded from the exact centre and radius, so rounding errors do not add up.
        int previousX = static_cast<int>(std::lround(x + radius));
        int previousY = static_cast<int>(std::lround(y));
        for (int i = 1; i <= segments; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / segments;
            const int nextX = static_cast<int>(std::lround(x + radius * std::cos(angle)));
            const int nextY = static_cast<int>(std::lround(y - radius * std::sin(angle)));
            canvas_.Line(previousX, previousY, nextX, nextY);
            previousX = nextX;
            previousY = nextY;
        }
    }

    PlotCanvas& canvas_;
    // Held by reference: the layout must outlive the painter.
    const PlotLayout& layout_;
    double extent_;
    ZPlaneFrame frame_;
};

}  // namespace

void PaintZeros(std::span<const ZeroGroup> zeros, std::span<const ZeroGroup> referenceZeros,
                const std::string& legend, const std::string& caption, PlotCanvas& canvas,
                const PlotGeometry& geometry) {
    if (PlotTooSmall(geometry)) {
        return;
    }
    const PlotLayout layout = LayOutPlot(geometry);
    const double extent = ZPlaneExtent(zeros, referenceZeros);
    // Saved after the size check, so the early return leaves the canvas untouched; the font is put
    // back at the end.
    const PlotFont previousFont = canvas.Font();
    canvas.SetFont(layout.LabelFont());
    ZPlanePainter painter(canvas, layout, extent);
    painter.DrawGrid();
    canvas.SetInk(PlotInk::kReference);
    // The returned count is dropped: the title speaks of the current design's zeros alone.
    painter.DrawZeros(referenceZeros, false);
    canvas.SetInk(PlotInk::kBlack);
    const int outside = painter.DrawZeros(zeros, true);
    if (!caption.empty()) {
        painter.Caption(caption);
    }
    std::string title = "Zeros in the z-plane";
    if (outside > 0) {
        title += "; " + std::to_string(outside) + " beyond the plot";
    }
    DrawTitleAndLegend(canvas, layout, painter.Top(), title, legend);
    canvas.SetFont(previousFont);
}

std::optional<ZeroGroup> ZeroNear(std::span<const ZeroGroup> zeros,
                                  std::span<const ZeroGroup> referenceZeros,
                                  const PlotGeometry& geometry, int x, int y) {
    if (PlotTooSmall(geometry)) {
        return std::nullopt;
    }
    const double extent = ZPlaneExtent(zeros, referenceZeros);
    const ZPlaneFrame frame(LayOutPlot(geometry), extent);
    std::optional<ZeroGroup> nearest;
    // Starting at the limit makes this both the reach and the best distance so far. With <=, a
    // marker exactly 8 pixels away still counts, and of two equally near groups the later one
    // wins.
    double nearestDistance = kZeroNearPixels;
    for (const ZeroGroup& group : zeros) {
        // Must stay the same test as in DrawZeros, or a zero that was not drawn could be found.
        if (!(std::fabs(group.position.real()) <= extent &&
              std::fabs(group.position.imag()) <= extent)) {
            continue;  // not drawn
        }
        const double distance =
            std::hypot(frame.X(group.position.real()) - x, frame.Y(group.position.imag()) - y);
        if (distance <= nearestDistance) {
            nearest = group;
            nearestDistance = distance;
        }
    }
    return nearest;
}

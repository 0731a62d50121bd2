#include "plot/zeros_painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "plot/plot_layout.h"
#include "plot/plot_value_text.h"

namespace {

constexpr double kExtents[] = {1.5, 2.0, 3.0, 4.0};
constexpr int kCircleSegments = 256;
constexpr int kMarkerRadius = 4;  // pixels
constexpr int kMarkerSegments = 16;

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

class ZPlanePainter {
public:
    ZPlanePainter(PlotCanvas& canvas, const PlotLayout& layout, double extent)
        : canvas_(canvas), layout_(layout), extent_(extent) {
        const int available = layout.plotHeight - 2 * layout.inset;
        side_ = std::min(layout.plotWidth, available);
        centreX_ = layout.left + layout.plotWidth / 2;
        centreY_ = layout.inset + available / 2;
        scale_ = side_ / (2.0 * extent);
    }

    int Top() const { return centreY_ - side_ / 2; }

    void DrawGrid() {
        const double step = extent_ <= 2.0 ? 0.5 : 1.0;
        const int steps = static_cast<int>(std::lround(extent_ / step));
        const int left = X(-extent_);
        const int right = X(extent_);
        const int top = Y(extent_);
        const int bottom = Y(-extent_);
        canvas_.SetInk(PlotInk::kGrid);
        for (int k = -steps; k <= steps; ++k) {
            const double value = k * step;
            canvas_.Line(X(value), top, X(value), bottom);
            canvas_.Line(left, Y(value), right, Y(value));
        }
        canvas_.SetInk(PlotInk::kBlack);
        for (int k = -steps; k <= steps; ++k) {
            const double value = k * step;
            const std::string text = PlotValueText(value);
            const PlotTextSize size = canvas_.TextExtent(text);
            canvas_.Text(X(value) - size.width / 2, bottom + 3, text);
            canvas_.Text(left - size.width - 3, Y(value) - size.height / 2, text);
        }
        canvas_.Line(left, Y(0.0), right, Y(0.0));
        canvas_.Line(X(0.0), top, X(0.0), bottom);
        Circle(X(0.0), Y(0.0), scale_, kCircleSegments);
    }

    // The groups within the extent, labelled with their multiplicity when
    // `labelled`; returns how many zeros lay outside it.
    int DrawZeros(std::span<const ZeroGroup> groups, bool labelled) {
        int outside = 0;
        for (const ZeroGroup& group : groups) {
            const double re = group.position.real();
            const double im = group.position.imag();
            if (!(std::fabs(re) <= extent_ && std::fabs(im) <= extent_)) {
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
    int X(double re) const { return centreX_ + static_cast<int>(std::lround(re * scale_)); }
    int Y(double im) const { return centreY_ - static_cast<int>(std::lround(im * scale_)); }

    // A circle of `radius` pixels around the pixel (x, y) as a polygon.
    void Circle(double x, double y, double radius, int segments) {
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
    const PlotLayout& layout_;
    double extent_;
    int side_ = 0;
    int centreX_ = 0;
    int centreY_ = 0;
    double scale_ = 0.0;
};

}  // namespace

void PaintZeros(std::span<const ZeroGroup> zeros, std::span<const ZeroGroup> referenceZeros,
                const std::string& legend, const std::string& caption, PlotCanvas& canvas,
                const PlotGeometry& geometry) {
    if (PlotTooSmall(geometry)) {
        return;
    }
    const PlotLayout layout = LayOutPlot(geometry);
    const double largest =
        std::max(LargestFiniteMagnitude(zeros), LargestFiniteMagnitude(referenceZeros));
    double extent = kExtents[std::size(kExtents) - 1];
    for (const double candidate : kExtents) {
        if (largest * 1.05 <= candidate) {
            extent = candidate;
            break;
        }
    }
    const PlotFont previousFont = canvas.Font();
    canvas.SetFont(layout.LabelFont());
    ZPlanePainter painter(canvas, layout, extent);
    painter.DrawGrid();
    canvas.SetInk(PlotInk::kReference);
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

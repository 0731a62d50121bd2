#include "response/plot_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "response/plot_value_text.h"

namespace {

// Converts a computed coordinate to a pixel, truncating toward zero. Values
// far outside the canvas (an infinite scale from equal limits, a logarithmic
// axis over one index) are pulled in to a band a few canvas sizes wide, which
// changes nothing visible and keeps the conversion defined; NaN gives nothing.
class PixelRange {
public:
    explicit PixelRange(const PlotGeometry& geometry)
        : limit_(4.0 * std::max({geometry.outerWidth, geometry.outerHeight, geometry.clientWidth,
                                 geometry.clientHeight, 1})) {}

    std::optional<int> Trunc(double value) const {
        if (std::isnan(value)) {
            return std::nullopt;
        }
        return static_cast<int>(std::clamp(value, -limit_, limit_));
    }
    int TruncOr(double value, int fallback) const { return Trunc(value).value_or(fallback); }

private:
    double limit_;
};

// One panel of the picture: where it lies and how its values map to pixels.
struct Panel {
    int channel = 0;  // 1 or 2
    int top = 0;
    int bottom = 0;
    int height = 0;       // hc
    double scale = 0.0;   // sc, pixels per unit
    int zero = 0;         // zc, the zero line
    double yMin = 0.0;
    double yMax = 0.0;

    // The amount the range is shifted by so that values count from the zero line.
    double Shift() const { return (yMin >= 0.0 ? yMin : 0.0) + (yMax <= 0.0 ? yMax : 0.0); }
};

class PlotPainter {
public:
    PlotPainter(PlotData& data, PlotCanvas& canvas, const PlotGeometry& geometry)
        : data_(data), canvas_(canvas), pixels_(geometry), width_(geometry.outerWidth),
          height_(geometry.outerHeight) {}

    void Paint();

private:
    void ResetIndexRange();
    void ApplyAutomaticRange(int channel);
    void LayOut();
    bool DrawAxes();
    void ComputeHorizontalScale();
    void DrawTrace(const Panel& panel);
    void DrawValueGrid(const Panel& panel);
    void DrawIndexGrid();
    double IndexValueAt(int x) const;
    double LabelValue(double indexValue) const;
    int TraceX(std::int64_t i) const;

    PlotData& data_;
    PlotCanvas& canvas_;
    PixelRange pixels_;
    int width_;   // W
    int height_;  // H
    int left_ = 0;       // L
    int plotWidth_ = 0;  // Wp
    int fontHeight_ = 0; // fh
    double xScale_ = 0.0;
    Panel panels_[2];
    int panelCount_ = 0;
};

void PlotPainter::Paint() {
    const bool shown1 = data_.Channel(1).Shown();
    const bool shown2 = data_.Channel(2).Shown();
    if (width_ < 100 || height_ - 30 < 120 || (!shown1 && !shown2)) {
        return;
    }
    ResetIndexRange();
    ApplyAutomaticRange(1);
    ApplyAutomaticRange(2);
    LayOut();
    if (!DrawAxes()) {
        return;
    }
    ComputeHorizontalScale();
    if (data_.XMin() <= data_.XMax()) {
        for (int p = 0; p < panelCount_; ++p) {
            DrawTrace(panels_[p]);
        }
    }
    const PlotFont previousFont = canvas_.Font();
    canvas_.SetFont({kPlotLabelFace, fontHeight_, left_ / 10});
    for (int p = 0; p < panelCount_; ++p) {
        DrawValueGrid(panels_[p]);
    }
    DrawIndexGrid();
    canvas_.SetFont(previousFont);
    // The opaque label boxes may have covered axes and zero lines.
    DrawAxes();
}

void PlotPainter::ResetIndexRange() {
    if (data_.XMin() == data_.XMax()) {
        data_.SetIndexRange(0, data_.PointCount());
    }
}

void PlotPainter::ApplyAutomaticRange(int channel) {
    const DisplayChannel& c = data_.Channel(channel);
    double yMin = c.yMin;
    double yMax = c.yMax;
    if (yMin == 0.0 && yMax == 0.0) {
        yMin = c.extentMin;
        yMax = c.extentMax;
    }
    if (yMax - yMin < 0.2) {
        yMax += 0.1;
        yMin -= 0.1;
    }
    data_.SetValueRange(channel, yMin, yMax);
}

void PlotPainter::LayOut() {
    left_ = std::min(width_ / 8, 70);
    plotWidth_ = width_ - 2 * left_;
    fontHeight_ = left_ / 8;
    const int plotHeight = height_ - 40;           // Hp
    const int inset = std::min(plotHeight / 16, 20);  // T
    panelCount_ = 0;
    for (int channel = 1; channel <= 2; ++channel) {
        const DisplayChannel& c = data_.Channel(channel);
        if (!c.Shown()) {
            continue;
        }
        Panel& panel = panels_[panelCount_++];
        panel.channel = channel;
        panel.yMin = c.yMin;
        panel.yMax = c.yMax;
    }
    if (panelCount_ == 2) {
        const int half = plotHeight / 2;
        panels_[0].top = inset;
        panels_[0].bottom = half - inset;
        panels_[1].top = half + inset;
        panels_[1].bottom = half + (half - inset);
    } else {
        panels_[0].top = inset;
        panels_[0].bottom = plotHeight - inset;
    }
    for (int p = 0; p < panelCount_; ++p) {
        Panel& panel = panels_[p];
        panel.height = panel.bottom - panel.top;
        panel.scale = panel.height / (panel.yMax - panel.yMin);
        if (panel.yMax > 0.0 && panel.yMin < 0.0) {
            const double fraction = panel.yMax / (panel.yMax - panel.yMin);
            panel.zero = panel.top + pixels_.TruncOr(fraction * panel.height, 0);
        } else if (panel.yMax >= 0.0 && panel.yMin >= 0.0) {
            panel.zero = panel.bottom;
        } else {
            panel.zero = panel.top;
        }
    }
}

// The vertical axis and the zero line of each panel; false (and the painting
// ends) at the first panel whose upper limit lies below its lower one.
bool PlotPainter::DrawAxes() {
    for (int p = 0; p < panelCount_; ++p) {
        const Panel& panel = panels_[p];
        if (panel.yMax < panel.yMin) {
            return false;
        }
        canvas_.Line(left_, panel.top, left_, panel.bottom);
        canvas_.Line(left_, panel.zero, width_ - left_, panel.zero);
    }
    return true;
}

void PlotPainter::ComputeHorizontalScale() {
    const double span =
        static_cast<double>(data_.XMax()) - static_cast<double>(data_.XMin());
    if (data_.XLog() == 0) {
        xScale_ = span > 1.0 ? plotWidth_ / span : plotWidth_;
    } else {
        xScale_ = (plotWidth_ - 1) / std::log10(span);
    }
}

int PlotPainter::TraceX(std::int64_t i) const {
    const double offset = static_cast<double>(i - data_.XMin());
    if (data_.XLog() == 0) {
        return left_ + pixels_.TruncOr(offset * xScale_, 0);
    }
    if (i == data_.XMin()) {
        return left_;
    }
    return left_ + pixels_.TruncOr(std::log10(offset) * xScale_ + 1.0, 0);
}

void PlotPainter::DrawTrace(const Panel& panel) {
    const std::vector<double>& b = data_.Channel(panel.channel).buffer;
    const std::int64_t first = data_.XMin();
    const std::int64_t last = data_.XMax();
    const std::int64_t count = static_cast<std::int64_t>(b.size());
    std::optional<std::pair<int, int>> previous;  // none at the start and after a left-out point
    const auto visit = [&](std::int64_t i) {
        double v = 0.0;  // indices without data lie on the zero line, unclamped
        if (i >= 0 && i < count) {
            v = b[static_cast<size_t>(i)];
            if (v > panel.yMax) {
                v = panel.yMax;
            }
            if (v < panel.yMin) {
                v = panel.yMin;
            }
            if (panel.yMin >= 0.0) {
                v -= panel.yMin;
            }
            if (panel.yMax <= 0.0) {
                v -= panel.yMax;
            }
        }
        const std::optional<int> dy = pixels_.Trunc(v * panel.scale);
        if (!dy) {
            previous.reset();
            return;
        }
        const int x = TraceX(i);
        const int y = panel.zero - *dy;
        const std::pair<int, int> from = previous.value_or(std::pair{i == first ? left_ : x, y});
        canvas_.Line(from.first, from.second, x, y);
        previous = std::pair{x, y};
    };
    // Runs of indices without data draw one straight piece of the zero line;
    // only their ends are visited, so a range of any width paints in O(N).
    const auto visitRun = [&](std::int64_t from, std::int64_t to) {
        if (from > to) {
            return;
        }
        visit(from);
        if (to > from) {
            visit(to);
        }
    };
    visitRun(first, std::min(last, std::int64_t{-1}));
    for (std::int64_t i = std::max(first, std::int64_t{0}); i <= std::min(last, count - 1); ++i) {
        visit(i);
    }
    visitRun(std::max(first, count), last);
}

void PlotPainter::DrawValueGrid(const Panel& panel) {
    int n = panel.height / 12;
    if (n % 2 != 0) {
        n -= 1;
    }
    if (n <= 0) {  // not reached for a window that passed the size check
        return;
    }
    for (int j = 0; j <= n; ++j) {
        const int y = panel.top + (j * panel.height) / n;
        const double value = (panel.zero - y) / panel.scale + panel.Shift();
        canvas_.Line(left_ - 2, y, left_ + 2, y);
        canvas_.Line(left_ + 2, y, width_ - left_, y);
        const double drop = static_cast<double>(n - j) / n * (fontHeight_ / 2);
        canvas_.Text(left_ / 20, y + static_cast<int>(drop), PlotValueText(value));
    }
}

double PlotPainter::IndexValueAt(int x) const {
    if (data_.XLog() == 0) {
        return (x - left_) / xScale_ + data_.XMin();
    }
    return std::pow(10.0, (x - left_ - 1) / xScale_) + data_.XMin() + 1e-12;
}

double PlotPainter::LabelValue(double indexValue) const {
    switch (static_cast<GlobalMode>(data_.Mode())) {
    case GlobalMode::kFrequencyDomain:
        return indexValue / data_.PointCount() * data_.SamplingFrequency();
    case GlobalMode::kTimeDomain:
        return indexValue / data_.SamplingFrequency();
    default:
        return indexValue;
    }
}

void PlotPainter::DrawIndexGrid() {
    // Below panel 1 when channel 1 is shown (in the gap between two panels),
    // otherwise below the one panel of channel 2.
    const int labelRow = panels_[0].bottom + fontHeight_ - 3;
    for (int k = 0; k <= 8; ++k) {
        const int x = left_ + (k * plotWidth_) / 8;
        for (int p = 0; p < panelCount_; ++p) {
            const Panel& panel = panels_[p];
            canvas_.Line(x, panel.zero - 1, x, panel.zero + 1);
            canvas_.Line(x, panel.bottom, x, panel.top);
        }
        const int labelX = x - static_cast<int>((k + 1) * 0.4 * fontHeight_);
        canvas_.Text(labelX, labelRow, PlotValueText(LabelValue(IndexValueAt(x))));
    }
}

}  // namespace

void PaintPlot(PlotData& data, PlotCanvas& canvas, const PlotGeometry& geometry) {
    PlotPainter(data, canvas, geometry).Paint();
}

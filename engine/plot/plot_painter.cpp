#include "plot/plot_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/column_trace.h"
#include "plot/plot_layout.h"
#include "plot/plot_mask.h"
#include "plot/plot_panels.h"
#include "plot/plot_value_text.h"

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

using Point = std::pair<int, int>;  // x, y

using Panel = PlotPanel;

class PlotPainter {
public:
    PlotPainter(PlotData& data, PlotCanvas& canvas, const PlotGeometry& geometry)
        : data_(data),
          canvas_(canvas),
          pixels_(geometry),
          layout_(LayOutPlot(geometry)),
          width_(geometry.outerWidth) {}

    void Paint();

private:
    void ResetIndexRange();
    void ApplyAutomaticRange(int channel);
    void LayOut();
    bool DrawAxes();
    void ComputeHorizontalScale();
    void DrawTraces();
    void DrawReferenceTrace(const Panel& panel);
    bool ShowsSignalSpectra(const Panel& panel) const;
    void DrawSignalTraces(const Panel& panel);
    std::vector<LegendEntry> Legend() const;
    void DrawFloatTrace(const Panel& panel);
    void DrawTrace(const Panel& panel, const std::vector<double>& values);
    void DrawLineTrace(const Panel& panel, const std::vector<double>& values);
    void DrawStems(const Panel& panel, const std::vector<double>& values);
    void DrawStemColumns(const Panel& panel, const std::vector<double>& values);
    void DrawSteps(const Panel& panel, const std::vector<double>& values);
    void DrawStepColumns(const Panel& panel, const std::vector<double>& values);
    std::optional<Point> TracePoint(const Panel& panel, const std::vector<double>& values,
                                    std::int64_t i) const;
    void DrawValueGrid(const Panel& panel);
    void DrawIndexGrid();
    void DrawVerdict();
    void DrawMask(const Panel& panel);
    void DrawMaskLimit(const Panel& panel, const MaskSegment& segment, const MaskLimit& limit);
    void DrawBreaches(const Panel& panel);
    void DrawBreachColumns(const Panel& panel);
    double IndexValueAt(int x) const;
    double LabelValue(double indexValue) const;
    int XAt(double index) const;

    PlotData& data_;
    PlotCanvas& canvas_;
    PixelRange pixels_;
    PlotLayout layout_;
    int width_;  // W
    double xScale_ = 0.0;
    Panel panels_[2];
    int panelCount_ = 0;
};

void PlotPainter::Paint() {
    const bool shown1 = data_.Channel(1).Shown();
    const bool shown2 = data_.Channel(2).Shown();
    if (!shown1 && !shown2) {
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
    if (!data_.TracesOverGrid()) {
        DrawTraces();
    }
    const PlotFont previousFont = canvas_.Font();
    canvas_.SetFont(layout_.LabelFont());
    // Traces drawn over the grid need it lighter than themselves; under it,
    // the grid stays black, as the response always had it.
    if (data_.TracesOverGrid()) {
        canvas_.SetInk(PlotInk::kGrid);
    }
    for (int p = 0; p < panelCount_; ++p) {
        DrawValueGrid(panels_[p]);
    }
    DrawIndexGrid();
    if (data_.TracesOverGrid()) {
        canvas_.SetInk(PlotInk::kBlack);
    }
    DrawVerdict();
    DrawTitleAndLegend(canvas_, layout_, panels_[0].top, data_.Title(), Legend());
    canvas_.SetFont(previousFont);
    if (data_.TracesOverGrid()) {
        DrawTraces();
    }
    // Over the grid, which would hide a limit lying on a grid line.
    for (int p = 0; p < panelCount_; ++p) {
        DrawMask(panels_[p]);
    }
    // The opaque label boxes may have covered axes and zero lines.
    DrawAxes();
}

// Each panel's traces: a signal's spectra, the reference's, the float
// design's, then its own.
void PlotPainter::DrawTraces() {
    if (data_.XMin() > data_.XMax()) {
        return;
    }
    for (int p = 0; p < panelCount_; ++p) {
        DrawSignalTraces(panels_[p]);
        DrawReferenceTrace(panels_[p]);
        DrawFloatTrace(panels_[p]);
        DrawTrace(panels_[p], data_.Channel(panels_[p].channel).buffer);
    }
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
    const std::vector<PlotPanel> panels = LayOutPanels(data_, layout_);
    panelCount_ = static_cast<int>(panels.size());
    std::copy(panels.begin(), panels.end(), panels_);
}

// The vertical axis and the zero line of each panel; false (and the painting
// ends) at the first panel whose upper limit lies below its lower one.
bool PlotPainter::DrawAxes() {
    for (int p = 0; p < panelCount_; ++p) {
        const Panel& panel = panels_[p];
        if (panel.yMax < panel.yMin) {
            return false;
        }
        canvas_.Line(layout_.left, panel.top, layout_.left, panel.bottom);
        canvas_.Line(layout_.left, panel.zero, width_ - layout_.left, panel.zero);
    }
    return true;
}

void PlotPainter::ComputeHorizontalScale() {
    xScale_ = IndexScale(data_, layout_);
}

// The x of a point index, whole (a trace point) or not (a band edge).
int PlotPainter::XAt(double index) const {
    const double offset = index - data_.XMin();
    if (data_.XLog() == 0) {
        return layout_.left + pixels_.TruncOr(offset * xScale_, 0);
    }
    if (index == data_.XMin()) {
        return layout_.left;
    }
    return layout_.left + pixels_.TruncOr(std::log10(offset) * xScale_ + 1.0, 0);
}

// Where a trace through the values b passes index i: the value clamped to the
// panel's limits and measured from its zero line; indices without data lie on
// the zero line, unclamped. Nothing for a value that is not a number.
std::optional<Point> PlotPainter::TracePoint(const Panel& panel, const std::vector<double>& b,
                                             std::int64_t i) const {
    double v = 0.0;
    if (i >= 0 && i < static_cast<std::int64_t>(b.size())) {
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
        return std::nullopt;
    }
    return Point{XAt(static_cast<double>(i)), panel.zero - *dy};
}

// The float design's magnitude in the panel's units, under the trace so that
// the integer taps' trace stays whole where the two meet.
void PlotPainter::DrawFloatTrace(const Panel& panel) {
    const DisplayChannel& channel = data_.Channel(panel.channel);
    if (data_.FloatMagnitude().empty() ||
        channel.kind != static_cast<int>(DisplayKind::kAbsolute)) {
        return;
    }
    std::vector<double> values = data_.FloatMagnitude();
    if (channel.log != 0) {
        std::transform(values.begin(), values.end(), values.begin(), DisplayDecibels);
    }
    canvas_.SetInk(PlotInk::kFloat);
    DrawTrace(panel, values);
    canvas_.SetInk(PlotInk::kBlack);
}

// A signal's spectra lie over a response's magnitude, on its frequency axis.
bool PlotPainter::ShowsSignalSpectra(const Panel& panel) const {
    return !data_.SignalSpectra().Empty() &&
           data_.Mode() == static_cast<int>(GlobalMode::kFrequencyDomain) &&
           data_.Channel(panel.channel).kind == static_cast<int>(DisplayKind::kAbsolute);
}

// The input's spectrum, then the output's, in the panel's scale and limits,
// under the designs' traces so that those stay whole where they meet.
void PlotPainter::DrawSignalTraces(const Panel& panel) {
    if (!ShowsSignalSpectra(panel)) {
        return;
    }
    const bool decibels = data_.Channel(panel.channel).log != 0;
    const PlotSignalSpectra& spectra = data_.SignalSpectra();
    for (const auto& [ink, magnitude] : {std::pair{PlotInk::kSignalInput, &spectra.input},
                                         std::pair{PlotInk::kSignalOutput, &spectra.output}}) {
        std::vector<double> values = *magnitude;
        if (decibels) {
            std::transform(values.begin(), values.end(), values.begin(), DisplayDecibels);
        }
        canvas_.SetInk(ink);
        DrawTrace(panel, values);
    }
    canvas_.SetInk(PlotInk::kBlack);
}

// The legend of the spectra when a panel draws them, then the reference's.
std::vector<LegendEntry> PlotPainter::Legend() const {
    std::vector<LegendEntry> legend;
    if (std::any_of(panels_, panels_ + panelCount_,
                    [this](const Panel& panel) { return ShowsSignalSpectra(panel); })) {
        legend.push_back({PlotInk::kSignalInput, "Input"});
        legend.push_back({PlotInk::kSignalOutput, "Output"});
    }
    if (!data_.Reference().Empty()) {
        legend.push_back({PlotInk::kReference, data_.Reference().legend});
    }
    return legend;
}

// The held design under everything else of the panel, so that the current
// design's traces stay whole where they meet it.
void PlotPainter::DrawReferenceTrace(const Panel& panel) {
    if (data_.Reference().Empty()) {
        return;
    }
    canvas_.SetInk(PlotInk::kReference);
    DrawTrace(panel, data_.Channel(panel.channel).referenceBuffer);
    canvas_.SetInk(PlotInk::kBlack);
}

void PlotPainter::DrawTrace(const Panel& panel, const std::vector<double>& values) {
    switch (data_.Style()) {
        case TraceStyle::kStems:
            DrawStems(panel, values);
            return;
        case TraceStyle::kSteps:
            DrawSteps(panel, values);
            return;
        case TraceStyle::kLine:
        default:
            DrawLineTrace(panel, values);
            return;
    }
}

// A stem from the zero line to each value of the index range, with a small
// square head that marks a value lying on the zero line too.
void PlotPainter::DrawStems(const Panel& panel, const std::vector<double>& values) {
    if (values.size() > kPointByPointMaxCount) {
        DrawStemColumns(panel, values);
        return;
    }
    constexpr int kHead = 2;  // half the head's side, pixels
    const std::int64_t first = std::max(data_.XMin(), 0);
    const std::int64_t last = std::min(static_cast<std::int64_t>(data_.XMax()),
                                       static_cast<std::int64_t>(values.size()) - 1);
    for (std::int64_t i = first; i <= last; ++i) {
        const std::optional<Point> point = TracePoint(panel, values, i);
        if (!point) {
            continue;
        }
        const auto [x, y] = *point;
        canvas_.Line(x, panel.zero, x, y);
        canvas_.Line(x - kHead, y - kHead, x + kHead, y - kHead);
        canvas_.Line(x + kHead, y - kHead, x + kHead, y + kHead);
        canvas_.Line(x + kHead, y + kHead, x - kHead, y + kHead);
        canvas_.Line(x - kHead, y + kHead, x - kHead, y - kHead);
    }
}

// Many stems to a pixel column: one line per column from the zero line through
// all its values, the pixels their stems cover; no heads, which would merge.
void PlotPainter::DrawStemColumns(const Panel& panel, const std::vector<double>& values) {
    const std::int64_t first = std::max(data_.XMin(), 0);
    const std::int64_t last = std::min(static_cast<std::int64_t>(data_.XMax()),
                                       static_cast<std::int64_t>(values.size()) - 1);
    std::optional<Point> column;  // x and the lowest y of the pending column
    int high = 0;                 // its highest y
    const auto flush = [&] {
        if (column) {
            canvas_.Line(column->first, column->second, column->first, high);
        }
    };
    for (std::int64_t i = first; i <= last; ++i) {
        const std::optional<Point> point = TracePoint(panel, values, i);
        if (!point) {
            continue;
        }
        const auto [x, y] = *point;
        if (!column || column->first != x) {
            flush();
            column = Point{x, std::min(y, panel.zero)};
            high = std::max(y, panel.zero);
        }
        column->second = std::min(column->second, y);
        high = std::max(high, y);
    }
    flush();
}

// Each value held from its index to the next one's, joined by vertical risers;
// the last value is held over one index step, within the plot's width.
void PlotPainter::DrawSteps(const Panel& panel, const std::vector<double>& values) {
    if (values.size() > kPointByPointMaxCount) {
        DrawStepColumns(panel, values);
        return;
    }
    const std::int64_t first = std::max(data_.XMin(), 0);
    const std::int64_t last = std::min(static_cast<std::int64_t>(data_.XMax()),
                                       static_cast<std::int64_t>(values.size()) - 1);
    std::optional<Point> previous;
    for (std::int64_t i = first; i <= last; ++i) {
        const std::optional<Point> point = TracePoint(panel, values, i);
        if (!point) {
            previous.reset();
            continue;
        }
        const auto [x, y] = *point;
        if (previous) {
            canvas_.Line(x, previous->second, x, y);
        }
        const int end = std::min(XAt(static_cast<double>(i + 1)), width_ - layout_.left);
        canvas_.Line(x, y, end, y);
        previous = Point{end, y};
    }
}

// The staircase of many values to a pixel column, a column at a time.
void PlotPainter::DrawStepColumns(const Panel& panel, const std::vector<double>& values) {
    const std::int64_t first = std::max(data_.XMin(), 0);
    const std::int64_t last = std::min(static_cast<std::int64_t>(data_.XMax()),
                                       static_cast<std::int64_t>(values.size()) - 1);
    ColumnTrace trace(canvas_, true);
    std::int64_t held = -1;  // the index whose value the line holds at its end
    const auto hold = [&] {
        if (const std::optional<Point> end = trace.Flush(); end && held >= 0) {
            const int to = std::min(XAt(static_cast<double>(held + 1)), width_ - layout_.left);
            canvas_.Line(end->first, end->second, to, end->second);
        }
    };
    for (std::int64_t i = first; i <= last; ++i) {
        const std::optional<Point> point = TracePoint(panel, values, i);
        if (!point) {
            hold();
            trace.Break();
            held = -1;
            continue;
        }
        trace.LineTo(*point);
        held = i;
    }
    hold();
}

void PlotPainter::DrawLineTrace(const Panel& panel, const std::vector<double>& values) {
    const std::int64_t first = data_.XMin();
    const std::int64_t last = data_.XMax();
    const auto count = static_cast<std::int64_t>(values.size());
    std::optional<Point> previous;  // none at the start and after a left-out point
    ColumnTrace columns(canvas_, false);
    const bool byColumn = values.size() > kPointByPointMaxCount;
    const auto visit = [&](std::int64_t i) {
        const std::optional<Point> point = TracePoint(panel, values, i);
        if (!point) {
            previous.reset();
            columns.Break();
            return;
        }
        const auto [x, y] = *point;
        const Point from = previous.value_or(Point{i == first ? layout_.left : x, y});
        if (byColumn) {
            columns.LineTo(*point, from);
        } else {
            canvas_.Line(from.first, from.second, x, y);
        }
        previous = point;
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
    columns.Flush();
}

void PlotPainter::DrawValueGrid(const Panel& panel) {
    int n = panel.height / 12;
    if (n % 2 != 0) {
        n -= 1;
    }
    if (n <= 0) {  // not reached for a window that passed the size check
        return;
    }
    const int halfFontHeight = layout_.fontHeight / 2;  // whole pixels
    for (int j = 0; j <= n; ++j) {
        const int y = panel.top + (j * panel.height) / n;
        const double value = (panel.zero - y) / panel.scale + panel.Shift();
        canvas_.Line(layout_.left - 2, y, layout_.left + 2, y);
        canvas_.Line(layout_.left + 2, y, width_ - layout_.left, y);
        const double drop = static_cast<double>(n - j) / n * halfFontHeight;
        canvas_.Text(layout_.left / 20, y + static_cast<int>(drop), PlotValueText(value));
    }
}

// Under the lowest panel: below the index labels when they lie there too.
void PlotPainter::DrawVerdict() {
    const std::string& verdict = data_.Mask().verdict;
    if (verdict.empty()) {
        return;
    }
    const int labelRow = panels_[0].bottom + layout_.fontHeight - 3;
    const int row = panelCount_ == 1 ? labelRow + layout_.fontHeight + 1
                                     : panels_[panelCount_ - 1].bottom + layout_.fontHeight - 3;
    canvas_.Text(layout_.left, row, verdict);
}

// The mask lies over the magnitude of a response: N bins below half the
// sampling rate, so that bin i is normalised frequency i / (2 N).
void PlotPainter::DrawMask(const Panel& panel) {
    if (data_.Mask().segments.empty() ||
        data_.Mode() != static_cast<int>(GlobalMode::kFrequencyDomain) ||
        data_.Channel(panel.channel).kind != static_cast<int>(DisplayKind::kAbsolute)) {
        return;
    }
    for (const MaskSegment& segment : data_.Mask().segments) {
        DrawMaskLimit(panel, segment, segment.low);
        DrawMaskLimit(panel, segment, segment.high);
    }
    DrawBreaches(panel);
    canvas_.SetInk(PlotInk::kBlack);
}

// The limit over the part of the segment's range that the index range shows, as
// a line through the bins inside it and its ends; where the limit lies outside
// the panel's value range (or, in decibels, at 0 or below) it is left out.
void PlotPainter::DrawMaskLimit(const Panel& panel, const MaskSegment& segment,
                                const MaskLimit& limit) {
    const DisplayChannel& channel = data_.Channel(panel.channel);
    const double binsPerUnit = 2.0 * data_.PointCount();
    const double first =
        std::max({segment.lowerEdge * binsPerUnit, 0.0, static_cast<double>(data_.XMin())});
    const double last = std::min(
        {segment.upperEdge * binsPerUnit, binsPerUnit / 2.0, static_cast<double>(data_.XMax())});
    if (!(first <= last)) {  // also when an edge is not a number
        return;
    }
    std::vector<double> indices{first};
    for (int i = static_cast<int>(std::floor(first)) + 1; i < last; ++i) {
        indices.push_back(static_cast<double>(i));
    }
    indices.push_back(last);

    canvas_.SetInk(PlotInk::kLimit);
    // The line waiting to be drawn; points on its horizontal continuation extend it.
    std::optional<std::pair<Point, Point>> pending;
    const auto flush = [&] {
        if (pending) {
            const auto [from, to] = *pending;
            canvas_.Line(from.first, from.second, to.first, to.second);
        }
        pending.reset();
    };
    for (const double index : indices) {
        const std::optional<double> value =
            LimitInChannelUnits(LimitAt(segment, limit, index / binsPerUnit), channel.log != 0);
        if (!value || !(*value >= panel.yMin && *value <= panel.yMax)) {
            flush();
            continue;
        }
        const int y = panel.zero - pixels_.TruncOr((*value - panel.Shift()) * panel.scale, 0);
        const Point point{std::clamp(XAt(index), layout_.left, width_ - layout_.left), y};
        if (!pending) {
            pending = std::pair{point, point};
        } else if (pending->first == pending->second ||
                   (pending->first.second == y && pending->second.second == y)) {
            pending->second = point;
        } else {
            const Point joint = pending->second;
            flush();
            pending = std::pair{joint, point};
        }
    }
    flush();
}

// Every piece of the trace with an end on a bin that breaks a limit, over the trace.
void PlotPainter::DrawBreaches(const Panel& panel) {
    const std::vector<double>& trace = data_.Channel(panel.channel).buffer;
    if (trace.size() > kPointByPointMaxCount) {
        DrawBreachColumns(panel);
        return;
    }
    const std::vector<bool> breaching = BreachingBins(data_.Mask(), data_.Channel(panel.channel));
    const std::int64_t first = std::max(data_.XMin(), 0);
    const std::int64_t last = std::min(static_cast<std::int64_t>(data_.XMax()),
                                       static_cast<std::int64_t>(breaching.size()) - 1);
    canvas_.SetInk(PlotInk::kBreach);
    for (std::int64_t i = first; i < last; ++i) {
        if (!breaching[static_cast<size_t>(i)] && !breaching[static_cast<size_t>(i + 1)]) {
            continue;
        }
        const std::optional<Point> from = TracePoint(panel, trace, i);
        const std::optional<Point> to = TracePoint(panel, trace, i + 1);
        if (from && to) {
            canvas_.Line(from->first, from->second, to->first, to->second);
        }
    }
}

// The breaching pieces of a trace of many bins to a pixel column: each run of
// joined pieces as one line a column at a time.
void PlotPainter::DrawBreachColumns(const Panel& panel) {
    const std::vector<double>& trace = data_.Channel(panel.channel).buffer;
    const std::vector<bool> breaching = BreachingBins(data_.Mask(), data_.Channel(panel.channel));
    const std::int64_t first = std::max(data_.XMin(), 0);
    const std::int64_t last = std::min(static_cast<std::int64_t>(data_.XMax()),
                                       static_cast<std::int64_t>(breaching.size()) - 1);
    canvas_.SetInk(PlotInk::kBreach);
    ColumnTrace columns(canvas_, false);
    std::int64_t end = -1;  // the index the pending run ends on
    for (std::int64_t i = first; i < last; ++i) {
        if (!breaching[static_cast<size_t>(i)] && !breaching[static_cast<size_t>(i + 1)]) {
            continue;
        }
        const std::optional<Point> from = TracePoint(panel, trace, i);
        const std::optional<Point> to = TracePoint(panel, trace, i + 1);
        if (!from || !to) {
            continue;
        }
        if (end != i) {
            columns.Break();
            columns.LineTo(*from);
        }
        columns.LineTo(*to);
        end = i + 1;
    }
    columns.Flush();
}

double PlotPainter::IndexValueAt(int x) const {
    return IndexAtX(data_, layout_, xScale_, x);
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
    const int labelRow = panels_[0].bottom + layout_.fontHeight - 3;
    for (int k = 0; k <= 8; ++k) {
        const int x = layout_.left + (k * layout_.plotWidth) / 8;
        for (int p = 0; p < panelCount_; ++p) {
            const Panel& panel = panels_[p];
            canvas_.Line(x, panel.zero - 1, x, panel.zero + 1);
            canvas_.Line(x, panel.bottom, x, panel.top);
        }
        const int labelX = x - static_cast<int>((k + 1) * 0.4 * layout_.fontHeight);
        canvas_.Text(labelX, labelRow, PlotValueText(LabelValue(IndexValueAt(x))));
    }
}

}  // namespace

void PaintPlot(PlotData& data, PlotCanvas& canvas, const PlotGeometry& geometry) {
    if (PlotTooSmall(geometry)) {
        return;
    }
    PlotPainter(data, canvas, geometry).Paint();
}

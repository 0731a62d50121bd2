#include "plot/view_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/tap_spectrum.h"
#include "plot/zeros_painter.h"

namespace {

// A real series for the painter: the values and as many zero imaginary parts.
struct RealSeries {
    std::vector<double> values;
    std::vector<double> zeros;

    explicit RealSeries(std::vector<double> v) : values(std::move(v)), zeros(values.size(), 0.0) {}
};

std::vector<double> RunningSum(std::vector<double> values) {
    std::partial_sum(values.begin(), values.end(), values.begin());
    return values;
}

std::string TapUnits(const PlottedDesign& design) {
    return design.bitWidth > 0 ? " (integer taps, " + std::to_string(design.bitWidth) + " bits)"
                               : std::string();
}

// The finite values' range, both 0 when there are none.
std::pair<double, double> FiniteRange(const std::vector<double>& a, const std::vector<double>& b) {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const std::vector<double>* values : {&a, &b}) {
        for (const double value : *values) {
            if (std::isfinite(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    return low <= high ? std::pair{low, high} : std::pair{0.0, 0.0};
}

// The range widened by a twentieth of its span on both sides, so that a trace
// at either end (a flat delay, the tallest stem) stays off the panel's edge.
std::pair<double, double> Padded(std::pair<double, double> range) {
    const double margin = (range.second - range.first) / 20.0;
    return {range.first - margin, range.second + margin};
}

// What a view over one real channel shows: its values, the reference's, and
// how they are drawn.
struct ChannelView {
    std::vector<double> values;
    std::vector<double> referenceValues;  // empty: no reference
    std::string legend;
    std::string title;
    TraceStyle style = TraceStyle::kLine;
    GlobalMode mode = GlobalMode::kUndefined;
    int xMax = 0;  // the last index shown; the painter's reset (0 .. N) when 0
    std::pair<double, double> yRange{0.0, 0.0};  // both 0: automatic
};

void PaintChannelView(const ChannelView& view, PlotCanvas& canvas, const PlotGeometry& geometry) {
    const RealSeries series(view.values);
    PlotData data;
    data.SetData(series.values.data(), series.zeros.data(), static_cast<int>(series.values.size()));
    if (!view.referenceValues.empty()) {
        data.SetReference({view.referenceValues,
                           std::vector<double>(view.referenceValues.size(), 0.0), view.legend});
    }
    data.SetTraceStyle(view.style);
    data.SetTracesOverGrid(true);
    data.SetTitle(view.title);
    data.SetDisplaySettings({.globalMode = view.mode,
                             .display1 = DisplayKind::kReal,
                             .display2 = DisplayKind::kNone,
                             .y1Scale = AxisScale::kLinear,
                             .xMin = 0,
                             .xMax = view.xMax,
                             .y1Min = view.yRange.first,
                             .y1Max = view.yRange.second});
    data.ComputeDisplay();
    PaintPlot(data, canvas, geometry);
}

// Impulse and step: one value per tap over the tap index, the reference's taps
// in the current units; the index axis covers the longer of the two.
ChannelView TapView(PlotView view, ViewedDesign& current, ViewedDesign* reference) {
    const int bitWidth = current.Design().bitWidth;
    ChannelView shown;
    shown.values = current.Design().taps;
    if (reference != nullptr) {
        shown.referenceValues = reference->TapsInUnitsOf(bitWidth);
        shown.legend = ReferenceLegend(reference->Design());
    }
    if (view == PlotView::kStep) {
        shown.values = RunningSum(std::move(shown.values));
        shown.referenceValues = RunningSum(std::move(shown.referenceValues));
        shown.style = TraceStyle::kSteps;
        shown.title = "Step response" + TapUnits(current.Design());
    } else {
        shown.style = TraceStyle::kStems;
        shown.title = "Impulse response" + TapUnits(current.Design());
    }
    shown.xMax = static_cast<int>(std::max(shown.values.size(), shown.referenceValues.size()));
    // Stems and steps stand on 0, which the range holds even when every value
    // lies on one side of it.
    const auto [low, high] = FiniteRange(shown.values, shown.referenceValues);
    shown.yRange = Padded({std::min(low, 0.0), std::max(high, 0.0)});
    return shown;
}

// The delay rounded to 1e-9 samples, far below a pixel: the rounding noise of
// a flat delay would otherwise move pieces of its line a pixel up or down
// where the flat value falls on a pixel's edge.
std::vector<double> DrawnDelay(const std::vector<double>& delay) {
    std::vector<double> drawn = delay;
    for (double& value : drawn) {
        value = std::round(value * 1e9) / 1e9;
    }
    return drawn;
}

ChannelView DelayView(ViewedDesign& current, ViewedDesign* reference) {
    ChannelView shown;
    shown.values = DrawnDelay(current.Delay());
    if (reference != nullptr) {
        shown.referenceValues = DrawnDelay(reference->Delay());
        shown.legend = ReferenceLegend(reference->Design());
    }
    shown.title = "Group delay in samples";
    shown.mode = GlobalMode::kFrequencyDomain;
    shown.xMax = kViewBins - 1;
    const auto [low, high] = FiniteRange(shown.values, shown.referenceValues);
    // A flat delay (every linear-phase design) in the middle of a range one
    // sample wide, whose labels then differ in their shown digits.
    const double middle = (low + high) / 2.0;
    shown.yRange = high - low < 1.0 ? std::pair{middle - 0.5, middle + 0.5} : Padded({low, high});
    return shown;
}

// kNoZerosCaption when a design in the view has more taps than its zeros are
// computed for, otherwise nothing.
std::string ZerosCaption(const ViewedDesign* current, const ViewedDesign* reference) {
    for (const ViewedDesign* design : {current, reference}) {
        if (design != nullptr && design->Design().taps.size() > kZerosMaxLength) {
            return kNoZerosCaption;
        }
    }
    return {};
}

}  // namespace

void PaintView(PlotView view, PlotData& response, ViewedDesign* current, ViewedDesign* reference,
               PlotCanvas& canvas, const PlotGeometry& geometry) {
    if (view == PlotView::kResponse) {
        PaintPlot(response, canvas, geometry);
        return;
    }
    if (current == nullptr) {
        return;
    }
    switch (view) {
        case PlotView::kImpulse:
        case PlotView::kStep:
            PaintChannelView(TapView(view, *current, reference), canvas, geometry);
            return;
        case PlotView::kGroupDelay:
            PaintChannelView(DelayView(*current, reference), canvas, geometry);
            return;
        case PlotView::kZeros:
            PaintZeros(current->Zeros(),
                       reference != nullptr ? reference->Zeros() : std::vector<ZeroGroup>{},
                       reference != nullptr ? ReferenceLegend(reference->Design()) : std::string(),
                       ZerosCaption(current, reference), canvas, geometry);
            return;
        case PlotView::kResponse:
        default:
            return;
    }
}

PlotReference ResponseReference(const ViewedDesign& reference, int bitWidth, int bins) {
    ComplexSeries spectrum = TapSpectrum(reference.TapsInUnitsOf(bitWidth), bins, 2 * bins);
    return {std::move(spectrum.re), std::move(spectrum.im), ReferenceLegend(reference.Design())};
}

std::string ReferenceLegend(const PlottedDesign& reference) {
    return "Reference: " + reference.summary;
}

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plot/display_settings.h"
#include "plot/plot_mask.h"

// A magnitude in decibels as the display shows it: 20 lg(magnitude + 1e-12).
double DisplayDecibels(double magnitude);

// One of the plot's two channels: its settings, its display buffer and the
// extents ComputeDisplay found in it. The y limits are in the channel's units
// (decibels on a logarithmic axis); yMin = yMax = 0 asks for automatic limits.
struct DisplayChannel {
    int kind = 0;  // a DisplayKind value, stored unchecked
    int log = 0;   // 0 linear values, otherwise decibels
    double yMin = 0.0;
    double yMax = 0.0;
    double extentMin = 0.0;
    double extentMax = 0.0;
    std::vector<double> buffer;           // N values shown by the channel
    std::vector<double> referenceBuffer;  // the reference's values, empty without one

    bool Shown() const { return kind != static_cast<int>(DisplayKind::kNone); }
};

// How a channel's values are joined: a line through the points (a response),
// a stem from the zero line to each point (taps), or a staircase holding each
// value up to the next index (a step response).
enum class TraceStyle { kLine, kStems, kSteps };

// A design held for comparison, as the series of the plot shows it: a complex
// series indexed as the plot's own (re and im of one size), and the legend that
// names it ("Reference: 35 taps, bandpass").
struct PlotReference {
    std::vector<double> re;
    std::vector<double> im;
    std::string legend;

    bool Empty() const { return re.empty(); }
};

// The spectra of a signal before and after the filter, as the plot shows them
// over the magnitude: one linear value per point of the plot's series (bin i at
// the normalised frequency i / (2 N)), in the units of the design's taps (see
// SignalSpectrumOnBins). Both empty: none.
struct PlotSignalSpectra {
    std::vector<double> input;
    std::vector<double> output;

    bool Empty() const { return input.empty() && output.empty(); }
};

// The computation behind the "Lumen Data" plot window, without any window: a
// complex series of N points (two caller-owned arrays, not copied), the display
// settings, and the two display buffers derived from them. The window holds
// one, the painter (plot/plot_painter.h) draws it, and painting may write
// back the index range and the y limits.
class PlotData {
public:
    // re, im: n doubles each (n >= 1), owned by the caller and read until the
    // next SetData or the end of this object. Both buffers become n zeros.
    void SetData(const double* re, const double* im, int n);

    // Stores the thirteen settings as given, unchecked (display_settings.h
    // says what each holds). Neither recomputes nor repaints.
    void SetDisplaySettings(const DisplaySettings& settings);

    // Fills both buffers from the data by kind and scale (magnitude, parts,
    // phase, unwrapped phase; in decibels 20 lg(|value| + 1e-12)), and the
    // reference buffers from the reference the same way, then finds each
    // channel's extents over b[0] and b[xMin .. xMax-1] of both its buffers.
    // Indices of that range outside a buffer are not read. Does nothing to a
    // buffer of kind None (or an unknown kind).
    void ComputeDisplay();

    int PointCount() const { return pointCount_; }
    int Mode() const { return mode_; }
    double SamplingFrequency() const { return samplingFrequency_; }
    int XLog() const { return xLog_; }
    int XMin() const { return xMin_; }
    int XMax() const { return xMax_; }
    // channel: 1 or 2.
    const DisplayChannel& Channel(int channel) const;

    // The requirements to draw over the magnitude and the verdict under the
    // panels (see PaintPlot); kept until the next SetMask, empty at first.
    void SetMask(PlotMask mask) { mask_ = std::move(mask); }
    const PlotMask& Mask() const { return mask_; }

    // The floating-point design's magnitude beside integer taps: one linear
    // value per point, in the integer taps' units (x 2^bitWidth), drawn over
    // the panels showing the magnitude (see PaintPlot); empty (as at first):
    // none. Kept until the next SetFloatMagnitude.
    void SetFloatMagnitude(std::vector<double> magnitude) {
        floatMagnitude_ = std::move(magnitude);
    }
    const std::vector<double>& FloatMagnitude() const { return floatMagnitude_; }

    // The design held for comparison, drawn under the trace of each panel in
    // the panel's kind and scale, with its legend above the panels (see
    // PaintPlot); empty (as at first): none. Kept until the next SetReference;
    // ComputeDisplay fills its buffers.
    void SetReference(PlotReference reference) { reference_ = std::move(reference); }
    const PlotReference& Reference() const { return reference_; }

    // A signal's spectra drawn under everything else of each panel showing the
    // magnitude, with their legend (see PaintPlot); empty (as at first): none.
    // Kept until the next SetSignalSpectra.
    void SetSignalSpectra(PlotSignalSpectra spectra) { signalSpectra_ = std::move(spectra); }
    const PlotSignalSpectra& SignalSpectra() const { return signalSpectra_; }

    // How the traces join their points; kLine at first.
    void SetTraceStyle(TraceStyle style) { traceStyle_ = style; }
    TraceStyle Style() const { return traceStyle_; }

    // Whether the traces are drawn over a light grid (the views of taps and
    // of the delay, whose values often lie on a grid line) or under a black one
    // (the response, as it always was); under at first.
    void SetTracesOverGrid(bool over) { tracesOverGrid_ = over; }
    bool TracesOverGrid() const { return tracesOverGrid_; }

    // A line naming what the picture shows, above the panels on the left;
    // empty (as at first): none.
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& Title() const { return title_; }

    // Painting's write-back: the index range after a reset, a channel's y
    // limits after the automatic range.
    void SetIndexRange(int xMin, int xMax);
    void SetValueRange(int channel, double yMin, double yMax);

private:
    DisplayChannel& MutableChannel(int channel);
    void FindExtents(DisplayChannel& channel) const;

    const double* re_ = nullptr;
    const double* im_ = nullptr;
    int pointCount_ = 0;
    int mode_ = 0;
    double samplingFrequency_ = 0.0;
    int xLog_ = 0;
    int xMin_ = 0;
    int xMax_ = 0;
    DisplayChannel channel1_;
    DisplayChannel channel2_;
    PlotMask mask_;
    std::vector<double> floatMagnitude_;
    PlotReference reference_;
    PlotSignalSpectra signalSpectra_;
    TraceStyle traceStyle_ = TraceStyle::kLine;
    bool tracesOverGrid_ = false;
    std::string title_;
};

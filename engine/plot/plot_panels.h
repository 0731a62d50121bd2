#pragma once

#include <vector>

#include "plot/plot_data.h"
#include "plot/plot_layout.h"

// One panel of the response picture: where it lies and how its values map to
// pixels (client coordinates, y downward).
struct PlotPanel {
    int channel = 0;  // 1 or 2
    int top = 0;
    int bottom = 0;
    int height = 0;      // bottom - top
    double scale = 0.0;  // pixels per unit of the channel's values
    int zero = 0;        // y of the zero line
    double yMin = 0.0;   // the limits painted, in the channel's units
    double yMax = 0.0;

    // The amount the range is shifted by so that values count from the zero line.
    double Shift() const { return (yMin >= 0.0 ? yMin : 0.0) + (yMax <= 0.0 ? yMax : 0.0); }
    // The value at pixel row y (any row, inside the panel or not).
    double ValueAt(int y) const { return (zero - y) / scale + Shift(); }
};

// The panels of the shown channels, channel 1 first (none, one or two), with
// the y limits `data` holds now: after PaintPlot has written its automatic
// ranges back, the panels the picture shows.
std::vector<PlotPanel> LayOutPanels(const PlotData& data, const PlotLayout& layout);

// The horizontal scale of the index axis, pixels per index (linear) or per
// decade (logarithmic), for the index range `data` holds.
double IndexScale(const PlotData& data, const PlotLayout& layout);

// The point index (not rounded) at pixel column x, the inverse of where the
// painter puts an index; `scale` from IndexScale.
double IndexAtX(const PlotData& data, const PlotLayout& layout, double scale, int x);

#pragma once

#include <optional>

#include "plot/display_settings.h"
#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/plot_panels.h"

// Zooming the response picture with the mouse or the keys: each zoom gives the
// display settings the user would have typed into the display settings dialog
// for it. `painted` is the plot's data as the last PaintPlot left it (its index
// range and its automatic y limits written back), `geometry` that picture's;
// pixel positions are client coordinates.

// The panel under the pixel (x, y), inside its frame (edges included), or nothing.
std::optional<PlotPanel> PanelAt(const PlotData& painted, const PlotGeometry& geometry, int x,
                                 int y);

// The point index nearest to column x, within the range shown and the data
// (0 .. PointCount() - 1).
int PointAt(const PlotData& painted, const PlotGeometry& geometry, int x);

// The settings after a rectangle dragged from `from` to `to` (either corner
// first) on the panel under `from`: X Min and X Max the indices at its left and
// right edges (outward to whole indices, within the data, at least one index
// apart), that panel's Y Min and Y Max its bottom and top edges (clamped to the
// panel, rounded to a thousandth of their span's decade). A rectangle under 3
// pixels high zooms only the x range; nothing when `from` lies on no panel or
// the rectangle is under 3 pixels wide (a click).
struct PlotPixel {
    int x = 0;
    int y = 0;
};
std::optional<DisplaySettings> ZoomedToRectangle(const DisplaySettings& settings,
                                                 const PlotData& painted,
                                                 const PlotGeometry& geometry, PlotPixel from,
                                                 PlotPixel to);

// The settings with the index range scaled by `factor` (below 1 zooms in) about
// point index `centre`, which keeps its place: rounded outward to whole
// indices, at least 2 indices wide, within 0 .. count - 1 (count >= 1, the
// data's points); the y limits as they were.
DisplaySettings ZoomedAbout(const DisplaySettings& settings, int count, double centre,
                            double factor);

// The settings of the full range: X Min 0, X Max count - 1 and every Y limit 0
// (automatic).
DisplaySettings ZoomedOut(const DisplaySettings& settings, int count);

// The settings with the index range from point a to point b (either first), at
// least one index wide, within 0 .. count - 1 (count >= 2); the y limits as
// they were: the key-driven rectangle, which spans the panels' height.
DisplaySettings ZoomedToPoints(const DisplaySettings& settings, int count, int a, int b);

// The index nearest to column x on a linear axis from index 0 to `xMax` over
// the plot's width (the impulse, step and delay views), within 0 .. count - 1.
int LinearIndexAt(const PlotGeometry& geometry, int xMax, int count, int x);

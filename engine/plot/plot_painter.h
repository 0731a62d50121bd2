#pragma once

#include "plot/plot_canvas.h"
#include "plot/plot_data.h"

// The face the label font asks for; the desktop maps it to Liberation Serif.
inline constexpr const char* kPlotLabelFace = "Times New Roman";

// The sizes the painting depends on, in pixels: the window's outer (frame)
// rectangle sets the layout, the client area is where the canvas draws. A
// picture without a frame (an image, an SVG file) has both the same.
struct PlotGeometry {
    int outerWidth = 0;
    int outerHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

// Paints the plot of `data` on `canvas` (a signal's spectra, data.SignalSpectra(),
// are drawn in Frequency-Domain mode on each panel of kind Absolute, under every
// other trace, in the panel's scale and limits: the input's in
// PlotInk::kSignalInput, then the output's in PlotInk::kSignalOutput, with the
// legend "Input" and "Output" left of the reference's; without them no ink is
// set for them): one or two panels with axes, zero
// lines, traces, value and index grids and their labels. A mask (data.Mask())
// adds, in Frequency-Domain mode on each panel showing the magnitude (kind
// Absolute, linear or in decibels), every segment's two limits over its range
// in PlotInk::kLimit and, in PlotInk::kBreach over the trace, every piece of it
// with an end on a bin that breaks a limit (see BreachingBins), both over the
// grid; and its verdict as a label under the lowest panel (below the index
// labels when they lie there too). An empty mask draws nothing and sets no ink,
// so the picture stays as it was without one. A float magnitude
// (data.FloatMagnitude()) is drawn under the trace of each panel of kind
// Absolute, in its scale and limits (in decibels as DisplayDecibels gives it),
// in PlotInk::kFloat; without one no ink is set. A reference
// (data.Reference()) is drawn under everything else of each panel, in the
// panel's kind and scale, in PlotInk::kReference, with its legend on the
// right of the row above the first panel; the title (data.Title()) lies on the
// left of that row. The traces join their points as data.Style() says: lines,
// stems (with a small square head) from the zero line, or a staircase; over
// the grid, drawn in PlotInk::kGrid then, when data.TracesOverGrid(), else
// under it. A trace (or its breaching pieces) of more than
// kPointByPointMaxCount values, a long design's fine response or the taps of a
// long filter, is drawn a pixel column at a time (ColumnTrace): the pixels of
// every point with a few lines per column; stems then share one line per
// column without heads. Without
// reference, title and with lines the picture is the one before them, and no
// ink is set for them. Draws nothing when the
// outer size is below 100 x 150 or both channels are None. Writes back into
// `data` the index range (reset to 0 .. N when xMin equals xMax) and the y
// limits of both channels (automatic range, widened to at least 0.2). Any
// settings and any data, NaN and infinities included, give a picture: points
// that are not finite are left out and coordinates are kept within a few
// client sizes of the canvas. Leaves the canvas with the font it had.
void PaintPlot(PlotData& data, PlotCanvas& canvas, const PlotGeometry& geometry);

#pragma once

#include "plot/plot_canvas.h"
#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/plot_view.h"
#include "plot/viewed_design.h"

// Paints `view` on `canvas`, the same on a window, an image and an SVG file:
//   kResponse    PaintPlot(response) as it stands; the reference in it is the
//                caller's (ResponseReference), `reference` is not read here;
//   kImpulse     the taps as stems over the tap index, in their own units
//                (whole numbers for integer taps), as the time-domain picture
//                labels an index axis;
//   kStep        the running sum of the taps as a staircase over the same axis;
//   kGroupDelay  GroupDelay in samples over the 1024 bins up to half the
//                sampling rate, labelled in cycles per sample; its value range
//                is that of the finite delays, at least one sample wide;
//   kZeros       PaintZeros, captioned kNoZerosCaption when the current or
//                the reference design has more than kZerosMaxLength taps
//                (such a design has no zeros computed, and none drawn).
// A `reference` (nullptr: none) is drawn under the current design in
// PlotInk::kReference (its taps in the current design's units), with its legend.
// Without a `current` design only kResponse draws anything.
void PaintView(PlotView view, PlotData& response, ViewedDesign* current, ViewedDesign* reference,
               PlotCanvas& canvas, const PlotGeometry& geometry);

// The reference as the Response view draws it (PlotData::SetReference): its
// response over the `bins` bins of the 2 bins-point transform (bins a power of
// two: the response's PointCount, so that both lie on one axis), in the units of
// taps of `bitWidth` bits, with its legend.
PlotReference ResponseReference(const ViewedDesign& reference, int bitWidth, int bins);

// "Reference: " and the design's summary.
std::string ReferenceLegend(const PlottedDesign& reference);

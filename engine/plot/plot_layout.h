#pragma once

#include <string>
#include <vector>

#include "plot/plot_canvas.h"
#include "plot/plot_painter.h"

// The frame every picture of the plot shares, in pixels: the margins left and
// right of the plotting area, the label font's height and the band above and
// below it that holds the title, the legend and the index labels.
struct PlotLayout {
    int width = 0;       // the outer width the layout follows
    int left = 0;        // the left (and right) margin; the value labels lie in it
    int plotWidth = 0;   // width - 2 left
    int fontHeight = 0;  // the label font's cell height
    int plotHeight = 0;  // the height the panels share, outer height - 40
    int inset = 0;       // the space above the first panel and below the last

    // The label font (kPlotLabelFace) for this size.
    PlotFont LabelFont() const { return {kPlotLabelFace, fontHeight, left / 10}; }
};

PlotLayout LayOutPlot(const PlotGeometry& geometry);

// Whether the outer size is below 100 x 150, where no picture is drawn.
bool PlotTooSmall(const PlotGeometry& geometry);

// On the row above the plotting area, whose top is at `top`: `title` on the
// left and, when `legend` is not empty, the reference's legend on the right (a
// piece of its line in PlotInk::kReference, then the text). Texts in the
// canvas's current font; leaves the ink black.
void DrawTitleAndLegend(PlotCanvas& canvas, const PlotLayout& layout, int top,
                        const std::string& title, const std::string& legend);

// One trace's entry in a legend: a piece of line in its ink, then its name.
struct LegendEntry {
    PlotInk ink;
    std::string text;
};

// As above with any number of entries, laid out from the right edge leftwards,
// the last entry rightmost; one kReference entry draws what the reference's
// legend alone does.
void DrawTitleAndLegend(PlotCanvas& canvas, const PlotLayout& layout, int top,
                        const std::string& title, const std::vector<LegendEntry>& legend);

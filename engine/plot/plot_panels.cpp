/*
 * Turns the data's display settings and a pixel layout into the positions and scales that drawing
 * and mouse lookup share. LayOutPanels stacks the shown channels and gives each its vertical
 * mapping. IndexScale must run first for the horizontal axis, as IndexAtX divides by its result
 * and branches on the same XLog().
 */
#include "plot/plot_panels.h"

#include <cmath>

std::vector<PlotPanel> LayOutPanels(const PlotData& data, const PlotLayout& layout) {
    std::vector<PlotPanel> panels;
    for (int channel = 1; channel <= 2; ++channel) {
        const DisplayChannel& c = data.Channel(channel);
        if (c.Shown()) {
            panels.push_back({.channel = channel, .yMin = c.yMin, .yMax = c.yMax});
        }
    }
    // The inset is kept at both ends of each half, so neighbouring panels lie two insets apart:
    // height 400 and inset 10 give 10..190 and 210..390.
    const int inset = layout.inset;
    if (panels.size() == 2) {
        const int half = layout.plotHeight / 2;
        panels[0].top = inset;
        panels[0].bottom = half - inset;
        panels[1].top = half + inset;
        panels[1].bottom = half + (half - inset);
    } else if (panels.size() == 1) {
        panels[0].top = inset;
        panels[0].bottom = layout.plotHeight - inset;
    }
    for (PlotPanel& panel : panels) {
        panel.height = panel.bottom - panel.top;
        panel.scale = panel.height / (panel.yMax - panel.yMin);
        if (panel.yMax > 0.0 && panel.yMin < 0.0) {
            // Within 0 .. height, or NaN for infinite limits, which lies on the top.
            const double offset = panel.yMax / (panel.yMax - panel.yMin) * panel.height;
            panel.zero = panel.top + (std::isnan(offset) ? 0 : static_cast<int>(offset));
        } else if (panel.yMax >= 0.0 && panel.yMin >= 0.0) {
            panel.zero = panel.bottom;
        } else {
            panel.zero = panel.top;
        }
    }
    return panels;
}

double IndexScale(const PlotData& data, const PlotLayout& layout) {
    const double span = static_cast<double>(data.XMax()) - static_cast<double>(data.XMin());
    // A span of one index or less takes the whole width, which also avoids dividing by zero.
    if (data.XLog() == 0) {
        return span > 1.0 ? layout.plotWidth / span : layout.plotWidth;
    }
    return (layout.plotWidth - 1) / std::log10(span);
}

double IndexAtX(const PlotData& data, const PlotLayout& layout, double scale, int x) {
    if (data.XLog() == 0) {
        return (x - layout.left) / scale + data.XMin();
    }
    // With 200 pixels per decade, the column 201 right of the left edge lies 10 indices past
    // XMin().
    return std::pow(10.0, (x - layout.left - 1) / scale) + data.XMin() + 1e-12;
}

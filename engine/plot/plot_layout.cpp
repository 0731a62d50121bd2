/*
 * Derives the plot's frame from the outer window size and draws the row of title and legend above
 * the panels, using that same frame for its positions.
 */
#include "plot/plot_layout.h"

#include <algorithm>

PlotLayout LayOutPlot(const PlotGeometry& geometry) {
    PlotLayout layout;
    layout.width = geometry.outerWidth;
    // The margin stops growing at 70 pixels, and the font follows it: a width of 800 gives left
    // 70, plotWidth 660 and fontHeight 8, a width of 400 gives 50, 300 and 6.
    layout.left = std::min(geometry.outerWidth / 8, 70);
    layout.plotWidth = geometry.outerWidth - 2 * layout.left;
    layout.fontHeight = layout.left / 8;
    layout.plotHeight = geometry.outerHeight - 40;
    layout.inset = std::min(layout.plotHeight / 16, 20);
    return layout;
}

bool PlotTooSmall(const PlotGeometry& geometry) {
    // At exactly 100 x 150 LayOutPlot still yields positive sizes: left 12, fontHeight 1,
    // plotHeight 110.
    return geometry.outerWidth < 100 || geometry.outerHeight < 150;
}

void DrawTitleAndLegend(PlotCanvas& canvas, const PlotLayout& layout, int top,
                        const std::string& title, const std::string& legend) {
    std::vector<LegendEntry> entries;
    if (!legend.empty()) {
        entries.push_back({PlotInk::kReference, legend});
    }
    DrawTitleAndLegend(canvas, layout, top, title, entries);
}

void DrawTitleAndLegend(PlotCanvas& canvas, const PlotLayout& layout, int top,
                        const std::string& title, const std::vector<LegendEntry>& legend) {
    const int row = std::max(top - layout.fontHeight - 2, 0);
    if (!title.empty()) {
        canvas.Text(layout.left, row, title);
    }
    const int lineY = row + layout.fontHeight / 2;
    int right = layout.width - layout.left;  // where the next entry to the left ends
    for (auto entry = legend.rbegin(); entry != legend.rend(); ++entry) {
        // Entries are placed from the right because only the text's measured width tells where it
        // starts. With fontHeight 8 and right = 730, a text 100 wide starts at 630, its line runs
        // from 598 to 622, and the next entry ends at 590.
        const int x = right - canvas.TextExtent(entry->text).width;
        canvas.SetInk(entry->ink);
        canvas.Line(x - 4 * layout.fontHeight, lineY, x - layout.fontHeight, lineY);
        canvas.SetInk(PlotInk::kBlack);
        canvas.Text(x, row, entry->text);
        right = x - 5 * layout.fontHeight;
    }
}

#pragma once

#include <set>
#include <string>

#include "plot/plot_canvas.h"

// Draws the plot as an SVG document of width x height pixels on a white
// background: every line a <line> element (crisp, 1 pixel, black; a line in
// another ink has the class "limit" or "breach", whose colours the document's
// style sheet gets only when it has such a line), every label
// a white <rect> box with a <text> element holding its characters in
// Liberation Serif (the desktop's stand-in for "Times New Roman"), scaled to the
// font's cell height and average character width. Text extents come from the
// font's advance widths, so boxes fit the glyphs as the desktop draws them.
class SvgCanvas : public PlotCanvas {
public:
    SvgCanvas(int width, int height);

    void Line(int x1, int y1, int x2, int y2) override;
    void SetInk(PlotInk ink) override { ink_ = ink; }
    void SetFont(const PlotFont& font) override { font_ = font; }
    PlotFont Font() const override { return font_; }
    void Text(int x, int y, const std::string& text) override;
    PlotTextSize TextExtent(const std::string& text) const override;

    // The complete document, closing tag included.
    std::string Document() const;

private:
    int width_;
    int height_;
    std::string body_;
    PlotFont font_;
    PlotInk ink_ = PlotInk::kBlack;
    std::set<PlotInk> inksUsed_;  // by the lines of the body
};

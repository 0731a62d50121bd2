#pragma once

#include <QFont>

#include "plot/plot_canvas.h"

class QPainter;

// Draws the plot on a QPainter (the plot window, or an image): 1-pixel lines
// without antialiasing, black unless an ink is set (PlotInkRgb), labels in
// black on opaque white boxes anchored at their top-left corner. A PlotFont's
// height is the character cell (ascent plus descent) and its average width that
// of the font's characters, as the desktop font interface the picture was
// designed for measures them; the QFont is sized and stretched to match.
class PainterCanvas : public PlotCanvas {
public:
    // Sets the painter up for the plot (pen, no antialiasing); `painter` must
    // be active and outlive the canvas.
    explicit PainterCanvas(QPainter& painter);

    void Line(int x1, int y1, int x2, int y2) override;
    void SetInk(PlotInk ink) override;
    void SetFont(const PlotFont& font) override;
    PlotFont Font() const override { return font_; }
    void Text(int x, int y, const std::string& text) override;
    PlotTextSize TextExtent(const std::string& text) const override;

    // The QFont that stands for `font`: pixel size chosen so that ascent plus
    // descent is font.height, stretched so that the average character width
    // is font.averageWidth (unchanged when that is 0).
    static QFont QtFont(const PlotFont& font);

private:
    QPainter& painter_;
    QFont defaultFont_;
    PlotFont font_;
};

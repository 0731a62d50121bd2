/*
 * Stores each line with the ink and each label with the font in force when it was drawn, so later
 * changes leave earlier records alone.
 */
#include "plot/recording_canvas.h"

void RecordingCanvas::Line(int x1, int y1, int x2, int y2) {
    lines_.push_back({x1, y1, x2, y2, ink_});
}

void RecordingCanvas::SetFont(const PlotFont& font) {
    font_ = font;
    fontsSet_.push_back(font);
}

void RecordingCanvas::Text(int x, int y, const std::string& text) {
    texts_.push_back({x, y, text, font_});
}

PlotTextSize RecordingCanvas::TextExtent(const std::string& text) const {
    return {static_cast<int>(text.size()) * font_.averageWidth, font_.height};
}

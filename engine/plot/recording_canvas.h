#pragma once

#include <string>
#include <vector>

#include "plot/plot_canvas.h"

// A canvas that keeps what was drawn, in order, for tests. Text extents are
// those of a fixed-pitch font: averageWidth per character, height per line.
class RecordingCanvas : public PlotCanvas {
public:
    struct RecordedLine {
        int x1, y1, x2, y2;
        PlotInk ink = PlotInk::kBlack;
        bool operator==(const RecordedLine&) const = default;
    };
    struct RecordedText {
        int x, y;
        std::string text;
        PlotFont font;
    };

    void Line(int x1, int y1, int x2, int y2) override;
    void SetInk(PlotInk ink) override { ink_ = ink; }
    void SetFont(const PlotFont& font) override;
    PlotFont Font() const override { return font_; }
    void Text(int x, int y, const std::string& text) override;
    PlotTextSize TextExtent(const std::string& text) const override;

    const std::vector<RecordedLine>& Lines() const { return lines_; }
    const std::vector<RecordedText>& Texts() const { return texts_; }
    const std::vector<PlotFont>& FontsSet() const { return fontsSet_; }

private:
    std::vector<RecordedLine> lines_;
    std::vector<RecordedText> texts_;
    std::vector<PlotFont> fontsSet_;
    PlotFont font_;
    PlotInk ink_ = PlotInk::kBlack;
};

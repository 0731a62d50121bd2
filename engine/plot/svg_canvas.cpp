/*
 * Builds an SVG picture by appending markup to body_ as lines and labels are drawn; Document()
 * wraps that text in the header, style sheet and background. SetInk and SetFont change state that
 * later calls read, so they must come before the Line or Text they apply to. Labels are measured
 * in the serif face's font units and scaled to the cell height and average width asked for. Text
 * and TextExtent take that scale from the same helper, which keeps boxes and glyphs in step.
 */
#include "plot/svg_canvas.h"

#include <cmath>
#include <cstdio>

#include "plot/serif_advance_widths.h"

namespace {

constexpr int kDefaultCellHeight = 16;  // the canvas's own font before any SetFont

// The face's em size and horizontal stretch for a font given, as the desktop
// gives it, by its cell height and average character width in pixels.
struct SerifScale {
    double emPixels;
    double stretch;  // 1: the face's own proportions
};

SerifScale ScaleOf(const PlotFont& font) {
    const int cell = font.height > 0 ? font.height : kDefaultCellHeight;
    // The em is smaller than the cell: a cell of 16 gives 16 * 2048 / 2268, about 14.45 pixels.
    // Its natural average width is about 8.2, so an averageWidth of 8 yields a stretch of about
    // 0.975.
    const double em = static_cast<double>(cell) * SerifMetrics::kUnitsPerEm /
                      (SerifMetrics::kAscent + SerifMetrics::kDescent);
    const double naturalAverage = em * SerifMetrics::kAverageWidth / SerifMetrics::kUnitsPerEm;
    return {em, font.averageWidth > 0 ? font.averageWidth / naturalAverage : 1.0};
}

std::string Escaped(const std::string& text) {
    // Quotes can stay as they are because the result is used as element content, not inside an
    // attribute.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The class of a line in `ink`, nullptr for black lines (no class).
const char* InkClass(PlotInk ink) {
    switch (ink) {
        case PlotInk::kLimit:
            return "limit";
        case PlotInk::kBreach:
            return "breach";
        case PlotInk::kFloat:
            return "float";
        case PlotInk::kReference:
            return "reference";
        case PlotInk::kGrid:
            return "grid";
        case PlotInk::kSignalInput:
            return "input";
        case PlotInk::kSignalOutput:
            return "output";
        case PlotInk::kBlack:
        default:
            return nullptr;
    }
}

std::string Colour(PlotInk ink) {
    // Room for '#', six hex digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(PlotInkRgb(ink)));
    return text;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height) : width_(width), height_(height) {}

void SvgCanvas::Line(int x1, int y1, int x2, int y2) {
    // Pixel (x, y) is the square from x to x + 1; a stroke through its centre
    // with square caps covers the end pixels as the desktop's lines do.
    body_ += "<line ";
    // Black lines carry no class and take the general line rule; other inks are noted so that
    // Document() writes their colour.
    if (const char* inkClass = InkClass(ink_)) {
        body_ += std::string("class=\"") + inkClass + "\" ";
        inksUsed_.insert(ink_);
    }
    body_ += "x1=\"" + Number(x1 + 0.5) + "\" y1=\"" + Number(y1 + 0.5) + "\" x2=\"" +
             Number(x2 + 0.5) + "\" y2=\"" + Number(y2 + 0.5) + "\"/>\n";
}

void SvgCanvas::Text(int x, int y, const std::string& text) {
    const PlotTextSize box = TextExtent(text);
    const SerifScale scale = ScaleOf(font_);
    // y is the top of the cell, but SVG places text by its baseline, about 12.87 pixels lower in a
    // 16-pixel cell.
    const double baseline = y + scale.emPixels * SerifMetrics::kAscent / SerifMetrics::kUnitsPerEm;
    body_ += "<rect class=\"box\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
             "\" width=\"" + std::to_string(box.width) + "\" height=\"" +
             std::to_string(box.height) + "\"/>\n";
    // The stretch applies about the label's left end, so it widens the glyphs without moving x.
    // Runs of spaces are preserved because TextExtent has counted them.
    body_ += "<text xml:space=\"preserve\" transform=\"translate(" + std::to_string(x) + " " +
             Number(baseline) + ") scale(" + Number(scale.stretch) + " 1)\" font-size=\"" +
             Number(scale.emPixels) + "\">" + Escaped(text) + "</text>\n";
}

PlotTextSize SvgCanvas::TextExtent(const std::string& text) const {
    const SerifScale scale = ScaleOf(font_);
    int units = 0;
    for (const char c : text) {
        units += SerifMetrics::Advance(c);
    }
    // Rounded up once for the whole string, so the box is not narrower than the summed advances:
    // "A" in a 16-pixel cell at stretch 1 needs 10.43 and gets 11.
    const double width = units * scale.emPixels * scale.stretch / SerifMetrics::kUnitsPerEm;
    return {static_cast<int>(std::ceil(width)),
            font_.height > 0 ? font_.height : kDefaultCellHeight};
}

std::string SvgCanvas::Document() const {
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    std::string inkRules;
    // An ink added to InkClass must be listed here too, or its lines carry a class without a rule
    // and come out black.
    for (const PlotInk ink :
         {PlotInk::kLimit, PlotInk::kBreach, PlotInk::kFloat, PlotInk::kReference, PlotInk::kGrid,
          PlotInk::kSignalInput, PlotInk::kSignalOutput}) {
        if (inksUsed_.contains(ink)) {
            inkRules += std::string("line.") + InkClass(ink) + "{stroke:" + Colour(ink) + "}";
        }
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\">\n"
           "<style>line{stroke:#000;stroke-width:1;stroke-linecap:square;shape-rendering:"
           "crispEdges}"
           "rect.box{fill:#fff}" +
           inkRules +
           "text{fill:#000;font-family:'Liberation Serif','Times New Roman',serif;"
           "white-space:pre}</style>\n"
           "<rect width=\"" +
           w + "\" height=\"" + h + "\" fill=\"#fff\"/>\n" + body_ + "</svg>\n";
}

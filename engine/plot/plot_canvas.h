#pragma once

#include <cstdint>
#include <string>

// The label font of the plot: the face, the character cell height and the
// average character width, in pixels. A canvas starts with its own default
// font, which a default-constructed PlotFont (empty face) stands for.
struct PlotFont {
    std::string face;
    int height = 0;
    int averageWidth = 0;

    bool operator==(const PlotFont&) const = default;
};

struct PlotTextSize {
    int width = 0;
    int height = 0;
};

// The colours lines are drawn in. Everything is black but a design's
// requirements (the limits of its targeted bands and the stretches of the
// response that break them), the float design beside integer taps, a design
// held for comparison and the grid of the pictures that draw their traces over
// it: each has a colour of its own.
enum class PlotInk {
    kBlack,
    kLimit,         // a targeted band's limits
    kBreach,        // the response where it breaks a limit
    kFloat,         // the floating-point design's magnitude beside the integer taps'
    kReference,     // a design held for comparison, under the current one
    kGrid,          // a grid that traces are drawn over
    kSignalInput,   // the spectrum of a signal before the filter
    kSignalOutput,  // and after it
};

// The colour of `ink` as 0xRRGGBB, the same on every canvas.
constexpr std::uint32_t PlotInkRgb(PlotInk ink) {
    switch (ink) {
        case PlotInk::kLimit:
            return 0x0060C0;  // blue and red stay apart in red-green colour blindness
        case PlotInk::kBreach:
            return 0xE00000;
        case PlotInk::kFloat:
            return 0x009E73;  // a bluish green that colour-blind eyes still tell from both
        case PlotInk::kReference:
            return 0xE69F00;  // an orange, apart from the three above in every colour blindness
        case PlotInk::kGrid:
            return 0xB4B4B4;  // a light grey: a trace on a grid line stays in sight
        case PlotInk::kSignalInput:
            return 0x56B4E9;  // a sky blue and a reddish purple, apart from the
        case PlotInk::kSignalOutput:
            return 0xCC79A7;  // inks above and from each other in colour blindness
        case PlotInk::kBlack:
        default:
            return 0x000000;
    }
}

// What the plot painter draws on: a window (QPainter), an image, an SVG file or
// a recording for tests. Coordinates are pixels of the client area, x to the
// right and y downward, already truncated to integers.
class PlotCanvas {
public:
    virtual ~PlotCanvas() = default;

    // A 1-pixel solid line in the current ink, both end points included, no
    // antialiasing.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

    // Selects the ink of the following lines; a canvas starts with kBlack.
    // Texts are black whatever the ink.
    virtual void SetInk(PlotInk ink) = 0;

    // Selects `font` for the following texts; Font() gives the one selected.
    virtual void SetFont(const PlotFont& font) = 0;
    virtual PlotFont Font() const = 0;

    // `text` (ASCII) in black on an opaque white box, the box's top-left
    // corner at (x, y), in the current font.
    virtual void Text(int x, int y, const std::string& text) = 0;

    // The size of the box Text would fill for `text` in the current font.
    virtual PlotTextSize TextExtent(const std::string& text) const = 0;
};

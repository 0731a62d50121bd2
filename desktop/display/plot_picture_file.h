#pragma once

#include <QString>
#include <functional>

#include "plot/plot_canvas.h"
#include "plot/plot_painter.h"

enum class PictureWriteResult {
    kWritten,
    kUnknownFormat,  // the name ends neither in .svg nor in .png
    kNotWritten,     // the file could not be made, written or put in place
};

// What paints the picture on a canvas: the window's view of its design.
using PlotPainting = std::function<void(PlotCanvas&)>;

// Writes the picture `paint` draws, laid out for `geometry`, to the file
// `path`, as the window would paint it, on a white background the size of the
// client area: an SVG document when the name ends in ".svg", a PNG image when it
// ends in ".png" (either case). An existing file is replaced only once the new
// one is complete; on failure it keeps its content.
PictureWriteResult WritePlotPicture(const PlotPainting& paint, const PlotGeometry& geometry,
                                    const QString& path);

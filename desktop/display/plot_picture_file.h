#pragma once

#include <QString>

#include "response/plot_data.h"
#include "response/plot_painter.h"

enum class PictureWriteResult {
    kWritten,
    kUnknownFormat,  // the name ends neither in .svg nor in .png
    kNotWritten,     // the file could not be made, written or put in place
};

// Writes the plot of `data` laid out for `geometry` to the file `path`, as
// the window would paint it, on a white background the size of the client
// area: an SVG document when the name ends in ".svg", a PNG image when it
// ends in ".png" (either case). An existing file is replaced only once the new
// one is complete; on failure it keeps its content. Painting writes back into
// `data` (index range reset, automatic y limits), as on the screen.
PictureWriteResult WritePlotPicture(PlotData& data, const PlotGeometry& geometry,
                                    const QString& path);

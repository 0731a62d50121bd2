#pragma once

#include <optional>
#include <span>
#include <string>

#include "analysis/zero_groups.h"
#include "plot/plot_canvas.h"
#include "plot/plot_painter.h"

// Paints the z-plane on `canvas`: a square plotting area (equal units on both
// axes, centred in the plot's frame, see LayOutPlot) from -R to R on both
// axes, R the first of 1.5, 2, 3, 4 that holds every zero with a margin (4 at
// most), a grid in PlotInk::kGrid with value labels on both axes, the axes and
// the unit circle; then `referenceZeros` as small circles in PlotInk::kReference and
// `zeros` over them in black, a group of more than one zero labelled with its
// multiplicity. Zeros beyond R (or not finite) are counted in the title line
// instead. `legend` (not empty) names the reference on the right of the title
// row. `caption` (not empty) is written centred on the origin, over the zeros
// (kNoZerosCaption where a design has too many taps for its zeros). Draws
// nothing when the outer size is below 100 x 150, as PaintPlot. Leaves the
// canvas with the font it had and the ink black.
void PaintZeros(std::span<const ZeroGroup> zeros, std::span<const ZeroGroup> referenceZeros,
                const std::string& legend, const std::string& caption, PlotCanvas& canvas,
                const PlotGeometry& geometry);

// What the z-plane says in place of the zeros of a design longer than
// kZerosMaxLength taps, whose zeros are not computed.
inline constexpr const char* kNoZerosCaption = "No zeros shown above 1,024 taps";

// The zero of `zeros` drawn nearest to the pixel (x, y) of the picture PaintZeros
// draws of `zeros` and `referenceZeros` at `geometry`, when its marker's centre
// lies within kZeroNearPixels of it; nothing otherwise.
inline constexpr double kZeroNearPixels = 8.0;
std::optional<ZeroGroup> ZeroNear(std::span<const ZeroGroup> zeros,
                                  std::span<const ZeroGroup> referenceZeros,
                                  const PlotGeometry& geometry, int x, int y);

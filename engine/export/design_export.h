#pragma once

#include <span>

#include "export/coefficient_export.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// What a finished design exports (ExportedDesign), built the same way for the
// command line and the desktop program.
//
// taps: the design's taps (spec.filterLength of them for an equiripple design,
// WindowTapCount for a window-method one); already quantized when bitWidth
// (0..32) > 0. The title and the summary name the design method of a .fir's
// specification ("35 taps, least-squares bandpass"). An equiripple export reports
// each weighted band's realised deviation, measured on the fine grid of the length
// search on the taps scaled back from integers; a window-method export reports none.
ExportedDesign EquirippleExport(const RemezSpec& spec, std::span<const double> taps, int bitWidth);
ExportedDesign WindowMethodExport(const WindowSpec& spec, std::span<const double> taps,
                                  int bitWidth);

#pragma once

#include <span>

#include "cli_options.h"
#include "design_run.h"
#include "plot/plot_mask.h"

// The picture and the numbers the desktop program's display shows after a
// design, written to the files of --plot and --response.
//
// result: the designer's array (at least filterLength + 1 values); filterLength:
// L of the specification; tapCount: how many of its values are the filter's taps
// (L, or L + 1 for a window-method lowpass or highpass of even L). A design shows
// the 1024 bins below half the sampling rate of the 2048-point transform of
// result[0 .. L]; --window-values shows the first L window values as a sequence.
// The picture is options.view of the taps (response: that transform); it draws
// `mask` (the design's targets and verdict; empty: none) and, with --reference,
// the reference design (DesignReference; when there is none the picture is not
// written). Each file replaces an existing one only once complete.
// kExitDesigned when every requested file was written, otherwise
// kExitUsageOrFile with a message on io.err.
//
// floatTaps: with --float, the float twin of the integer taps (filterLength + 1
// values, spec/float_twin.h), whose response in the integer taps' units (x
// 2^options.bitWidth) the picture draws beside the magnitude and the CSV
// appends as float_magnitude,float_magnitude_db; empty: neither.
ExitStatus WriteResponseFiles(const CliOptions& options, const double* result, int filterLength,
                              int tapCount, const PlotMask& mask, CliStreams io,
                              std::span<const double> floatTaps = {});

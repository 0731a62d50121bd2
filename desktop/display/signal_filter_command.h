#pragma once

#include <optional>

#include "export/coefficient_export.h"
#include "signal/apply_filter.h"

class QWidget;

// "Filter a Signal...": asks for a signal file to read (WAV, CSV) and one to
// write with its format (WAV 32-bit float, 16-bit or 24-bit PCM, or CSV), then
// reads, filters through `design`'s taps (integers at its bit width above 0)
// and writes it on the worker (a WAV file from a CSV input, which names no
// rate, at `sampleRate` in Hz, the design's; 0: none, and such a file is
// refused with a message saying so), while a window owned by `window` shows the
// progress and offers Cancel. Returns the spectra of input and output (in dB,
// SignalSpectra) once the output is written, telling the user first when
// samples saturated and when the signal's rate is not the design's
// (RateMismatchNote). Nothing when a file dialog or the run was cancelled or
// the run failed: no output file is left then, and the user has been shown
// why, naming the file.
std::optional<SignalSpectra> FilterSignalThrough(const ExportedDesign& design, double sampleRate,
                                                 QWidget& window);

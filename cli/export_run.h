#pragma once

#include <ostream>
#include <string>

#include "cli/design_run.h"
#include "dialogs/remez_spec.h"
#include "dialogs/window_spec.h"

// --export: the taps of a finished design, as the log's coefficient lines hold
// them, written to `path` in the format of its extension (ExportCoefficients).
// taps: `count` values as Design returned them; bitWidth as designed. An
// equiripple export reports each weighted band's realised deviation (on the fine
// grid of the length search); a window export reports none. Returns
// kExitDesigned, or kExitUsageOrFile with the reason on `err`.
ExitStatus ExportRemezDesign(const std::string& path, const RemezSpec& spec, const double* taps,
                             int bitWidth, std::ostream& err);
ExitStatus ExportWindowDesign(const std::string& path, const WindowSpec& spec, const double* taps,
                              int count, int bitWidth, std::ostream& err);

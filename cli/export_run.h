#pragma once

#include <ostream>
#include <string>

#include "cli_options.h"
#include "design_run.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// --export: the taps of a finished design, as the log's coefficient lines hold
// them, written to `path` in the format of its extension (ExportCoefficients).
// taps: the values Design returned; bitWidth as designed; hdlInputBits the input
// width of a .v or .vhd export (--hdl-input-bits). What is exported and
// the deviations it reports: EquirippleExport and WindowMethodExport. Returns
// kExitDesigned, or kExitUsageOrFile with the reason on `err`.
ExitStatus ExportRemezDesign(const std::string& path, const RemezSpec& spec, const double* taps,
                             int bitWidth, int hdlInputBits, std::ostream& err);
ExitStatus ExportWindowDesign(const std::string& path, const WindowSpec& spec, const double* taps,
                              int bitWidth, int hdlInputBits, std::ostream& err);

// Refuses, before anything is read or written, an --export whose format holds
// integer taps only (.coe, .v, .vhd) when the design's taps will be
// floating-point (no --bitwidth above 0 and no --minimum-bitwidth): gives
// kExitUsageOrFile with the export's own reason on `err`, as a finished design
// would have got it; otherwise kExitDesigned.
ExitStatus RefuseFloatTapsExport(const CliOptions& options, std::ostream& err);

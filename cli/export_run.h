#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "cli_options.h"
#include "design_run.h"
#include "export/coefficient_export.h"

// --export: the taps of a finished design (the pipeline's coefficients), as the
// log's coefficient lines hold them, written to `path` in the format of its
// extension (ExportCoefficients); a .v or .vhd export takes its input width
// and rate from `options` (--hdl-input-bits, --decimate, --interpolate), a
// .h, .csv, .json or .coe export its polyphase bank (--phases).
// Returns kExitDesigned, or kExitUsageOrFile with the reason on `err`.
ExitStatus ExportDesign(const std::string& path, ExportedDesign coefficients,
                        const CliOptions& options, std::ostream& err);

// Refuses, before anything is designed or written, --phases that do not split
// the `tapCount` taps SPECFILE asks for (more phases than taps): gives
// kExitUsageOrFile with the usage error on `err`; otherwise kExitDesigned.
ExitStatus RefusePhasesBeyondLength(const CliOptions& options, std::size_t tapCount,
                                    std::ostream& err);

// Refuses, before anything is read or written, an --export whose format holds
// integer taps only (.coe, .v, .vhd) when the design's taps will be
// floating-point (no --bitwidth above 0 and no --minimum-bitwidth): gives
// kExitUsageOrFile with the export's own reason on `err`, as a finished design
// would have got it; otherwise kExitDesigned.
ExitStatus RefuseFloatTapsExport(const CliOptions& options, std::ostream& err);

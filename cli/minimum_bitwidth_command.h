#pragma once

#include "cli_options.h"
#include "design_run.h"

// --minimum-bitwidth: reads the .fir or .wfir file options.specPath, puts
// options.targets in place of its targets of the same band or name
// (PrepareTargets) and finds the fewest bits whose integer taps meet them all
// (FindMinimumBitWidth: for a .fir the designer of --engine, without it the
// classic one up to 512 taps and the long one above). Then prints
// "minimum bit width: B" on io.err and runs the plain design at bit width B
// (log, target lines and verdict, --plot, --response, --export), whose status
// it returns. kExitUsageOrFile without a target; kExitRefused, with the
// designer's message, when the specification is refused; kExitNoLength, with
// "no bit width up to 32 meets the targets" and nothing written, when none does.
ExitStatus RunMinimumBitWidthCommand(const CliOptions& options, CliStreams io);

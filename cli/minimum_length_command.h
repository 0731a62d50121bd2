#pragma once

#include "cli_options.h"
#include "design_run.h"

// --minimum-length for a .wfir file: RunWindowMinimumLengthCommand. For a .fir
// file: reads the .fir file options.specPath, turns options.targets into
// per-band deviations, searches the shortest verified length (with the designer
// of --engine, classic up to 512 taps; without it the classic one up to 512
// taps and the long one above, up to 65536) and reports on io.err the estimate,
// the minimum (its parity and the shorter lengths checked), each targeted
// band's realised deviation against its target and the number of designs. Then designs that filter
// as a plain run would (log, --bitwidth, --export) and writes --save-spec. Returns kExitNoLength,
// writing nothing else, when no length of the range meets the targets.
ExitStatus RunMinimumLengthCommand(const CliOptions& options, CliStreams io);

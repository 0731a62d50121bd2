#pragma once

#include "cli_options.h"
#include "design_run.h"

// --minimum-length for a .wfir file: reads options.specPath, puts the
// "NAME=VALUE" texts of options.targets (transition, stop, pass) in place of the
// file's targets of those names, searches the shortest window design that meets
// them (FindWindowMinimumLength: every length from a lower bound up, with the
// file's filter and window types) and reports on io.err the estimate and where
// the search started, the minimum, each checked band's realised deviation
// against its target and the number of designs. Then designs that filter as a
// plain run would (log, --bitwidth, --export) and writes --save-spec: the .wfir
// with the length found, the window parameter the targets set (Kaiser
// attenuation, Chebyshev transition width) and the targets. Returns
// kExitNoLength, writing nothing else, when no length up to 512 meets the
// targets; the report then says why in the engine's words.
ExitStatus RunWindowMinimumLengthCommand(const CliOptions& options, CliStreams io);

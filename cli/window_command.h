#pragma once

#include "cli_options.h"
#include "design_run.h"

// Designs the .wfir file options.specPath with CWindowDesigner and writes the log;
// with --window-values in return-window mode, followed on io.out by the window
// values, one "%.14E" per line. Returns the exit status.
ExitStatus RunWindowCommand(const CliOptions& options, CliStreams io);

#pragma once

#include "cli_options.h"
#include "design_run.h"

// Designs the .fir file options.specPath with CRemezDesigner (CRemezAltDesigner
// with --alternate, whose notices go to io.err) and writes the log; returns the
// exit status.
ExitStatus RunRemezCommand(const CliOptions& options, CliStreams io);

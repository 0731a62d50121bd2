#pragma once

#include "cli_options.h"
#include "design_run.h"

// A plain design of SPECFILE (.fir or .wfir) as the options ask: the log, the
// window values (--window-values), the target lines and verdict, --plot,
// --response and --export. The exit status: kExitRefused, kExitUsageOrFile for
// a file not read or written, then kExitNotFinite, then kExitTargetMissed.
ExitStatus RunDesignCommand(const CliOptions& options, CliStreams io);

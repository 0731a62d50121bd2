#pragma once

#include <ostream>

#include "cli_options.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// What the command line changes in SPECFILE before anything is designed,
// besides the targets (target_check.h): a .fir's method (--method) and the
// shapes of its bands (--shape), each in place of the file's line.

// Puts the options' method and shapes into `spec`. False, with the usage error
// on `err` ("tapforge-cli: ..." and the usage), when --engine or --alternate
// meets the least-squares method of SPECFILE's "#Method" line. A .wfir has
// neither: nothing changes.
bool PutCommandLineMethodAndShapes(const CliOptions& options, RemezSpec& spec, std::ostream& err);
bool PutCommandLineMethodAndShapes(const CliOptions& options, WindowSpec& spec, std::ostream& err);

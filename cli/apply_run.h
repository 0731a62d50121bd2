#pragma once

#include <iosfwd>

#include "cli_options.h"
#include "design_run.h"
#include "export/coefficient_export.h"

// --apply INPUT OUTPUT after a design: INPUT (options.applyInput) filtered
// with the taps of `design` (integer at its bit width) into OUTPUT in
// options.outputFormat. A CSV INPUT, which has no rate, is written to a WAV
// OUTPUT at `specSampleRate` (Hz, 0 when the specification has none). Gives
// kExitUsageOrFile, with the message on `err` and no OUTPUT, when INPUT cannot
// be read or OUTPUT written; "N samples saturated" on `err` when the output
// format clipped samples, and RateMismatchNote when INPUT's rate is not the
// specification's. While it runs, how far it has come on `err` when
// that is a terminal (errIsTerminal, TerminalProgress).
ExitStatus ApplyDesign(const ExportedDesign& design, double specSampleRate,
                       const CliOptions& options, std::ostream& err, bool errIsTerminal);

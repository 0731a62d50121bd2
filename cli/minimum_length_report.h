#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "cli_options.h"
#include "design_run.h"
#include "length/length_search.h"

// What the shortest-length commands of both file kinds share: what they write
// on standard error, and the design of the filter they found.

// "NAME: deviation D, target T (TEXT), met" (or "missed"), the numbers "%.4E".
void ReportTarget(std::ostream& err, const std::string& name, double deviation, double target,
                  const std::string& targetText);

// "Designs: N", with how many did not converge when some did not.
void ReportDesigns(std::ostream& err, const LengthSearchOutcome& search);

// Designs the shortest filter found, `spec` (its length and what the search set
// in place), as a plain design of the options would (the log, --bitwidth, no
// plot or targets reported), then writes --save-spec (the .fir or .wfir,
// replaced once complete) and, when the taps are usable, --export. The exit
// status: that of the design (kExitRefused, kExitUsageOrFile for the log),
// kExitUsageOrFile when a file cannot be written, else kExitNotFinite when a
// tap is unusable, else kExitNotConverged when the design did not converge
// (ReportNonConvergence), else kExitDesigned.
ExitStatus DesignShortestFilter(std::variant<RemezSpec, WindowSpec> spec, const CliOptions& options,
                                CliStreams io);

#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "design_run.h"
#include "length/length_search.h"

// What the shortest-length commands of both file kinds write on standard error,
// and the specification file they save.

// "NAME: deviation D, target T (TEXT), met" (or "missed"), the numbers "%.4E".
void ReportTarget(std::ostream& err, const std::string& name, double deviation, double target,
                  const std::string& targetText);

// "Designs: N", with how many did not converge when some did not.
void ReportDesigns(std::ostream& err, const LengthSearchOutcome& search);

// Writes the specification with `write` to `path`, replacing the file once it is
// complete. kExitDesigned, or kExitUsageOrFile with the reason on `err`.
ExitStatus SaveSpecFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                        std::ostream& err);

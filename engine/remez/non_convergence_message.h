#pragma once

#include <string>

#include "remez/fir_designer.h"

// The one line that tells a user how an equiripple design ended without
// converging, wherever it is shown (standard error of the command line, the
// plot's verdict line):
//   "Design did not converge: DESIGNER, P passes, deviation D"
// with D as "%.4E" ("1.5721E-03"), followed for the long designer, which has a
// spread, by ", q Q" (Q as "%.4E" too). No line feed.
std::string NonConvergenceMessage(const NonConvergence& ended);

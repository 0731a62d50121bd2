#pragma once

#include <span>
#include <string>

// Whether the values a design returned can be used, for the caller to tell the
// user. A design can return values that are no filter at all while its log looks
// complete: a tap that is not a finite number (the specification's numbers
// overflowed), or, with a bit width, an integer tap or a tap sum that does not fit
// the 64-bit integer the log prints it as.
//
// values: the design's values as Design returned them (quantized when bitWidth > 0).
// bitWidth: the bit width passed to Design, 0..32; 0 for floating-point values.
// what: how the user calls one value ("Tap", "Window value").
// Returns "" when every value is usable, else one line without a line end naming
// the first value that is not, 1-based:
//   "Tap 12 of 35 is not a finite number (nan)"
//   "Tap 3 of 35 does not fit a 64-bit integer (1e+100)"
//   "Tap 4 of 35 takes the sum of the integer taps beyond the 64-bit range"
std::string UnusableValueMessage(std::span<const double> values, int bitWidth, const char* what);

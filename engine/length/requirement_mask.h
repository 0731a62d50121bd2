#pragma once

#include "length/requirement_check.h"
#include "plot/plot_mask.h"

// The mask a magnitude plot draws for `check`: a segment for every checked band
// of every result, from its lower to its upper edge, allowing |value| -
// deviation to |value| + deviation (for a differentiator's relative slope
// (slope - deviation) f to (slope + deviation) f), and the check's verdict. The
// limits are in the plotted taps' units: for integer taps of b bits (the check's
// bitWidth) 2^b times the deviations the check measured on the taps scaled back.
// Empty when the check has no results.
PlotMask RequirementMask(const RequirementCheck& check);

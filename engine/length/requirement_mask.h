#pragma once

#include "length/requirement_check.h"
#include "plot/plot_mask.h"

// The mask a magnitude plot draws for `check`: a segment for every checked band
// of every result, from its lower to its upper edge, allowing |value| -
// deviation to |value| + deviation (for a differentiator's relative slope
// (slope - deviation) f to (slope + deviation) f; for a linear shape the
// limits go straight from edge to edge around the shaped value), and the
// check's verdict. A band of an inverse-sinc or CIC shape is drawn as 64 or
// more consecutive segments (up to 4,096, as many as keep each one's straight
// line within 1/64 of the deviation of the shaped value), each allowing
// |desired| - deviation to |desired| + deviation at its ends. The
// limits are in the plotted taps' units: for integer taps of b bits (the check's
// bitWidth) 2^b times the deviations the check measured on the taps scaled back.
// Empty when the check has no results.
PlotMask RequirementMask(const RequirementCheck& check);

#pragma once

#include <string>
#include <vector>

#include "analysis/zero_groups.h"
#include "plot/plot_data.h"

// The read-out line the plot window shows under its panels for the point under
// the mouse: plain ASCII texts (the minus is '-'), two blanks between items.

// A normalised frequency (cycles per sample) with, when `rateHz` > 0, the same
// frequency in the unit UnitForRate(rateHz) gives: "f = 0.0708" or
// "f = 0.0708 (3.40 kHz)".
std::string FrequencyReadout(double normalised, double rateHz);

// Point `index` (0 .. PointCount() - 1) of the response as the panels show it:
// its frequency (Frequency-Domain mode: the PointCount() points lie below half
// the rate, index / (2 PointCount()) cycles per sample) or else "n = 12", then
// each shown channel's displayed value by its kind and scale:
// "f = 0.0708 (3.40 kHz)  |H| = -61.23 dB  phase = 1.234 rad". The display
// buffers must have been computed (ComputeDisplay).
std::string ResponseReadout(const PlotData& data, int index, double rateHz);

// Tap `index` (0 .. taps.size() - 1) of the impulse view, "n = 17  h = 0.01234",
// or of the step view (the running sum up to it), "n = 17  step = 0.5123".
std::string TapReadout(const std::vector<double>& taps, int index, bool step);

// The group delay at bin `index` of `bins` bins below half the rate:
// "f = 0.0708 (3.40 kHz)  delay = 17.00 samples".
std::string DelayReadout(double delay, int index, int bins, double rateHz);

// A zero of the z-plane view: its position, radius and angle (with the angle's
// frequency, angle / 2 pi, as FrequencyReadout gives it) and, for a group, how
// many zeros it holds:
// "zero = 0.8123 + 0.5012j  r = 0.9545  angle = 0.5528 rad  f = 0.0880 (4.22 kHz)  x2".
std::string ZeroReadout(const ZeroGroup& zero, double rateHz);

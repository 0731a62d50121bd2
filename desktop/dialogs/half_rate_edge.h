#pragma once

#include <optional>
#include <string>

#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// The frequency a designer's range message ("... must be between 0...0.5")
// speaks of, for a note that names it in the dialog's unit: the first band
// edge in use outside 0 to 0.5 in the order the designer checks them (band 1's
// lower and upper edge, then band 2's, ...), or the window design's cut-off
// (lowpass, highpass) or high frequency (bandpass, bandstop) when outside.
// Nothing when no such frequency is.
std::optional<double> FrequencyOutsideHalfRate(const RemezSpec& spec);
std::optional<double> FrequencyOutsideHalfRate(const WindowSpec& spec);

// Whether `message` is a designer's message about a frequency above half the
// rate: it ends in "0.5", blanks aside.
bool IsHalfRateMessage(const std::string& message);

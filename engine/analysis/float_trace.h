#pragma once

#include <span>
#include <vector>

#include "report/design_notifier.h"

// The float design's magnitude as a plot of integer taps shows it: `taps` (the
// floating-point design, at most 2048 values) zero-padded to the 2048-point
// transform the display takes of a design, the magnitudes of its `bins` lowest
// bins (1 to 2048; the display shows 1024), each multiplied by 2^bitWidth
// (0..32) so that they are in the integer taps' units. Empty when the
// transform's tables cannot be allocated (the message then went to `notifier`).
std::vector<double> FloatTraceMagnitude(std::span<const double> taps, int bitWidth, int bins,
                                        DesignNotifier& notifier);

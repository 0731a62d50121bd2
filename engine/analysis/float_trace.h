#pragma once

#include <span>
#include <vector>

#include "report/design_notifier.h"

// The float design's magnitude as a plot of integer taps shows it: the
// magnitudes of the response of `taps` (the floating-point design, any count)
// at the `bins` frequencies k / (2 bins), k = 0 .. bins-1 (bins a power of
// two: the display's 1024 bins of the 2048-point transform, or the finer ones
// of a long design), each multiplied by 2^bitWidth (0..32) so that they are in
// the integer taps' units. Exact for any count of taps: they are folded onto
// the 2 bins-point transform (FoldedModulo), none dropped. Empty when the
// transform's tables cannot be allocated (the message then went to
// `notifier`).
std::vector<double> FloatTraceMagnitude(std::span<const double> taps, int bitWidth, int bins,
                                        DesignNotifier& notifier);

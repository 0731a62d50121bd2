#pragma once

#include <span>
#include <vector>

// The group delay of the filter `taps` (any count, not all 0 for a result) in
// samples at the `bins` frequencies k / (2 bins), k = 0 .. bins-1, from 0 up to
// half the sampling rate: tau = Re{ D(f) / H(f) } with H the response of the
// taps and D that of n h[n], the derivative of the unwrapped phase without
// unwrapping it. Where |H| lies below 1e-6 of its largest value over the bins
// the phase has no usable derivative (at a zero on the unit circle none at all)
// and the delay is NaN, which the plot leaves out.
std::vector<double> GroupDelay(std::span<const double> taps, int bins);

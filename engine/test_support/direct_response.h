#pragma once

#include <complex>
#include <vector>

// The response sum_n h[n] exp(-2 pi i n f) of `taps` at the normalised
// frequency f, summed plainly in long double with n f reduced to [0, 1) first,
// so that the angle stays exact for filters of tens of thousands of taps: the
// independent figure against which the transforms are checked.
std::complex<double> DirectResponse(const std::vector<double>& taps, double f);

#pragma once

#include <memory>
#include <vector>

#include "signal/fir_stream_filter.h"

// Overlap-save FFT convolution in double precision, for long filters: the
// same y[n] = sum_j h[j] x[n - j] as the direct sum, within rounding.
// taps: 1 or more; channels: 1 to 8.
std::unique_ptr<FirStreamFilter> MakeFftFirFilter(const std::vector<double>& taps, int channels);

// The transform length the filter uses for `taps` taps: the power of two that
// costs the fewest operations per output sample, N log2 N / (N - taps + 1),
// from the taps' own power of two (2 at least) to four times it.
int FftFilterLength(int taps);

#pragma once

#include <memory>
#include <vector>

#include "signal/fir_stream_filter.h"

// The direct sum y[n] = sum_j h[j] x[n - j] in double precision, for short
// filters, where it beats the FFT's fixed cost per block.
// taps: 1 or more; channels: 1 to 8.
std::unique_ptr<FirStreamFilter> MakeDirectFirFilter(const std::vector<double>& taps, int channels);

// The exact integer sum of integer taps times integer samples in 128 bits, as
// the exported HDL computes it, converted to double once and scaled by
// 2^-bitWidth x 2^(1 - pcmBits). taps: integers of at most 33 bits;
// bitWidth 1 to 32; pcmBits 8 to 32 (the input's samples are then integers
// times 2^(1 - pcmBits)).
std::unique_ptr<FirStreamFilter> MakeIntegerFirFilter(const std::vector<double>& taps, int channels,
                                                      int bitWidth, int pcmBits);

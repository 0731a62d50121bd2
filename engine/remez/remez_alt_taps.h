#pragma once

#include <span>
#include <vector>

#include "remez/remez_alt_exchange.h"

// Samples the final approximation at the N / 2 + 1 frequencies i / N,
// i = 0 .. N / 2, multiplied back by the symmetry factor the grid divided out
// (1 for a symmetric odd length, cos(pi f) for a symmetric even length,
// sin(2 pi f) for an antisymmetric odd length, sin(pi f) for an antisymmetric
// even length). Returns the N / 2 + 1 samples of the amplitude response.
std::vector<double> SampleResponse(const RemezAltExchange& exchange, bool symmetric, int length);

// SampleToTaps: the length taps h(0) .. h(N - 1) whose amplitude response has the
// given samples (frequency sampling by a cosine series for a symmetric response,
// a sine series for an antisymmetric one). Antisymmetric taps have the sign the
// classic designer gives them: h(0) = -h(N - 1) is the first tap of the series.
// samples: N / 2 + 1 entries from SampleResponse; taps: at least N entries.
void SampleToTaps(std::span<const double> samples, bool symmetric, int length,
                  std::span<double> taps);

// TapSeries: what taps from SampleToTaps hold of the approximation at each of the
// given frequencies: their amplitude response (the sum of h(n) cos(2 pi f (M - n))
// for a symmetric response, with sin for an antisymmetric one, M = (N - 1) / 2)
// divided by the symmetry factor of SampleResponse, which must not vanish there
// (it does not on the grid of MakeGrid). taps: N entries; frequencies: normalised,
// 0 to 0.5. Returns one value per frequency.
std::vector<double> TapSeries(std::span<const double> taps, bool symmetric,
                              std::span<const double> frequencies);

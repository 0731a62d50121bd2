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

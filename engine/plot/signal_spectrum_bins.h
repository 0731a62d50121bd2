#pragma once

#include <span>
#include <vector>

// A signal's spectrum moved onto the plot's frequency axis, so that it can be
// drawn over a design's magnitude.
//
// `decibels`: a spectrum of L / 2 + 1 values (L >= 2), value k at the
// normalised frequency k / L, in dB with a full-scale sine at 0 dB. `bins`: the
// plot's points N (>= 1), point i at i / (2 N). `bitWidth`: the design's taps'
// width (0 for floating-point taps), whose units the magnitude is drawn in.
// Returns N linear magnitudes times 2^bitWidth: at each point the loudest
// value of the spectrum within half a point of it, so that a tone keeps its
// peak however many values share a point, or the value interpolated (in dB)
// between its two neighbours when the spectrum is coarser than the plot.
std::vector<double> SignalSpectrumOnBins(std::span<const double> decibels, int bins, int bitWidth);

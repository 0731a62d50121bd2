#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The taps of a filter split into the phases of a rate change: the bank a
// polyphase decimator or interpolator computes with, one short filter per phase.

// The most phases an export splits the taps into.
inline constexpr int kMaxPolyphasePhases = 64;

// `phases` (M, 1 to taps.size()) phases of `taps` (h, N of them): phase p holds
// h[p], h[p + M], h[p + 2M], ..., and every phase has ceil(N / M) values, those
// past the end of h being 0.0. M = 1 gives the taps as the one phase.
std::vector<std::vector<double>> PolyphaseBank(std::span<const double> taps, int phases);

// "" when `phases` splits `tapCount` taps (1, for no split, or 2 to
// kMaxPolyphasePhases and at most tapCount), otherwise why not, one line:
// "a polyphase bank has 2 to 64 phases, not 65".
std::string PolyphaseRefusal(int phases, std::size_t tapCount);

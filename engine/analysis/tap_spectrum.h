#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "report/design_notifier.h"

// A complex series as the plot takes it: real and imaginary parts of one size.
struct ComplexSeries {
    std::vector<double> re;
    std::vector<double> im;
};

// `values` (any count) folded onto `size` points (size >= 1): point i holds the
// sum of values[n] over every n with n mod size = i. exp(-2 pi i n k / size)
// repeats with period size in n, so the size-point transform of the result is
// exactly the response of all the values at the frequencies k / size; for at
// most `size` values the result is the values zero-padded.
std::vector<double> FoldedModulo(std::span<const double> values, std::size_t size);

// Replaces re and im (one size N = 2^m, m >= 0) by their forward transform
// X[k] = sum_n x[n] exp(-2 pi i n k / N) by the display's FFT. False, and the
// arrays untouched, when the transform's tables cannot be allocated (the
// notifier then heard why).
bool ForwardTransform(std::vector<double>& re, std::vector<double>& im, DesignNotifier& notifier);

// The response of `values` (taps, any count) at the `bins` frequencies
// k / transformSize, k = 0 .. bins-1: X[k] = sum_n values[n] exp(-2 pi i n k /
// transformSize), by the display's FFT of the values folded onto transformSize
// points (FoldedModulo). transformSize a power of two, 0 <= bins <=
// transformSize. All bins are NaN when the transform's tables cannot be
// allocated.
ComplexSeries TapSpectrum(std::span<const double> values, int bins, int transformSize);

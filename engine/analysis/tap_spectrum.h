#pragma once

#include <span>
#include <vector>

// A complex series as the plot takes it: real and imaginary parts of one size.
struct ComplexSeries {
    std::vector<double> re;
    std::vector<double> im;
};

// The response of `values` (taps, any count) at the `bins` frequencies
// k / transformSize, k = 0 .. bins-1: X[k] = sum_n values[n] exp(-2 pi i n k /
// transformSize), by the display's FFT (for at most transformSize values the
// first bins of their zero-padded transform). transformSize a power of two,
// 0 <= bins <= transformSize. All bins are NaN when the transform's tables
// cannot be allocated.
ComplexSeries TapSpectrum(std::span<const double> values, int bins, int transformSize);

#pragma once

#include <memory>

#include "report/design_notifier.h"

// In-place radix-2 complex FFT on two separate arrays (real parts, imaginary
// parts). The sine and cosine tables of the last size asked for are kept and
// reused while the size stays the same. The design requests transform the
// zero-padded taps with N = 2048, m = 11, direction 0; bin k is then the
// response at the normalised frequency k / 2048.
class CFft {
public:
    // `notifier` receives "Could not allocate memory for table" when the tables
    // cannot be allocated; it must outlive the object.
    explicit CFft(DesignNotifier& notifier);
    CFft(const CFft&) = delete;
    CFft& operator=(const CFft&) = delete;
    virtual ~CFft();

    // real, imag: n doubles each, replaced by the transform in natural order.
    // n = 2^m with m >= 0 (unchecked; m = 0 leaves the single point as it is).
    // direction 0: X[k] = sum_n x[n] exp(-2 pi i n k / N), unscaled.
    // direction 1: x[n] = (1/N) sum_k X[k] exp(+2 pi i n k / N).
    // Any other direction: the +i exponent of direction 1, unscaled.
    // Returns 1, or 0 with the arrays untouched when the tables could not be
    // allocated (the message then went to the notifier).
    int Transform(double* real, double* imag, int n, int m, int direction);

    // 1 when tables for n exist afterwards (kept from before or built now), 0
    // when their allocation failed (the object then holds no tables).
    int PrepareTables(int n);

    // Frees both tables; the next transform builds them again.
    void ReleaseTables();

    // The m low bits of `index` in reverse order; higher bits are dropped.
    // m = 0 gives 0.
    static int ReverseBits(int index, int m);

    // How many times tables have been built since construction (to see reuse).
    int TableBuildCount() const { return tableBuildCount_; }

private:
    DesignNotifier& notifier_;
    std::unique_ptr<double[]> sineTable_;    // h = N/2 entries sin(2 pi i / N), or none
    std::unique_ptr<double[]> cosineTable_;  // h entries cos(2 pi i / N), or none
    int cachedSize_ = 0;                     // N of the tables; 0 without tables
    int tableBuildCount_ = 0;
};

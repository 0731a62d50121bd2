#pragma once

#include <algorithm>
#include <complex>
#include <span>
#include <vector>

#include "long/long_fft.h"

// The product y = G x with the symmetric N x N Toeplitz matrix G[n][m] =
// g(|n - m|), through FFTs of the circulant of L >= 2 N - 1 points (a power
// of two) that holds G in its corner: O(N log N) operations, O(N) memory.
template <typename Real>
class ToeplitzProduct {
public:
    // kernel: g(0..N-1), N >= 1.
    explicit ToeplitzProduct(std::span<const long double> kernel)
        : length_(kernel.size()),
          size_(PowerOfTwoAtLeast(2 * kernel.size())),
          twiddles_(TransformTwiddles<Real>(size_)),
          work_(size_) {
        // The circulant's first column: g(0..N-1), zeros, g(N-1..1).
        for (size_t m = 0; m < length_; ++m) {
            work_[m] = static_cast<Real>(kernel[m]);
            if (m > 0) {
                work_[size_ - m] = static_cast<Real>(kernel[m]);
            }
        }
        TransformInPlace(work_, twiddles_);
        // The column is even, so its spectrum is real.
        spectrum_.resize(size_);
        for (size_t k = 0; k < size_; ++k) {
            spectrum_[k] = work_[k].real() / static_cast<Real>(size_);
        }
    }

    size_t Length() const { return length_; }

    // x, y: N values each.
    void Apply(std::span<const Real> x, std::span<Real> y) {
        std::fill(work_.begin(), work_.end(), std::complex<Real>{});
        for (size_t n = 0; n < length_; ++n) {
            work_[n] = {x[n], 0};
        }
        TransformInPlace(work_, twiddles_);
        // The inverse transform as the conjugate of the forward one of the
        // conjugate; the 1 / L is in the spectrum.
        for (size_t k = 0; k < size_; ++k) {
            work_[k] = std::conj(work_[k]) * spectrum_[k];
        }
        TransformInPlace(work_, twiddles_);
        for (size_t n = 0; n < length_; ++n) {
            y[n] = work_[n].real();
        }
    }

private:
    size_t length_;
    size_t size_;
    std::vector<std::complex<Real>> twiddles_;
    std::vector<std::complex<Real>> work_;
    std::vector<Real> spectrum_;
};

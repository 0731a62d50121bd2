#pragma once

#include <algorithm>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "long/long_fft.h"

// The product y = G x with the symmetric N x N Toeplitz matrix G[n][m] =
// g(|n - m|), through the circulant of L >= 2 N - 1 points (a power of two)
// that holds G in its corner: O(N log N) operations, O(N) memory. x and y are
// real, so each transform of L real points is one complex transform of L / 2
// points (the even values as real parts, the odd ones as imaginary parts),
// split into the L-point spectrum and packed back again.
template <typename Real>
class ToeplitzProduct {
public:
    // kernel: g(0..N-1), N >= 1.
    explicit ToeplitzProduct(std::span<const long double> kernel)
        : length_(kernel.size()),
          half_(std::max<size_t>(2, PowerOfTwoAtLeast(2 * kernel.size() - 1) / 2)),
          twiddles_(TransformTwiddles<Real>(half_)),
          splits_(half_),
          work_(half_) {
        const size_t size = 2 * half_;
        const Real pi = std::numbers::pi_v<Real>;
        for (size_t k = 0; k < half_; ++k) {
            const Real angle = -2 * pi * static_cast<Real>(k) / static_cast<Real>(size);
            splits_[k] = {std::cos(angle), std::sin(angle)};
        }
        // The circulant's first column: g(0..N-1), zeros, g(N-1..1). It is
        // even, so its spectrum S is real and even: bins 0..M hold it all.
        std::vector<std::complex<Real>> column(size);
        for (size_t m = 0; m < length_; ++m) {
            column[m] = static_cast<Real>(kernel[m]);
            if (m > 0) {
                column[size - m] = static_cast<Real>(kernel[m]);
            }
        }
        TransformInPlace(column, TransformTwiddles<Real>(size));
        spectrum_.resize(half_ + 1);
        for (size_t k = 0; k <= half_; ++k) {
            // The 1 / L of the inverse transform (see Multiplied).
            spectrum_[k] = column[k].real() / static_cast<Real>(size);
        }
    }

    size_t Length() const { return length_; }

    // x, y: N values each.
    void Apply(std::span<const Real> x, std::span<Real> y) {
        std::fill(work_.begin(), work_.end(), std::complex<Real>{});
        for (size_t n = 0; n < length_; ++n) {
            if (n % 2 == 0) {
                work_[n / 2].real(x[n]);
            } else {
                work_[n / 2].imag(x[n]);
            }
        }
        TransformInPlace(work_, twiddles_);
        // Bins k and M - k (M = L / 2) of the packed transform give bins k,
        // k + M, M - k and L - k of x's; times the spectrum, they give bins k
        // and M - k of the packed transform of y. Each pair once, in place.
        for (size_t k = 0; k <= half_ / 2; ++k) {
            const size_t mirror = (half_ - k) % half_;
            const std::complex<Real> a = work_[k];
            const std::complex<Real> b = work_[mirror];
            work_[k] = Multiplied(a, b, k);
            if (mirror != k) {
                work_[mirror] = Multiplied(b, a, mirror);
            }
        }
        // The inverse transform as the conjugate of the forward one of the
        // conjugate (already taken in Multiplied); the scale is in the spectrum.
        TransformInPlace(work_, twiddles_);
        for (size_t n = 0; n < length_; ++n) {
            y[n] = n % 2 == 0 ? work_[n / 2].real() : -work_[n / 2].imag();
        }
    }

private:
    // Bin k of the conjugated packed transform of y = G x, from bins k (a)
    // and M - k (b) of the packed transform of x, 0 <= k < M. With E and O
    // the transforms of x's even and odd values and w = exp(-2 pi i k / L):
    // a + conj(b) = 2 E, a - conj(b) = 2 i O, X[k] = E + w O, X[k + M] =
    // E - w O; Y = S X; y's even values' bin is (Y[k] + Y[k + M]) / 2, its odd
    // values' (Y[k] - Y[k + M]) / (2 w). Everything here is twice that, which
    // with the spectrum's 1 / L is the 1 / M of the inverse packed transform.
    std::complex<Real> Multiplied(std::complex<Real> a, std::complex<Real> b, size_t k) const {
        const std::complex<Real> w = splits_[k];
        const std::complex<Real> even = a + std::conj(b);
        const std::complex<Real> oddTimesI = a - std::conj(b);
        // 2 w O = -i w (2 i O).
        const std::complex<Real> rotated = Times(w, oddTimesI);
        const std::complex<Real> odd{rotated.imag(), -rotated.real()};
        const std::complex<Real> low = (even + odd) * spectrum_[k];           // 2 Y[k]
        const std::complex<Real> high = (even - odd) * spectrum_[half_ - k];  // 2 Y[k + M]
        const std::complex<Real> evenOut = (low + high) / Real(2);
        const std::complex<Real> oddOut = Times(std::conj(w), (low - high) / Real(2));
        return std::conj(evenOut + std::complex<Real>{-oddOut.imag(), oddOut.real()});
    }

    // Written out: the library's operator* also handles infinities, slowly.
    static std::complex<Real> Times(std::complex<Real> u, std::complex<Real> v) {
        return {u.real() * v.real() - u.imag() * v.imag(),
                u.real() * v.imag() + u.imag() * v.real()};
    }

    size_t length_;
    size_t half_;  // M = L / 2, the packed transform's size
    std::vector<std::complex<Real>> twiddles_;
    std::vector<std::complex<Real>> splits_;  // exp(-2 pi i k / L), k = 0..M-1
    std::vector<std::complex<Real>> work_;
    std::vector<Real> spectrum_;  // S[0..M] / L, S the circulant's real spectrum
};

#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

// An in-place radix-2 complex FFT on any real type, so that the long designer
// can transform in long double where double is not enough. The twiddle factors
// are formed from their own angles, not by recurrence, so that their error does
// not grow with the size.

// The n / 2 twiddle factors exp(-2 pi i k / n), k = 0..n/2-1, of an n-point
// transform (n = 2^m >= 1), for callers that transform many times at one size.
template <typename Real>
std::vector<std::complex<Real>> TransformTwiddles(size_t n) {
    std::vector<std::complex<Real>> twiddle(n / 2);
    const Real pi = std::numbers::pi_v<Real>;
    for (size_t k = 0; k < n / 2; ++k) {
        const Real angle = -2 * pi * static_cast<Real>(k) / static_cast<Real>(n);
        twiddle[k] = {std::cos(angle), std::sin(angle)};
    }
    return twiddle;
}

// data: n = 2^m complex values (n >= 1, unchecked), replaced by
// X[k] = sum_j x[j] exp(-2 pi i j k / n), unscaled, in natural order;
// twiddle: TransformTwiddles<Real>(n).
template <typename Real>
void TransformInPlace(std::vector<std::complex<Real>>& data,
                      const std::vector<std::complex<Real>>& twiddle) {
    const size_t n = data.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    for (size_t half = 1; half < n; half *= 2) {
        const size_t stride = n / (2 * half);
        for (size_t start = 0; start < n; start += 2 * half) {
            for (size_t k = 0; k < half; ++k) {
                // Written out: the library's operator* also handles infinities, slowly.
                const std::complex<Real> w = twiddle[k * stride];
                const std::complex<Real> d = data[start + k + half];
                const std::complex<Real> t{w.real() * d.real() - w.imag() * d.imag(),
                                           w.real() * d.imag() + w.imag() * d.real()};
                data[start + k + half] = data[start + k] - t;
                data[start + k] += t;
            }
        }
    }
}

// The same, forming the twiddle factors for this one transform.
template <typename Real>
void TransformInPlace(std::vector<std::complex<Real>>& data) {
    TransformInPlace(data, TransformTwiddles<Real>(data.size()));
}

// The smallest power of two >= n (n >= 1).
inline size_t PowerOfTwoAtLeast(size_t n) {
    size_t p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

// The transform of real values x zero-padded to size = 2^m >= 2 points, bins
// 0..size / 2 (the rest mirror them), through one complex transform of half
// the size: the even and odd values as real and imaginary parts, then split.
// x.size() <= size.
template <typename Real>
std::vector<std::complex<Real>> RealTransform(const std::vector<Real>& x, size_t size) {
    const size_t half = size / 2;
    if (half == 0) {
        return {};  // below two points there is no transform of this form
    }
    std::vector<std::complex<Real>> z(half);
    for (size_t i = 0; i < x.size(); ++i) {
        z[i / 2] += i % 2 == 0 ? std::complex<Real>(x[i], 0) : std::complex<Real>(0, x[i]);
    }
    TransformInPlace(z);
    std::vector<std::complex<Real>> bins(half + 1);
    const Real pi = std::numbers::pi_v<Real>;
    for (size_t k = 0; k <= half; ++k) {
        const std::complex<Real> a = z[k % half];
        const std::complex<Real> b = std::conj(z[(half - k) % half]);
        const std::complex<Real> even = (a + b) / Real(2);
        const std::complex<Real> odd = (a - b) / std::complex<Real>(0, 2);
        const Real angle = -2 * pi * static_cast<Real>(k) / static_cast<Real>(size);
        const std::complex<Real> w{std::cos(angle), std::sin(angle)};
        bins[k] = even + std::complex<Real>{w.real() * odd.real() - w.imag() * odd.imag(),
                                            w.real() * odd.imag() + w.imag() * odd.real()};
    }
    return bins;
}

#include "window/discrete_fourier_transform.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace {

bool IsPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

int PowerOfTwoAtLeast(int n) {
    int power = 1;
    while (power < n) {
        power *= 2;
    }
    return power;
}

// exp(-2 pi i numerator / denominator) with the angle reduced exactly first, so
// large index products lose no accuracy.
std::complex<double> UnitRoot(std::int64_t numerator, std::int64_t denominator) {
    const double angle = -2.0 * std::numbers::pi * static_cast<double>(numerator % denominator) /
                         static_cast<double>(denominator);
    return {std::cos(angle), std::sin(angle)};
}

// The plain product: std::complex's operator* goes through a library call that
// sorts out infinities and NaNs, which costs more than the whole butterfly and
// buys nothing for finite data.
std::complex<double> Times(std::complex<double> a, std::complex<double> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

DiscreteFourierTransform::DiscreteFourierTransform(int length) : length_(length) {
    const int fftLength = IsPowerOfTwo(length) ? length : PowerOfTwoAtLeast(2 * length - 1);
    fftTwiddles_.resize(static_cast<size_t>(fftLength / 2));
    for (int k = 0; k < fftLength / 2; ++k) {
        fftTwiddles_[static_cast<size_t>(k)] = UnitRoot(k, fftLength);
    }
    if (fftLength == length) {
        return;
    }
    // Bluestein: 2nm = n^2 + m^2 - (m - n)^2 turns the transform into
    // X[m] = chirp[m] * sum_n (z[n] chirp[n]) conj(chirp[m - n]), a convolution
    // that a power-of-two FFT computes circularly on L >= 2M - 1 points.
    const std::int64_t twiceLength = 2 * static_cast<std::int64_t>(length);
    chirp_.resize(static_cast<size_t>(length));
    for (int n = 0; n < length; ++n) {
        const std::int64_t square = static_cast<std::int64_t>(n) * n;
        chirp_[static_cast<size_t>(n)] = UnitRoot(square % twiceLength, twiceLength);
    }
    chirpSpectrum_.assign(static_cast<size_t>(fftLength), Complex(0.0, 0.0));
    chirpSpectrum_[0] = std::conj(chirp_[0]);
    for (int n = 1; n < length; ++n) {
        const Complex value = std::conj(chirp_[static_cast<size_t>(n)]);
        chirpSpectrum_[static_cast<size_t>(n)] = value;
        chirpSpectrum_[static_cast<size_t>(fftLength - n)] = value;
    }
    PowerOfTwoFft(chirpSpectrum_);
    work_.resize(static_cast<size_t>(fftLength));
}

void DiscreteFourierTransform::Forward(std::vector<Complex>& data) {
    if (chirp_.empty()) {
        PowerOfTwoFft(data);
        return;
    }
    const size_t fftLength = work_.size();
    for (size_t n = 0; n < fftLength; ++n) {
        work_[n] = n < chirp_.size() ? Times(data[n], chirp_[n]) : Complex(0.0, 0.0);
    }
    PowerOfTwoFft(work_);
    // Inverse transform of the product through the forward one: ifft(x) = conj(fft(conj(x))) / L.
    for (size_t n = 0; n < fftLength; ++n) {
        work_[n] = std::conj(Times(work_[n], chirpSpectrum_[n]));
    }
    PowerOfTwoFft(work_);
    const double scale = 1.0 / static_cast<double>(fftLength);
    for (size_t m = 0; m < chirp_.size(); ++m) {
        data[m] = Times(chirp_[m], std::conj(work_[m])) * scale;
    }
}

void DiscreteFourierTransform::PowerOfTwoFft(std::vector<Complex>& data) const {
    const size_t count = fftTwiddles_.size() * 2;
    if (count < 2) {
        return;
    }
    // Decimation in time: bit-reversed reordering, then butterflies of growing span.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j |= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    for (size_t span = 1; span < count; span *= 2) {
        const size_t twiddleStep = count / (2 * span);
        for (size_t start = 0; start < count; start += 2 * span) {
            for (size_t k = 0; k < span; ++k) {
                const Complex t = Times(data[start + k + span], fftTwiddles_[k * twiddleStep]);
                data[start + k + span] = data[start + k] - t;
                data[start + k] += t;
            }
        }
    }
}

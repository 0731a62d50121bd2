#pragma once

#include <complex>
#include <vector>

// The discrete Fourier transform of any length M >= 1,
//   X[m] = sum over n = 0..M-1 of z[n] * exp(-2 pi i n m / M),   m = 0..M-1,
// in O(M log M) operations and with the accuracy of an FFT (errors of the order
// of machine epsilon times log2(M) times the norm of z, below those of the
// plain double sum). A power-of-two M runs as an in-place radix-2 FFT; any other
// M runs as Bluestein's chirp transform on a power-of-two FFT of at least 2M - 1
// points. Twiddle factors and the chirp are computed once per object, so one
// object serves any number of transforms of its length.
class DiscreteFourierTransform {
public:
    using Complex = std::complex<double>;

    explicit DiscreteFourierTransform(int length);

    int Length() const { return length_; }

    // data: Length() values z[n], replaced by X[m].
    void Forward(std::vector<Complex>& data);

private:
    // In-place radix-2 FFT of fftTwiddles_.size() * 2 points (forward sign).
    void PowerOfTwoFft(std::vector<Complex>& data) const;

    int length_;
    std::vector<Complex> fftTwiddles_;    // exp(-2 pi i k / L), k = 0..L/2-1
    std::vector<Complex> chirp_;          // exp(-i pi n^2 / M), n = 0..M-1; empty for M = L
    std::vector<Complex> chirpSpectrum_;  // FFT of the conjugate chirp wrapped onto L points
    std::vector<Complex> work_;           // L points
};

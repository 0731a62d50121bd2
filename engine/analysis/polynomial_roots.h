#pragma once

#include <complex>
#include <span>
#include <vector>

// The zeros of the FIR filter `taps`: the roots in z of H(z) = sum h[n] z^-n,
// that is of the polynomial h[0] z^(N-1) + h[1] z^(N-2) + ... + h[N-1], in no
// particular order. Leading zero taps (h[0] = 0 ...) lower the degree, so the
// filter has fewer zeros; trailing zero taps put as many zeros at the origin
// (exactly 0); a single nonzero tap or none has no other zeros. End taps below
// 1e-13 of the largest count as zero taps; taps that are not all finite
// numbers have no zeros. The roots are the eigenvalues (by
// Eigen) of the companion matrix, balanced.
std::vector<std::complex<double>> FilterZeros(std::span<const double> taps);

#pragma once

#include <vector>

#include "window/half_array.h"

// The closed-form windows of the window-method designer, as half-arrays
// (shape.half values, centre first; see HalfArrayShape). Each takes the shape of
// the window to compute: NF = shape.length >= 3 samples.

// Triangle 1 - d / N with N = shape.half (not NF or NF - 1), so the end values
// are 1/N (odd NF) or 1/(2N) (even NF) rather than 0.
std::vector<double> TriangularWindow(const HalfArrayShape& shape);

// The Hamming family alpha + (1 - alpha) cos(2 pi d / (NF - 1)): 0.54 is the
// Hamming window, 0.5 the Hanning window (which the designer computes two
// samples longer to avoid its zero ends). alpha is used as given, any value.
std::vector<double> HammingWindow(const HalfArrayShape& shape, double alpha);

// Kaiser's shape parameter for a stopband attenuation in dB (any value; below
// 20.96 dB the result is 0, a window of ones).
double KaiserBeta(double attenuationDb);

// Kaiser window I0(beta sqrt(1 - (2d / (NF - 1))^2)) / I0(beta), beta >= 0.
// The outermost value is 1 / I0(beta). Where BesselI0(beta) overflows (beta above
// about 2.98e7, an attenuation above about 2.7e8 dB) the same two series are
// summed on a common scale, so the window stays finite, within 0..1.
std::vector<double> KaiserWindow(const HalfArrayShape& shape, double beta);

// Zeroth-order modified Bessel function of the first kind from its power series,
// sum over k of ((x/2)^k / k!)^2, stopped once a term falls below 1e-8 of the
// sum or after 25 terms: accurate while x / 2 is well below 25.
double BesselI0(double x);

#pragma once

#include <vector>

#include "window/half_array.h"

// The Dolph-Chebyshev window of the window-method designer, fixed by a length
// and a transition width.
struct ChebyshevValues {
    double ripple;  // linear sidelobe level relative to the mainlobe, as reported
    double x0;      // where the Chebyshev polynomial's argument maps zero frequency
};

// length: taps (>= 2); transitionWidth: normalised frequency, 0.02 to 0.47.
// ripple = 1 / (cosh((length - 1) acosh(1 / cos(pi dF))) - 1): for long filters
// with wide transitions the cosh overflows and the ripple is 0, which is what
// the log reports; the window does not depend on it.
// x0 = (3 - cos(2 pi dF)) / (1 + cos(2 pi dF)).
ChebyshevValues ChebyshevParameters(int length, double transitionWidth);

// The window of shape.length = NF >= 3 samples as a half-array (shape.half values,
// centre first), normalised so that the value nearest the centre is exactly 1.
// It is the inverse DFT of NF samples of the window's frequency response,
// T_(NF-1)/2(X) with X = ((x0 + 1) / 2) cos(2 pi F) + (x0 - 1) / 2 at F = j / NF
// (with a half-sample delay for even NF). The samples are computed relative to
// the largest one, so no length or transition width overflows.
std::vector<double> ChebyshevWindow(const HalfArrayShape& shape, double x0);

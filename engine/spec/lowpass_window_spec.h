#pragma once

#include "spec/window_spec.h"
#include "window/window_types.h"

// A lowpass window specification of `length` taps (the designer's range) with
// `window`, cut off at `cutOff` (normalised, 0 to 0.5), and every field a
// lowpass never reads (band edges, the Chebyshev window's ripple and
// transition) at 0. The window's own parameters, the Hamming alpha and the
// Kaiser attenuation, stay as a default WindowSpec holds them: the caller sets
// the ones it means.
WindowSpec LowpassWindowSpec(WindowType window, int length, double cutOff);

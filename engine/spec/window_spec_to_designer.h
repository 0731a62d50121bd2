#pragma once

#include "spec/window_spec.h"
#include "window/window_designer.h"

// Hands a specification to a freshly constructed window designer the way the
// design request does: SetParameters with the type codes (list index + 1; a list
// without a selection, index -1, passes 0) and all seven numbers, whatever the
// types use. Return-window mode and the bit width are the caller's.
void PassSpecToDesigner(const WindowSpec& spec, CWindowDesigner& designer);

// The number of taps a design of `spec` has: its length, raised by one for an
// even lowpass or highpass (those need an odd length).
int WindowTapCount(const WindowSpec& spec);

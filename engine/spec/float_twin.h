#pragma once

#include <vector>

#include "spec/equiripple_designer.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// The float twin of a quantized design: the same specification designed again
// at bit width 0, so that a plot or a report can set the floating-point taps
// beside the integer ones and show what the quantization did. The designers
// are deterministic, so the twin is exactly the design the integer taps were
// truncated from. Nothing is logged and nothing is notified: the quantized
// design has already said all there is to say.
//
// Returns the design's taps (a .fir's filterLength, a .wfir's
// WindowTapCount(spec)); empty when the designer refuses the specification
// (Validate). `method`: the equiripple designer the quantized design used;
// a least-squares specification (RemezSpec::method) has its own designer and
// does not use it.
std::vector<double> DesignFloatTwin(const RemezSpec& spec, EquirippleMethod method);
std::vector<double> DesignFloatTwin(const WindowSpec& spec);

#pragma once

#include <string>
#include <vector>

#include "export/rate_structure.h"

// A design's integer taps as a pipelined filter in a hardware description
// language (HdlStructure describes the circuit; the writers put it into words).
enum class HdlLanguage { kVerilog, kVhdl };

struct HdlText {
    std::string text;
    std::string error;  // not empty: nothing to write (the reason)
};

// `taps` as ExportedDesign holds them (quantized at `bitWidth`); `name` is the
// module's or entity's identifier (HdlIdentifier), `inputBits` the width of x
// (2 to 32). Refused at bit width 0: hardware computes with integer taps.
// `rate` 1 is the single-rate filter; 2 to 64 a decimator or interpolator
// (`rateKind`) by that rate.
HdlText RenderHdl(HdlLanguage language, const std::string& title, int bitWidth,
                  const std::vector<double>& taps, const std::string& name, int inputBits,
                  HdlRateKind rateKind, int rate);

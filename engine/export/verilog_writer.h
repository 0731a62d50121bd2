#pragma once

#include <string>

#include "export/hdl_structure.h"
#include "export/rate_structure.h"

// The structure as a Verilog-2001 module with ports clk, rst, x and y and a
// localparam LATENCY, headed by HdlDescription as a comment.
std::string VerilogModule(const HdlStructure& structure, const std::string& title);

// The decimator or interpolator as a Verilog-2001 module with ports clk, rst,
// x_valid, x, y_valid and y and a localparam LATENCY, headed by
// RateHdlDescription as a comment.
std::string VerilogRateModule(const RateStructure& structure, const std::string& title);

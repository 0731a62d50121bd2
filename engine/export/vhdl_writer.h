#pragma once

#include <string>

#include "export/hdl_structure.h"
#include "export/rate_structure.h"

// The structure as a VHDL-93 entity with ports clk, rst (std_logic), x and y
// (numeric_std signed) and an architecture holding the constant LATENCY, headed
// by HdlDescription as a comment.
std::string VhdlEntity(const HdlStructure& structure, const std::string& title);

// The decimator or interpolator as a VHDL-93 entity with ports clk, rst,
// x_valid, y_valid (std_logic), x and y (numeric_std signed) and the constant
// LATENCY, headed by RateHdlDescription as a comment.
std::string VhdlRateEntity(const RateStructure& structure, const std::string& title);

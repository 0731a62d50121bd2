#pragma once

#include <string>

// The text of an axis label for value v: "% 8.2f" for 0.1 < |v| < 9999.99 and
// for v exactly 0, otherwise (0.1 and 9999.99 themselves included) "% 8.2g".
// At most 20 characters.
std::string PlotValueText(double v);

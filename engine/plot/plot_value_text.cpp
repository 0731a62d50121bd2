/*
 * Pads numbers to at least eight columns, with a blank where a minus would stand; NaN fails every
 * comparison and so takes the shorter "g" form.
 */
#include "plot/plot_value_text.h"

#include <cstdio>

std::string PlotValueText(double v) {
    const bool fixed = (v > -9999.99 && v < -0.1) || (v > 0.1 && v < 9999.99) || v == 0.0;
    char text[32];
    const int length = std::snprintf(text, sizeof text, fixed ? "% 8.2f" : "% 8.2g", v);
    return std::string(text, static_cast<size_t>(length));
}

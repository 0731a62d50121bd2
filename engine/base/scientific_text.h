#pragma once

#include <cstdio>
#include <string>

// A deviation or target as the design log and the messages write it: "%.4E",
// "1.2500E-03".
inline std::string ScientificText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", value);
    return text;
}

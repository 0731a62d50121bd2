#pragma once

#include <vector>

// A reference point of the exchange: a frequency inside band `band` of the
// problem (an index into LongProblem::bands).
struct ReferencePoint {
    double f = 0.0;
    int band = 0;
};

using Reference = std::vector<ReferencePoint>;

#pragma once

#include <vector>

#include "report/design_log.h"

// A symmetric sequence of `length` values (NF) kept as its `half` = (NF + 1) / 2
// distinct values, centre first. Index i (0-based) holds the value at distance
// Distance(i) from the centre: i for odd NF, i + 0.5 for even NF, where the
// centre falls between two samples.
struct HalfArrayShape {
    explicit HalfArrayShape(int sequenceLength)
        : length(sequenceLength), half((sequenceLength + 1) / 2), parity(sequenceLength % 2) {}

    double Distance(int i) const { return parity == 1 ? i : i + 0.5; }

    int length;  // NF >= 1
    int half;    // N
    int parity;  // 1 for odd NF, 0 for even
};

// The full sequence of shape.length values from its half-array (shape.half values):
// full[k] = full[NF - 1 - k] = half[N - 1 - k].
std::vector<double> ExpandHalfArray(const HalfArrayShape& shape, const std::vector<double>& half);

// Writes one line per half-array value, outermost first:
// lineFormat(position, value, mirror position), with positions 1..NF of the full
// sequence, so the last line names the centre (odd NF) or its two neighbours.
// lineFormat takes (int, double, int), e.g. ";W(%3d) = %13E = W(%3d)\r\n".
void WriteHalfArrayListing(DesignLog& log, const char* lineFormat, const HalfArrayShape& shape,
                           const std::vector<double>& half);

#pragma once

// Metrics of Liberation Serif Regular, the face the desktop draws "Times New
// Roman" with, in font units: enough to size and place labels in a picture file
// the way the desktop lays them out.
struct SerifMetrics {
    static constexpr int kUnitsPerEm = 2048;
    static constexpr int kAscent = 1825;  // Windows ascent: top of the cell to the baseline
    static constexpr int kDescent = 443;  // Windows descent: baseline to the bottom of the cell
    static constexpr int kAverageWidth = 1163;

    // Advance width of character c; characters outside printable ASCII count as
    // a space.
    static int Advance(char c);
};

#pragma once

// One band of an equiripple specification. Edges are normalised frequencies
// (fraction of the sampling rate, 0 to 0.5); for a differentiator `value` is the
// desired slope, otherwise the desired amplitude.
struct BandSpec {
    double lowerEdge = 0.0;
    double upperEdge = 0.0;
    double value = 0.0;
    double weight = 0.0;
};

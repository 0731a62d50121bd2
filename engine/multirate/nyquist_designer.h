#pragma once

#include "least_squares/least_squares_designer.h"

// The Nyquist (L-th band) lowpass of odd length N: the weighted least-squares
// design of its band table (band 1 0..(1 - r) / (2L) value 1, band 2
// (1 + r) / (2L)..0.5 value 0, the table's weights) with the centre tap c
// held at exactly 1 / L and every tap at a distance from c that L divides
// held at exactly 0; the others are solved for. Its log, stop, progress and
// convergence are the least-squares designer's.
class CNyquistDesigner : public CLeastSquaresDesigner {
public:
    // band: L, 3..16; rolloff: r, 0 < r < 1.
    CNyquistDesigner(int band, double rolloff) : band_(band), rolloff_(rolloff) {}

    // The Nyquist rules (KindSpecificationError), then the least-squares
    // designer's.
    int Validate(int storeMessage) override;
    // Requires a specification Validate accepts; returns length + 5 taps.
    double* Design(DesignLog& log, int bitWidth) override;

private:
    int band_;
    double rolloff_;
};

#pragma once

#include <vector>

#include "report/design_log.h"
#include "window/half_array.h"
#include "window/window_types.h"

// Number of grid points NR on which a filter of `length` (NF) taps is measured:
// 8 NF, at most 2048. Grid point k = 0..NR-1 lies at f = k / (2 NR).
int ResponseGridSize(int length);

// The real amplitude response of a symmetric impulse response given as a
// half-array g (shape.half values, centre first) on the measurement grid:
// A[k] = 2 sum_i g[i] cos(2 pi d(i) f_k), less g[0] for odd NF, k = 0..NR-1.
// Computed by one DFT of 2 NR points; equal to the plain cosine sum to rounding.
std::vector<double> AmplitudeResponse(const HalfArrayShape& shape, const std::vector<double>& g);

struct BandMeasurement {
    double lowerEdge;  // normalised frequency where the response enters the band's tolerance
    double upperEdge;  // normalised frequency where it leaves it
    double rippleDb;   // 20 log10(deviation + desired): 0 dB and below for a stopband
};

// Measures one band of the ideal specification on the grid response a (NR values
// from AmplitudeResponse): the deviation from `desired` (1 passband, 0 stopband)
// at the local extremes inside [lowerFrequency, upperFrequency] (0 <= lower <=
// upper <= 0.5), the edges where the error equals it (interpolated linearly
// between grid points; 0 and 0.5 are kept as they are), and the ripple in dB.
// A band too close to 0.5 to hold a grid point reports its ideal edges and no
// deviation.
BandMeasurement MeasureBand(const std::vector<double>& a, double desired, double lowerFrequency,
                            double upperFrequency);

// Writes the measured edges and ripples of every band of the filter type to the
// log, one block per band from low to high frequency. g is the final impulse
// response (unquantized half-array); the frequencies are the ideal cut-off
// (lowpass, highpass) or band edges (bandpass, bandstop).
void MeasureResponse(DesignLog& log, const HalfArrayShape& shape, const std::vector<double>& g,
                     WindowFilterType filterType, double cutOffFrequency, double lowFrequency,
                     double highFrequency);

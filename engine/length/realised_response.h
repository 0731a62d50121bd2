#pragma once

#include <span>
#include <vector>

#include "remez/band_shape.h"

// What a band asks of the amplitude response, and how far a value misses it.
struct BandDesire {
    double value = 0.0;          // desired amplitude, or slope when relativeSlope
    bool relativeSlope = false;  // differentiator: the error is |A(f) - value f| / f
    // A shaped band's shape and the edges it is laid over (ShapedValue with
    // `value`); a flat band asks for `value` everywhere. Never with relativeSlope.
    BandShape shape{};
    double lowerEdge = 0.0;
    double upperEdge = 0.0;

    // The desired amplitude at frequency f (normalised): value x f when
    // relativeSlope, else the shaped value.
    double Desired(double f) const;
    // The error of amplitude a at frequency f (normalised, > 0 when relativeSlope):
    // |a - Desired(f)|, divided by f when relativeSlope.
    double Error(double f, double a) const;
};

// The largest error of a band and the frequency it lies at (normalised).
struct BandError {
    double error = 0.0;  // NaN when some error is not a number
    double frequency = 0.0;
};

// The real amplitude response A(f) of a linear-phase filter of N taps, evaluated
// on a fine grid once and at single frequencies on demand.
// With M = (N - 1) / 2, H(f) = sum h[n] exp(-2 pi i f n) is
//   exp(-2 pi i f M) A(f),   A(f) = sum h[n] cos(2 pi f (n - M))   (symmetric taps),
//   i exp(-2 pi i f M) A(f), A(f) = sum h[n] sin(2 pi f (M - n))   (antisymmetric taps),
// the sign convention under which the equiripple designers' desired values hold.
class RealisedResponse {
public:
    // taps: N >= 1 values h[0..N-1]. The fine grid is f = k / P, k = 0..P/2, with
    // P the smallest power of two of at least 64 N: 32 points per tap or more
    // from 0 to 0.5. The length search and the check of a finished design both
    // measure on this grid, so the shortest length found is always seen meeting.
    RealisedResponse(std::span<const double> taps, bool symmetric);

    // A(f) by the direct sum, f normalised (0 to 0.5).
    double At(double f) const;

    // The largest error of `desire` over the fine-grid points inside [lower, upper]
    // and at both edges (0 <= lower <= upper <= 0.5), and where it lies (of equal
    // errors an edge's, else the lowest frequency's; for NaN the first NaN's).
    // With desire.relativeSlope, frequency 0 is left out (the error is a limit
    // there, met by its neighbours; a band of that point alone has error 0).
    BandError WorstError(double lower, double upper, const BandDesire& desire) const;
    double LargestError(double lower, double upper, const BandDesire& desire) const {
        return WorstError(lower, upper, desire).error;
    }

    int GridSize() const { return gridSize_; }

private:
    std::vector<double> taps_;
    bool symmetric_;
    int gridSize_;                // P
    std::vector<double> onGrid_;  // A(k / P), k = 0..P/2
};

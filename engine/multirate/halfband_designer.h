#pragma once

#include <array>
#include <optional>

#include "remez/band_spec.h"
#include "remez/fir_designer.h"
#include "remez/remez_validation.h"

// The equiripple half-band lowpass (or, by the sign change h[n] (-1)^(n - c),
// highpass) of odd length N = 4K - 1: centre tap c = 2K - 1 exactly 0.5, every
// tap at an even nonzero distance from it exactly 0, pass band 0..fp and stop
// band (0.5 - fp)..0.5 with equal deviations. Its amplitude is
//   A(f) = 0.5 + 2 sum_{m=1..K} h[c + 2m - 1] cos(2 pi (2m - 1) f)
//        = 0.5 + G(2f),
// G the amplitude of the even-length (2K) symmetric filter g with taps
// g[j] = h[2j]; since A(0.5 - f) = 1 - A(f), the best A is the best G
// approximating 0.5 on 0..2fp alone, which the classic exchange designs as a
// one-band problem. Its pass lines therefore show the half-band's own
// deviation. The band table is the lowpass's for both (band 1 0..fp value 1,
// band 2 (0.5 - fp)..0.5 value 0); weights are not used. The report is the
// classic designer's, of the full filter, with the extremal frequencies of
// both bands.
class CHalfbandDesigner : public CFirDesigner {
public:
    explicit CHalfbandDesigner(bool highpass) : highpass_(highpass) {}

    void SetParameters(int type, int length, int bandCount, int gridDensity) override;
    void SetBand(int band, double lowerEdge, double upperEdge, double value,
                 double weight) override;
    // The half-band rules (KindSpecificationError), then the classic
    // designer's rules for the full filter.
    int Validate(int storeMessage) override;

    // Requires a specification Validate accepts; returns length + 5 taps.
    double* Design(DesignLog& log, int bitWidth) override;

    // After Design: the deviation of both bands (NaN when the exchange broke down).
    double Deviation() const { return deviation_; }
    std::optional<NonConvergence> ConvergenceFailure() const override;

private:
    bool highpass_;
    RemezParameters parameters_;
    std::array<BandSpec, 10> bands_{};
    double deviation_ = 0.0;
    bool converged_ = false;
    int passes_ = 0;
};

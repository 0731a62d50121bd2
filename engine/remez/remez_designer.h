#pragma once

#include <array>

#include "remez/band_spec.h"
#include "remez/fir_designer.h"
#include "remez/remez_validation.h"

// The classic equiripple designer: the published McClellan-Parks-Rabiner program
// (dense grid, Remez exchange, inverse transform of the cosine coefficients), with
// storage sized per design. Its report lists every exchange pass, the bands with
// their deviations and the final extremal frequencies.
class CRemezDesigner : public CFirDesigner {
public:
    CRemezDesigner() = default;

    void SetParameters(int type, int length, int bandCount, int gridDensity) override;
    void SetBand(int band, double lowerEdge, double upperEdge, double value,
                 double weight) override;
    int Validate(int storeMessage) override;

    // Requires a specification Validate accepts. Writes the exchange passes, the
    // report and the coefficients to `log`; returns length + 5 taps.
    double* Design(DesignLog& log, int bitWidth) override;

    // After Design: the deviation delta >= 0 of the final approximation, the
    // largest weighted error an equiripple design has on its grid (NaN when the
    // exchange broke down); the report's band table prints delta / weight.
    double Deviation() const { return deviation_; }
    // After Design: false when the log holds the failure section (the design did
    // not converge, or its taps do not hold the deviation).
    bool Converged() const { return converged_; }
    // After Design: the exchange passes the log lists, 1 to the pass limit
    // (CRemezExchange::kMaxPasses unless SetPassLimit).
    int Passes() const { return passes_; }
    // Not converged when the log holds the failure section.
    std::optional<NonConvergence> ConvergenceFailure() const override;

private:
    RemezParameters parameters_;
    std::array<BandSpec, 10> bands_{};
    double deviation_ = 0.0;
    bool converged_ = false;
    int passes_ = 0;
};

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "remez/band_spec.h"
#include "remez/fir_designer.h"
#include "remez/remez_validation.h"

// The weighted least-squares designer: the linear-phase filter of the given
// length whose amplitude A minimises the integral over the bands of
// weight x (A(f) - desired(f))^2, for all four linear-phase types (odd and
// even lengths; symmetric bandpass, antisymmetric Hilbert transformer and
// differentiator), desired flat, linear or shaped (SetBandShape). Bands of
// weight 0 are don't-care. The grid density is validated as for the other
// designers and used for nothing.
class CLeastSquaresDesigner : public CFirDesigner {
public:
    static constexpr int kMaxLength = 65536;

    CLeastSquaresDesigner() = default;

    void SetParameters(int type, int length, int bandCount, int gridDensity) override;
    void SetBand(int band, double lowerEdge, double upperEdge, double value,
                 double weight) override;
    // The long designer's rules (length 3..kMaxLength, no grid), then the
    // shapes' (BandShapeError).
    int Validate(int storeMessage) override;

    // Requires a specification Validate accepts. Writes the report and the
    // coefficients to `log`; returns length + 5 taps.
    double* Design(DesignLog& log, int bitWidth) override;

    // Nothing when the solve reached its accuracy.
    std::optional<NonConvergence> ConvergenceFailure() const override;

private:
    RemezParameters parameters_;
    std::array<BandSpec, 10> bands_{};
};

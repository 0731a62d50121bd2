#pragma once

#include <array>
#include <optional>
#include <utility>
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
//
// The normal equations (NormalEquations: a Toeplitz matrix and a right-hand
// side in closed form, Gauss-Legendre panels for the inverse-sinc and CIC
// shapes) are solved by conjugate gradients in long double with FFT products
// (SolveLeastSquares), which stop when the objective no longer falls. The
// matrix is far too ill-conditioned for long filters to fix the taps; the
// objective and the band responses are what the solve reaches.
class CLeastSquaresDesigner : public CFirDesigner {
public:
    static constexpr int kMaxLength = 65536;
    // The iteration limit of the solve; a solve that reaches it has not
    // converged.
    static constexpr int kMaxIterations = 5000;

    CLeastSquaresDesigner() = default;

    // The iteration limit of the next Design, >= 1 (kMaxIterations unless set).
    void SetIterationLimit(int limit) { iterationLimit_ = limit; }
    // Holds taps of the next Design at given values (SolveLeastSquares's
    // `held`: empty, or one entry per tap of the length, of the taps'
    // symmetry); the others are solved for.
    void SetHeldTaps(std::vector<std::optional<double>> held) { held_ = std::move(held); }

    void SetParameters(int type, int length, int bandCount, int gridDensity) override;
    void SetBand(int band, double lowerEdge, double upperEdge, double value,
                 double weight) override;
    // LeastSquaresSpecificationError (length 3..kMaxLength, no grid, bands
    // that touch allowed), then the shapes' (BandShapeError).
    int Validate(int storeMessage) override;

    // Requires a specification Validate accepts. Writes the report and the
    // coefficients to `log` at the end (a stopped design writes nothing);
    // returns length + 5 taps. Looks for a stop before each iteration and
    // reports each to the control as kExchange, done of the iteration limit.
    double* Design(DesignLog& log, int bitWidth) override;

    // Nothing when the solve reached its accuracy; else designer "least
    // squares", passes = Iterations(), deviation = the largest of Deviations().
    std::optional<NonConvergence> ConvergenceFailure() const override;

    // After Design: the objective J of the unquantized taps (weighted integral
    // of the squared error, >= 0: the solve's quadratic form, or where that
    // is lost in rounding the sum of weight x width x RMS^2 over the bands),
    // the iterations of the solve,
    // and bands 1..bandCount's largest deviation |A - D| and RMS error.
    double Objective() const { return objective_; }
    int Iterations() const { return iterations_; }
    const std::vector<double>& Deviations() const { return deviations_; }
    const std::vector<double>& RmsErrors() const { return rmsErrors_; }

protected:
    // The specification as SetParameters and SetBand gave it.
    RemezParameters parameters_;
    std::array<BandSpec, 10> bands_{};

private:
    double LargestDeviation() const;

    int iterationLimit_ = kMaxIterations;
    std::vector<std::optional<double>> held_;
    double objective_ = 0.0;
    int iterations_ = 0;
    bool converged_ = false;
    std::vector<double> deviations_;
    std::vector<double> rmsErrors_;
};

#pragma once

#include <array>

#include "remez/band_spec.h"
#include "remez/fir_designer.h"
#include "remez/remez_validation.h"
#include "report/design_notifier.h"

// The alternate equiripple designer: the same weighted Chebyshev problem as
// CRemezDesigner, solved with working storage sized per request, a relative-spread
// convergence test with a limit of 100 passes, and taps recovered by frequency
// sampling. Its report is the short one: header, impulse response, coefficients.
class CRemezAltDesigner : public CFirDesigner {
public:
    // notifier: told when the exchange stops at the pass limit, loses its extremal
    // set or meets an error that is not finite, or when the taps of a converged
    // exchange do not hold its deviation on the grid; must outlive the designer.
    explicit CRemezAltDesigner(DesignNotifier& notifier);

    void SetParameters(int type, int length, int bandCount, int gridDensity) override;
    void SetBand(int band, double lowerEdge, double upperEdge, double value,
                 double weight) override;
    int Validate(int storeMessage) override;

    // The specification must have passed Validate.
    double* Design(DesignLog& log, int bitWidth) override;

    // After Design: the deviation >= 0 of the final approximation, the weighted
    // error it has at its extremals (NaN when the exchange broke down).
    double Deviation() const { return deviation_; }
    // After Design: true when the exchange ran its pass limit (kMaxPasses
    // unless SetPassLimit) without
    // converging (the notifier heard kPassLimitMessage).
    bool ReachedPassLimit() const { return reachedPassLimit_; }
    // Not converged when the exchange reached its pass limit.
    std::optional<NonConvergence> ConvergenceFailure() const override;

    static constexpr int kMaxPasses = 100;
    static constexpr const char* kPassLimitMessage =
        "Reached maximum iteration count.\nResults may be bad.\n";
    static constexpr const char* kExtremaLostMessage =
        "Lost the extremal set: the error has too few extrema.\nResults may be bad.\n";
    static constexpr const char* kNotFiniteMessage =
        "The approximation error is not a finite number.\nResults are not usable.\n";
    // The words of the classic designer's failure section.
    static constexpr const char* kDeviationMissedMessage =
        "FAILURE TO CONVERGE\n"
        "THE FILTER DESIGN MAY BE CORRECT\n"
        "BUT SHOULD BE VERIFIED WITH AN FFT\n";

private:
    DesignNotifier& notifier_;
    RemezParameters parameters_;
    std::array<BandSpec, 10> bands_{};
    double deviation_ = 0.0;
    bool reachedPassLimit_ = false;
};

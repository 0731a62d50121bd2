#pragma once

#include <array>

#include "remez/band_spec.h"
#include "report/design_notifier.h"
#include "remez/fir_designer.h"
#include "remez/remez_validation.h"

// The alternate equiripple designer: the same weighted Chebyshev problem as
// CRemezDesigner, solved with working storage sized per request, a relative-spread
// convergence test with a limit of 100 passes, and taps recovered by frequency
// sampling. Its report is the short one: header, impulse response, coefficients.
class CRemezAltDesigner : public CFirDesigner {
public:
    // notifier: told when the exchange stops at the pass limit, loses its extremal
    // set or meets an error that is not finite; must outlive the designer.
    explicit CRemezAltDesigner(DesignNotifier& notifier);

    void SetParameters(int type, int length, int bandCount, int gridDensity) override;
    void SetBand(int band, double lowerEdge, double upperEdge, double value,
                 double weight) override;
    int Validate(int storeMessage) override;

    // The specification must have passed Validate.
    double* Design(DesignLog& log, int bitWidth) override;

    static constexpr int kMaxPasses = 100;
    static constexpr const char* kPassLimitMessage =
        "Reached maximum iteration count.\nResults may be bad.\n";
    static constexpr const char* kExtremaLostMessage =
        "Lost the extremal set: the error has too few extrema.\nResults may be bad.\n";
    static constexpr const char* kNotFiniteMessage =
        "The approximation error is not a finite number.\nResults are not usable.\n";

private:
    DesignNotifier& notifier_;
    RemezParameters parameters_;
    std::array<BandSpec, 10> bands_{};
};

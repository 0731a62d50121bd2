/*
 * Turns the L-th band condition into fixed taps and leaves the rest to the least-squares base
 * class. Validate applies the Nyquist rules before the base's own, and Design hands over the held
 * taps before it calls the base solver.
 */
#include "multirate/nyquist_designer.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "multirate/kind_band_table.h"

int CNyquistDesigner::Validate(int storeMessage) {
    const std::string error =
        KindSpecificationError({true, band_, rolloff_}, parameters_, bands_, shapes_);
    if (error.empty()) {
        return CLeastSquaresDesigner::Validate(storeMessage);
    }
    if (storeMessage != 0) {
        errorText_ = error;
    }
    return 0;
}

double* CNyquistDesigner::Design(DesignLog& log, int bitWidth) {
    const int n = parameters_.length;
    const int centre = n / 2;
    std::vector<std::optional<double>> held(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int distance = i - centre;
        if (distance == 0) {
            // An entry left empty is a tap to solve for. Negative distances need no special case,
            // since -8 % 4 is 0 as well.
            held[static_cast<size_t>(i)] = 1.0 / band_;
        } else if (distance % band_ == 0) {
            held[static_cast<size_t>(i)] = 0.0;
        }
    }
    SetHeldTaps(std::move(held));
    return CLeastSquaresDesigner::Design(log, bitWidth);
}

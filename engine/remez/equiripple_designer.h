#pragma once

#include <memory>
#include <optional>
#include <string>

#include "remez/fir_designer.h"

class DesignNotifier;

// The equiripple designer a specification asks for: the classic exchange, or
// with `alternate` the alternate one, which reports its notices to `notifier`
// (it must outlive the designer). The classic designer tells nobody anything.
std::unique_ptr<CFirDesigner> MakeEquirippleDesigner(bool alternate, DesignNotifier& notifier);

// How an equiripple design ended without converging, for its user to be told.
struct NonConvergence {
    std::string designer;    // "classic" or "alternate"
    int passes = 0;          // the exchange passes it made
    double deviation = 0.0;  // its Deviation(), >= 0 (NaN when the exchange broke down)
};

// After Design on a designer of MakeEquirippleDesigner: nothing when the design
// converged. The classic designer did not when it wrote its failure section
// (its pass limit, or a deviation its taps do not hold); the alternate one when
// its exchange reached its pass limit.
std::optional<NonConvergence> NonConvergenceOf(const CFirDesigner& designer);

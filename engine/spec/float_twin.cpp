/*
 * Runs a specification through a fresh designer at bit width 0: load the fields, validate, design,
 * copy the taps out. Both overloads differ just in the designer they build.
 */
#include "spec/float_twin.h"

#include <memory>

#include "remez/equiripple_designer.h"
#include "report/discarding_log.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

template <class Designer>
std::vector<double> DesignUnquantized(Designer& designer, int filterLength) {
    if (!designer.Validate(false)) {
        return {};
    }
    DiscardingLog log;
    const double* taps = designer.Design(log, 0);
    // Copies the values while the designer that owns the array still exists; filterLength 35
    // copies 36 values.
    return std::vector<double>(taps, taps + filterLength + 1);
}

}  // namespace

std::vector<double> DesignFloatTwin(const RemezSpec& spec, bool alternate) {
    // Declared before the designer, so it is destroyed after it.
    SilentNotifier notifier;
    const std::unique_ptr<CFirDesigner> designer = MakeEquirippleDesigner(alternate, notifier);
    PassSpecToDesigner(spec, *designer);
    return DesignUnquantized(*designer, spec.filterLength);
}

std::vector<double> DesignFloatTwin(const WindowSpec& spec) {
    CWindowDesigner designer;
    PassSpecToDesigner(spec, designer);
    return DesignUnquantized(designer, spec.filterLength);
}

/*
 * Lays --method and --shape over a specification already read, then refuses an engine with least
 * squares, a conflict that shows only once the file's own method is known.
 */
#include "command_line_spec.h"

#include <cstddef>

bool PutCommandLineMethodAndShapes(const CliOptions& options, RemezSpec& spec, std::ostream& err) {
    spec.method = options.method.value_or(spec.method);
    // Indexes both arrays with one slot, so spec.shapes must not have more slots than the 10 of
    // options.shapes.
    for (std::size_t slot = 0; slot < spec.shapes.size(); ++slot) {
        spec.shapes[slot] = options.shapes[slot].value_or(spec.shapes[slot]);
    }
    // --method least-squares with an engine is refused with the options.
    if (spec.method == DesignMethod::kLeastSquares && options.engine) {
        err << "tapforge-cli: "
            << EngineWithLeastSquaresRefusal(options, "SPECFILE's \"#Method least-squares\" line")
            << '\n'
            << UsageLine();
        return false;
    }
    return true;
}

// Lets code written for either kind of specification make the same call.
bool PutCommandLineMethodAndShapes(const CliOptions& /*options*/, WindowSpec& /*spec*/,
                                   std::ostream& /*err*/) {
    return true;
}

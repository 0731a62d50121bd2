/*
 * Wraps either kind of specification in a DesignRequest, runs DesignValues on it and moves the
 * resulting `values` out; a refused design comes back as an empty vector, which callers must check
 * for before plotting.
 */
#include "spec/float_twin.h"

#include <utility>

#include "spec/design_values.h"

namespace {

std::vector<double> DesignUnquantized(const DesignRequest& request) {
    Result<DesignedValues> designed = DesignValues(request);
    if (!designed) {
        return {};
    }
    return std::move(designed->values);
}

}  // namespace

std::vector<double> DesignFloatTwin(const RemezSpec& spec, EquirippleMethod method) {
    DesignRequest request;
    request.spec = spec;
    request.method = method;
    return DesignUnquantized(request);
}

std::vector<double> DesignFloatTwin(const WindowSpec& spec) {
    DesignRequest request;
    request.spec = spec;
    return DesignUnquantized(request);
}

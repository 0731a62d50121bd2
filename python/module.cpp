#include <pybind11/pybind11.h>

#include "bindings.h"

PYBIND11_MODULE(_tapforge, module) {
    module.doc() = "Linear-phase FIR filter design: the Tapforge engine.";
    module.attr("__version__") = TAPFORGE_VERSION;
    BindDesign(module);
    BindDesigners(module);
    BindSpecs(module);
    BindSearches(module);
    BindExport(module);
    // Classes and functions show as tapforge.X (in reprs, tracebacks and
    // doctests), the package users import, not as its extension.
    for (const auto& item : module.attr("__dict__").cast<pybind11::dict>()) {
        if (pybind11::hasattr(item.second, "__module__") &&
            pybind11::str(item.second.attr("__module__"))
                .equal(pybind11::str("tapforge._tapforge"))) {
            item.second.attr("__module__") = "tapforge";
        }
    }
}

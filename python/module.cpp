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
}

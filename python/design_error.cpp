/*
 * Registers the exception first, because its docstring is set through the module attribute that
 * the registration creates.
 */
#include "design_error.h"

void RegisterDesignError(pybind11::module_& module) {
    pybind11::register_exception<DesignFailure>(module, "DesignError", PyExc_ValueError);
    module.attr("DesignError").attr("__doc__") =
        "A design the engine refuses (the designer's message) or that did not converge\n"
        "(\"Design did not converge: ...\"). A subclass of ValueError.";
}

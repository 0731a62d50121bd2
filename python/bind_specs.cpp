#include "bindings.h"

void BindSpecs(pybind11::module_& /*module*/) {}

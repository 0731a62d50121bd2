#include "bindings.h"

void BindDesign(pybind11::module_& /*module*/) {}

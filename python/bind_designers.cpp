#include "bindings.h"

void BindDesigners(pybind11::module_& /*module*/) {}

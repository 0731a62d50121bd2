#include "bindings.h"

void BindExport(pybind11::module_& /*module*/) {}

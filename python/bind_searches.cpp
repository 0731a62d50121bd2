#include "bindings.h"

void BindSearches(pybind11::module_& /*module*/) {}

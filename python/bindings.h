#pragma once

#include <pybind11/pybind11.h>

// Each adds its part of the module's functions and classes to `module`.
// BindDesign runs first: it registers DesignError and Design, which the
// others use.
void BindDesign(pybind11::module_& module);
void BindDesigners(pybind11::module_& module);
void BindSpecs(pybind11::module_& module);
void BindSearches(pybind11::module_& module);
void BindExport(pybind11::module_& module);

#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <span>
#include <string>
#include <vector>

#include "spec/equiripple_designer.h"

// Checks of the Python arguments before anything reaches the engine. Each
// throws pybind11::value_error (Python's ValueError) whose message starts with
// the argument's name and a colon ("bands: ..."), or pybind11::type_error where
// Python would raise a TypeError.

// ValueError "NAME: WHY".
[[noreturn]] void ThrowArgumentError(const std::string& name, const std::string& why);

// Any one-dimensional array-like of real numbers (list, tuple, numpy array) as
// doubles, every one finite. A TypeError for what numpy cannot make numbers of,
// a ValueError for another shape or a NaN or infinity.
std::vector<double> FiniteValues(const pybind11::handle& values, const std::string& name);

// A whole number for an argument that counts (numtaps, maxiter): Python int
// or numpy integer, not bool or float (TypeError), at least `least`.
int WholeNumber(const pybind11::handle& value, const std::string& name, int least);

// A finite real number (Python or numpy), not bool (TypeError).
double FiniteNumber(const pybind11::handle& value, const std::string& name);

// The designer `engine` names: "classic", "alternate", "long", or "auto" for
// AutomaticEquirippleMethod of `length`.
EquirippleMethod EngineOfText(const std::string& engine, int length);

// `values` as a new one-dimensional numpy.float64 array.
pybind11::array_t<double> NumpyArray(std::span<const double> values);

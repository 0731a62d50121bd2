/*
 * Turns Python objects into C++ numbers and refuses bad ones, testing the type first (TypeError)
 * and then the shape, range or finiteness (ValueError through ThrowArgumentError). A pending
 * CPython error is cleared before its replacement is thrown, so the caller gets one message that
 * starts with the argument's name. The conversions call the Python C API, so the GIL must be held.
 */
#include "arguments.h"

#include <cmath>
#include <limits>

namespace py = pybind11;

void ThrowArgumentError(const std::string& name, const std::string& why) {
    throw py::value_error(name + ": " + why);
}

std::vector<double> FiniteValues(const py::handle& values, const std::string& name) {
    py::array_t<double, py::array::forcecast> array;
    try {
        array = py::array_t<double, py::array::forcecast>::ensure(values);
    } catch (const py::error_already_set&) {
        array = py::array_t<double, py::array::forcecast>();
    }
    if (!array) {
        PyErr_Clear();
        throw py::type_error(name + ": expected a sequence of real numbers, got " +
                             std::string(py::str(py::type::of(values).attr("__name__"))));
    }
    // A bare number becomes an array of 0 dimensions and is refused here, like a nested list. An
    // empty sequence passes; counting the values is left to the caller.
    if (array.ndim() != 1) {
        ThrowArgumentError(name, "expected a one-dimensional sequence, got " +
                                     std::to_string(array.ndim()) + " dimensions");
    }
    std::vector<double> result(array.data(), array.data() + array.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (!std::isfinite(result[i])) {
            ThrowArgumentError(name, "value " + std::to_string(i) + " is not a finite number");
        }
    }
    return result;
}

int WholeNumber(const py::handle& value, const std::string& name, int least) {
    // bool is a subclass of int and would pass the index check, so it is tested by itself. A float
    // has no __index__: 3.0 is refused.
    if (PyBool_Check(value.ptr()) || PyIndex_Check(value.ptr()) == 0) {
        throw py::type_error(name + ": expected an integer, got " +
                             std::string(py::str(py::type::of(value).attr("__name__"))));
    }
    const py::int_ whole = py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
    const long long number = PyLong_AsLongLong(whole.ptr());
    if (number == -1 && PyErr_Occurred() != nullptr) {
        PyErr_Clear();
        ThrowArgumentError(name, "too large");
    }
    // Compared as long long, before the narrowing cast; otherwise 2**32 + 5 would arrive as 5.
    if (number < least || number > std::numeric_limits<int>::max()) {
        ThrowArgumentError(
            name, "must be at least " + std::to_string(least) + ", got " + std::to_string(number));
    }
    return static_cast<int>(number);
}

double FiniteNumber(const py::handle& value, const std::string& name) {
    if (PyBool_Check(value.ptr()) || PyNumber_Check(value.ptr()) == 0 ||
        PyComplex_Check(value.ptr())) {
        throw py::type_error(name + ": expected a real number, got " +
                             std::string(py::str(py::type::of(value).attr("__name__"))));
    }
    const double number = PyFloat_AsDouble(value.ptr());
    // -1.0 is a legal number as well as the error return, so the pending error decides. An array
    // of several elements gets past the type check and fails here.
    if (number == -1.0 && PyErr_Occurred() != nullptr) {
        PyErr_Clear();
        throw py::type_error(name + ": expected a real number");
    }
    if (!std::isfinite(number)) {
        ThrowArgumentError(name, "must be a finite number");
    }
    return number;
}

EquirippleMethod EngineOfText(const std::string& engine, int length) {
    if (engine == "auto") {
        return AutomaticEquirippleMethod(length);
    }
    if (engine == "classic") {
        return EquirippleMethod::kClassic;
    }
    if (engine == "alternate") {
        return EquirippleMethod::kAlternate;
    }
    if (engine == "long") {
        return EquirippleMethod::kLong;
    }
    ThrowArgumentError("engine",
                       "expected 'auto', 'classic', 'alternate' or 'long', got '" + engine + "'");
}

py::array_t<double> NumpyArray(std::span<const double> values) {
    py::array_t<double> array(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

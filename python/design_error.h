#pragma once

#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>

// Thrown by the bindings for a design the engine refuses or that does not
// converge; Python sees it as tapforge.DesignError (a ValueError) carrying
// `what()`, the designer's own message.
class DesignFailure : public std::runtime_error {
public:
    explicit DesignFailure(const std::string& message) : std::runtime_error(message) {}
};

// Adds tapforge.DesignError to `module` and translates DesignFailure into it.
void RegisterDesignError(pybind11::module_& module);

#pragma once

#include <pybind11/pybind11.h>

#include <vector>

#include "design_result.h"
#include "spec/design_values.h"

// The two ways the module designs, both with the GIL released while the engine
// works, so that other Python threads run meanwhile. Both throw DesignFailure
// with the designer's message when it refuses the specification, with
// UnusableValueMessage when a value is no finite number, and with
// NonConvergenceMessage when an equiripple design did not converge, unless
// `allowUnconverged`. request.log and request.notifier are not read.

// DesignRequest::passLimit of a `maxiter` argument: 0 (the designer's own
// limit) for None, else a whole number >= 1 (ValueError or TypeError naming
// `maxiter` when not).
int PassLimitArgument(const pybind11::handle& maxiter);

// The values alone, through the value interface (DesignValues): what remez()
// and firls() return.
std::vector<double> DesignedTaps(DesignRequest request, bool allowUnconverged);

// A whole design through the design pipeline, its log the bytes tapforge-cli
// writes for it: what design() returns.
DesignResult LoggedDesign(DesignRequest request, bool allowUnconverged);

#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "export/coefficient_export.h"
#include "spec/design_values.h"

// What tapforge.Design holds: a whole design (design(), minimum_length(),
// fewest_bits()) with what export() and check() need of it.
struct DesignResult {
    DesignRequest request;  // the specification, designer and bit width designed
    std::vector<double> taps;
    std::string log;  // exactly the bytes tapforge-cli writes for the design
    bool converged = true;
    std::vector<std::string> notices;
    // The export's view of the design (title, specification, deviations), when
    // its taps are usable.
    std::optional<ExportedDesign> coefficients;
    // The searches' figures: the length or bit width found, the weights
    // designed with, each target's achieved figure as the CLI prints it (by
    // band number, or "stop" and "pass" for a window design), and the
    // smallest margin to the targets in dB.
    std::optional<int> length;
    std::vector<double> weights;
    std::map<std::variant<int, std::string>, std::string> achieved;
    std::optional<double> marginDb;
};

/*
 * Moves Python values into a RemezSpec: targets and shapes by band number, and bands in the layout
 * scipy uses. Band numbers count from 1 and the slots from 0, so each write subtracts one.
 * PutBandShapes depends on the band count that PutScipyBands sets, while PutBandTargets accepts
 * any of the ten slots, in use or not.
 */
#include "search_arguments.h"

#include <cmath>
#include <cstddef>

#include "arguments.h"

namespace py = pybind11;

std::string TargetText(const py::handle& value, const std::string& argument) {
    if (py::isinstance<py::str>(value)) {
        return value.cast<std::string>();
    }
    // Python's bool is a subclass of int, so without the first test True would pass as a number
    // and be stored as the text "True".
    if (!py::isinstance<py::bool_>(value) &&
        (py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value))) {
        return py::str(value).cast<std::string>();
    }
    ThrowArgumentError(argument,
                       "a target is a text (\"60dB\") or a number, not " +
                           py::str(py::type::of(value).attr("__name__")).cast<std::string>());
}

void PutBandTargets(const py::dict& targets, RemezSpec& spec) {
    for (const auto& [key, value] : targets) {
        // Bool is excluded for the same reason as in TargetText: True would otherwise count as
        // band 1.
        if (!py::isinstance<py::int_>(key) || py::isinstance<py::bool_>(key)) {
            ThrowArgumentError("targets", "the keys are band numbers from 1 to 10, not " +
                                              py::repr(key).cast<std::string>());
        }
        const long band = key.cast<long>();
        if (band < 1 || band > RemezSpec::kBandSlots) {
            ThrowArgumentError("targets",
                               "band " + std::to_string(band) + " is not a band from 1 to 10");
        }
        spec.targets[static_cast<size_t>(band - 1)] =
            TargetText(value, "targets[" + std::to_string(band) + "]");
    }
}

void PutScipyBands(const py::handle& bands, const py::handle& desired, const py::handle& weight,
                   const std::string& type, double fs, RemezSpec& spec) {
    // Written as a negated comparison so that NaN is refused too; infinity passes it and is caught
    // by isfinite.
    if (!(fs > 0.0) || !std::isfinite(fs)) {
        ThrowArgumentError("fs", "the sampling rate must be a finite number above 0");
    }
    const std::vector<double> edges = FiniteValues(bands, "bands");
    if (edges.empty() || edges.size() % 2 != 0) {
        ThrowArgumentError("bands",
                           "two edges per band are needed, not " + std::to_string(edges.size()));
    }
    const size_t count = edges.size() / 2;
    if (count > static_cast<size_t>(RemezSpec::kBandSlots)) {
        ThrowArgumentError("bands", std::to_string(count) + " bands; at most 10 are designed");
    }
    const std::vector<double> values = FiniteValues(desired, "desired");
    if (values.size() != count) {
        ThrowArgumentError("desired", "one value per band is needed: " + std::to_string(count) +
                                          " bands, " + std::to_string(values.size()) + " values");
    }
    // Weights of 1 stand in when none are given. A weight of 0 is accepted, a negative one is not.
    std::vector<double> weights(count, 1.0);
    if (!weight.is_none()) {
        weights = FiniteValues(weight, "weight");
        if (weights.size() != count) {
            ThrowArgumentError("weight", "one weight per band is needed: " + std::to_string(count) +
                                             " bands, " + std::to_string(weights.size()) +
                                             " weights");
        }
        for (const double w : weights) {
            if (w < 0.0) {
                ThrowArgumentError("weight", "a weight must not be negative");
            }
        }
    }
    // These numbers must agree with the order of kFilterTypes in spec_arguments.cpp, which turns
    // them back into texts.
    if (type == "bandpass") {
        spec.filterType = 0;
    } else if (type == "differentiator") {
        spec.filterType = 1;
    } else if (type == "hilbert") {
        spec.filterType = 2;
    } else {
        ThrowArgumentError("type",
                           "'" + type + "' is none of 'bandpass', 'differentiator', 'hilbert'");
    }
    // The specification is written only from the type onwards, after the other checks, so a
    // refused argument leaves it unchanged.
    spec.bandCount = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i) {
        // Band i takes edges 2i and 2i + 1. With fs = 48000, edges 0 and 4800 become 0 and 0.1.
        // Slots from `count` upwards keep what they held.
        spec.bands[i] = {edges[2 * i] / fs, edges[2 * i + 1] / fs, values[i], weights[i]};
    }
}

void PutBandShapes(const py::dict& shapes, RemezSpec& spec) {
    for (const auto& [key, value] : shapes) {
        const long band = key.cast<long>();
        if (band < 1 || band > spec.bandCount) {
            ThrowArgumentError("shapes", "band " + std::to_string(band) + " is not in use");
        }
        // The text is stored as given, without the parsing and normalising that PutShapes does.
        spec.shapes[static_cast<size_t>(band - 1)] = value.cast<std::string>();
    }
}

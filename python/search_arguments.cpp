#include "search_arguments.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <cstddef>

namespace py = pybind11;

namespace {

[[noreturn]] void Refuse(const std::string& argument, const std::string& reason) {
    throw py::value_error(argument + ": " + reason);
}

}  // namespace

std::vector<double> FiniteDoubles(const py::handle& value, const std::string& argument) {
    py::array_t<double, py::array::c_style | py::array::forcecast> array;
    try {
        array = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(value);
    } catch (const py::error_already_set&) {
        array = {};
    }
    if (!array) {
        PyErr_Clear();
        Refuse(argument, "not an array of numbers");
    }
    if (array.ndim() != 1) {
        Refuse(argument, "a one-dimensional array is needed, not " +
                             std::to_string(array.ndim()) + " dimensions");
    }
    std::vector<double> values(array.data(), array.data() + array.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) {
            Refuse(argument, "value " + std::to_string(i) + " is not a finite number");
        }
    }
    return values;
}

std::string TargetText(const py::handle& value, const std::string& argument) {
    if (py::isinstance<py::str>(value)) {
        return value.cast<std::string>();
    }
    if (!py::isinstance<py::bool_>(value) &&
        (py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value))) {
        return py::str(value).cast<std::string>();
    }
    Refuse(argument, "a target is a text (\"60dB\") or a number, not " +
                         py::str(py::type::of(value).attr("__name__")).cast<std::string>());
}

void PutBandTargets(const py::dict& targets, RemezSpec& spec) {
    for (const auto& [key, value] : targets) {
        if (!py::isinstance<py::int_>(key) || py::isinstance<py::bool_>(key)) {
            Refuse("targets", "the keys are band numbers from 1 to 10, not " +
                                  py::repr(key).cast<std::string>());
        }
        const long band = key.cast<long>();
        if (band < 1 || band > RemezSpec::kBandSlots) {
            Refuse("targets", "band " + std::to_string(band) + " is not a band from 1 to 10");
        }
        spec.targets[static_cast<size_t>(band - 1)] =
            TargetText(value, "targets[" + std::to_string(band) + "]");
    }
}

void PutScipyBands(const py::handle& bands, const py::handle& desired, const py::handle& weight,
                   const std::string& type, double fs, RemezSpec& spec) {
    if (!(fs > 0.0) || !std::isfinite(fs)) {
        Refuse("fs", "the sampling rate must be a finite number above 0");
    }
    const std::vector<double> edges = FiniteDoubles(bands, "bands");
    if (edges.empty() || edges.size() % 2 != 0) {
        Refuse("bands", "two edges per band are needed, not " + std::to_string(edges.size()));
    }
    const size_t count = edges.size() / 2;
    if (count > static_cast<size_t>(RemezSpec::kBandSlots)) {
        Refuse("bands", std::to_string(count) + " bands; at most 10 are designed");
    }
    const std::vector<double> values = FiniteDoubles(desired, "desired");
    if (values.size() != count) {
        Refuse("desired", "one value per band is needed: " + std::to_string(count) +
                              " bands, " + std::to_string(values.size()) + " values");
    }
    std::vector<double> weights(count, 1.0);
    if (!weight.is_none()) {
        weights = FiniteDoubles(weight, "weight");
        if (weights.size() != count) {
            Refuse("weight", "one weight per band is needed: " + std::to_string(count) +
                                 " bands, " + std::to_string(weights.size()) + " weights");
        }
        for (const double w : weights) {
            if (w < 0.0) {
                Refuse("weight", "a weight must not be negative");
            }
        }
    }
    if (type == "bandpass") {
        spec.filterType = 0;
    } else if (type == "differentiator") {
        spec.filterType = 1;
    } else if (type == "hilbert") {
        spec.filterType = 2;
    } else {
        Refuse("type", "'" + type + "' is none of 'bandpass', 'differentiator', 'hilbert'");
    }
    spec.bandCount = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i) {
        spec.bands[i] = {edges[2 * i] / fs, edges[2 * i + 1] / fs, values[i], weights[i]};
    }
}

/*
 * Gives Python an export function that writes a finished design, or a plain sequence of taps, to a
 * coefficient file whose format follows from the path. Export gathers everything in one
 * ExportedDesign: ExportedOf supplies the title, bit width and taps, then the checked phases and
 * HDL rate are set on it. Python objects are read and checked first, with the GIL held, and the
 * file is written from C++ data with it released. A bad argument raises an error that names it, a
 * failed write an OSError.
 */
#include <pybind11/pybind11.h>

#include <optional>
#include <string>

#include "arguments.h"
#include "bindings.h"
#include "design_result.h"
#include "export/coefficient_export.h"
#include "export/polyphase_bank.h"
#include "length/minimum_bitwidth.h"

namespace py = pybind11;

namespace {

// A whole number from `low` to `high`, or `fallback` for None.
int WholeNumberIn(const py::handle& value, const std::string& argument, int low, int high,
                  int fallback) {
    if (value.is_none()) {
        return fallback;
    }
    // Python's bool is a subclass of int, so True would pass as 1 without its own test. The range
    // is tested as long long because a value such as 2**32 does not fit the int returned below.
    if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value) ||
        value.cast<long long>() < low || value.cast<long long>() > high) {
        ThrowArgumentError(argument, "a whole number from " + std::to_string(low) + " to " +
                                         std::to_string(high) + " is needed, not " +
                                         py::repr(value).cast<std::string>());
    }
    return value.cast<int>();
}

// What a Design exports, or plain taps: floating-point ones, quantized as the
// designer quantizes at `bitwidth` (None: 0, floating-point taps).
ExportedDesign ExportedOf(const py::handle& design, const py::handle& bitwidth) {
    if (py::isinstance<DesignResult>(design)) {
        if (!bitwidth.is_none()) {
            ThrowArgumentError("bitwidth",
                               "a Design exports at the bit width it was designed with");
        }
        const auto& result = design.cast<const DesignResult&>();
        if (!result.coefficients) {
            ThrowArgumentError("design", "its taps are no usable filter: nothing to export");
        }
        // Returns a copy, so the phases and rate that Export sets afterwards do not stick to the
        // caller's design and turn up in its next export.
        return *result.coefficients;
    }
    ExportedDesign plain;
    plain.title = "Tapforge coefficients";  // no design names them
    // None and an explicit 0 both give 0, which keeps floating-point taps; 1 to 32 ask for
    // quantized ones.
    plain.bitWidth = WholeNumberIn(bitwidth, "bitwidth", 0, 32, 0);
    plain.taps = QuantizedTaps(FiniteValues(design, "design"), plain.bitWidth);
    return plain;
}

void Export(const py::handle& design, const std::string& path, int inputBits,
            const py::handle& phases, const py::handle& decimate, const py::handle& interpolate,
            const py::handle& bitwidth) {
    const std::optional<CoefficientFormat> format = CoefficientFormatOf(path);
    if (!format) {
        ThrowArgumentError(
            "path", "the extension names no export format (.h, .csv, .coe, .json, .v, .vhd)");
    }
    ExportedDesign exported = ExportedOf(design, bitwidth);
    // Tests the Python argument itself: after ExportedOf both kinds of input have the same C++
    // type and could not be told apart by it.
    if (!py::isinstance<DesignResult>(design) &&
        (*format == CoefficientFormat::kCHeader || *format == CoefficientFormat::kJson)) {
        ThrowArgumentError("design",
                           "a .h or .json file holds the design's specification: pass a Design");
    }
    // The argument arrives as a C++ int and is wrapped again to share the range check and its
    // message. It cannot be None here, so the default of 16 comes from the binding and not from
    // this fallback.
    exported.hdlInputBits = WholeNumberIn(py::int_(inputBits), "input_bits", 2, 32, 16);
    exported.phases = WholeNumberIn(phases, "phases", 1, kMaxPolyphasePhases, 1);
    // Refused before either rate is read, because hdlRate and hdlRateKind hold a single choice.
    // With neither given, both fields keep what ExportedOf returned.
    if (!decimate.is_none() && !interpolate.is_none()) {
        ThrowArgumentError("decimate", "a filter is a decimator or an interpolator, not both");
    }
    if (!decimate.is_none()) {
        exported.hdlRate = WholeNumberIn(decimate, "decimate", 2, 64, 1);
        exported.hdlRateKind = HdlRateKind::kDecimator;
    } else if (!interpolate.is_none()) {
        exported.hdlRate = WholeNumberIn(interpolate, "interpolate", 2, 64, 1);
        exported.hdlRateKind = HdlRateKind::kInterpolator;
    }
    // This check needs the tap count, so it waits until ExportedOf has delivered the taps; the
    // fixed range above knows nothing of the filter's length.
    if (const std::string refused = PolyphaseRefusal(exported.phases, exported.taps.size());
        !refused.empty()) {
        ThrowArgumentError("phases", refused);
    }
    std::string error;
    {
        // Other Python threads can run during the write. Nothing in this block may touch a Python
        // object, and the error text lives outside it so that exceptions are raised with the GIL
        // held again.
        py::gil_scoped_release released;
        error = ExportCoefficients(path, exported);
    }
    if (error.empty()) {
        return;
    }
    // The format refuses these taps (a bit width needed, no taps, a tap not
    // finite), or the file cannot be written.
    if (const std::string refused = RenderCoefficients(*format, exported, "taps").error;
        !refused.empty()) {
        ThrowArgumentError("design", refused);
    }
    // Sets the Python exception first, since error_already_set picks up the one that is pending
    // and carries it through pybind11 to the caller.
    PyErr_SetString(PyExc_OSError, error.c_str());
    throw py::error_already_set();
}

}  // namespace

void BindExport(py::module_& module) {
    // Everything after path is keyword-only. The None defaults reach Export as plain handles,
    // which lets it distinguish an option left out from one given as a number.
    module.def("export", &Export, py::arg("design"), py::arg("path"), py::kw_only(),
               py::arg("input_bits") = 16, py::arg("phases") = py::none(),
               py::arg("decimate") = py::none(), py::arg("interpolate") = py::none(),
               py::arg("bitwidth") = py::none(),
               R"doc(Write a design's coefficients in the format of the file's extension.

The same bytes as ``tapforge-cli --export`` writes for the same design.

Parameters
----------
design : Design or array_like
    A design from `design`, `minimum_length` or `fewest_bits`, or plain
    floating-point taps (for ``.csv``, ``.coe``, ``.v`` and ``.vhd`` only).
path : str
    ``.h`` (C header), ``.csv``, ``.coe``, ``.json``, ``.v`` (Verilog) or
    ``.vhd`` (VHDL), in any case. The C array or HDL module is named after
    the file. The file is replaced only once complete.
input_bits : int, optional
    The width of the HDL filter's input, 2 to 32.
phases : int, optional
    Also split the taps of a ``.h``, ``.csv`` or ``.json`` file into this
    many polyphase phases (2 to 64, at most the number of taps).
decimate, interpolate : int, optional
    Make the ``.v`` or ``.vhd`` filter a decimator or an interpolator by
    this rate (2 to 64); not both.
bitwidth : int, optional
    For plain taps: quantize them as the designer does at this bit width
    (1 to 32), as ``.coe``, ``.v`` and ``.vhd`` need integer taps.

Raises
------
ValueError
    An argument that is out of range, named first (``phases: ...``), or a
    format that does not take these taps (``design: ...``).
OSError
    The file cannot be written.

Examples
--------
>>> import os, tempfile
>>> import tapforge
>>> path = os.path.join(tempfile.mkdtemp(), "taps.csv")
>>> tapforge.export([0.25, 0.5, 0.25], path)
>>> print(open(path).read(), end="")
index,tap
0,2.50000000000000E-01
1,5.00000000000000E-01
2,2.50000000000000E-01
)doc");
}

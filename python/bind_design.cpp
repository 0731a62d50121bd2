// tapforge.DesignError, tapforge.Design and design(): a whole design with the
// log tapforge-cli writes for it.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <bit>
#include <cmath>
#include <string>
#include <variant>

#include "analysis/tap_spectrum.h"
#include "arguments.h"
#include "bindings.h"
#include "design_error.h"
#include "run_design.h"
#include "spec_files.h"

namespace py = pybind11;

namespace {

// Design.__doc__ in Python. The attributes it describes are the properties bound in BindDesign, so
// the two have to change together.
constexpr const char* kDesignDoc = R"doc(A finished design.

Returned by design(), minimum_length() and fewest_bits().

Attributes
----------
taps : numpy.ndarray of float64
    The taps (integers at a bit width above 0), or the window values.
log : bytes
    Exactly the bytes tapforge-cli writes as the design's log.
converged : bool
    False for an equiripple design that ended without converging
    (only with ``allow_unconverged=True``).
notices : list of str
    What the designer told while designing, in order.
length, weights, margin_db
    The searches' figures: the length found, the weights designed with,
    the smallest margin to the targets in dB (None, empty, None for a
    plain design).
achieved : dict
    The searches' achieved deviation of each target as tapforge-cli prints
    it ('2.9346E-03'): by band number (int) for an equiripple or
    least-squares design, by 'stop' and 'pass' for a window design (its
    transition target is the width the checks leave out, not a figure the
    design achieves). {} for a plain design.

Examples
--------
>>> import tapforge
>>> d = tapforge.design(tapforge.RemezSpec(31, [0, 0.1, 0.2, 0.5], [1, 0]))
>>> len(d.taps), d.converged
(31, True)
)doc";

constexpr const char* kResponseDoc = R"doc(The magnitude of the frequency response.

Parameters
----------
n : int, optional
    Number of frequencies, a power of two (default 512).

Returns
-------
numpy.ndarray of float64
    |H(f)| at the normalised frequencies f = k / (2 n), k = 0 .. n-1
    (0 up to but without 0.5).

Examples
--------
>>> import tapforge
>>> d = tapforge.design(tapforge.RemezSpec(31, [0, 0.1, 0.2, 0.5], [1, 0]))
>>> h = d.response(256)
>>> h.shape, bool(abs(h[0] - 1) < 0.05), bool(h[200] < 0.05)
((256,), True, True)
)doc";

constexpr const char* kDesignFunctionDoc = R"doc(Designs a whole specification, with its log.

Parameters
----------
spec : RemezSpec, WindowSpec, str or os.PathLike
    The specification, or the path of a .fir or .wfir file (read as
    tapforge-cli reads it).
engine : {'auto', 'classic', 'alternate', 'long'}, optional
    The equiripple designer; 'auto' (the default) is tapforge-cli's choice:
    the classic one up to 512 taps, the long one above.
bitwidth : int, optional
    0 (the default) for floating-point taps, 1 to 32 for integer taps
    (tap x 2**bitwidth truncated toward zero).
maxiter : int, optional
    The equiripple designer's exchange passes, at least 1, as in remez();
    None (the default): the designer's own limit. Not used by the
    least-squares and window designers.
allow_unconverged : bool, optional
    Return a design that did not converge (``converged`` False) instead of
    raising DesignError.

Returns
-------
Design

Raises
------
DesignError
    The designer's message when it refuses the specification, or
    "Design did not converge: ..." with the figures.
OSError
    "Could not open File: PATH" when the file cannot be read.

Examples
--------
>>> import tapforge
>>> spec = tapforge.RemezSpec(35, [0, 0.1, 0.2, 0.5], [1, 0])
>>> d = tapforge.design(spec)
>>> d.log.startswith(b';DEVIATION =')
True
>>> tapforge.design(tapforge.RemezSpec(2, [0, 0.1, 0.2, 0.5], [1, 0]))
Traceback (most recent call last):
    ...
tapforge.DesignError: Filter-Length must be between 3...512
)doc";

// Samples the taps' spectrum at the first n of 2n equal steps round the unit circle, so entry k
// belongs to f = k / (2n): with n = 256, h[200] is the magnitude at 200 / 512 = 0.390625. The
// complex values are reduced to magnitudes afterwards.
py::array_t<double> Response(const DesignResult& design, const py::handle& count) {
    const int bins = WholeNumber(count, "n", 1);
    // WholeNumber has to refuse values below 1 first: cast to unsigned, the most negative int has
    // a single bit set and would pass as a power of two. The upper limit keeps 2 * bins, at most
    // 2**25, inside an int.
    if (!std::has_single_bit(static_cast<unsigned>(bins)) || bins > (1 << 24)) {
        ThrowArgumentError("n", "must be a power of two up to 2**24, got " + std::to_string(bins));
    }
    ComplexSeries spectrum;
    {
        // The block touches C++ data alone, so other Python threads may run meanwhile. They cannot
        // change design.taps, because Python is handed copies of it. The lock is back at the
        // closing brace, before NumpyArray creates a Python object; spectrum is declared outside
        // to outlive the block.
        const py::gil_scoped_release release;
        spectrum = TapSpectrum(design.taps, bins, 2 * bins);
    }
    std::vector<double> magnitude(spectrum.re.size());
    for (std::size_t k = 0; k < magnitude.size(); ++k) {
        magnitude[k] = std::hypot(spectrum.re[k], spectrum.im[k]);
    }
    return NumpyArray(magnitude);
}

// The specification design() was given: an object, or a file's path.
std::variant<RemezSpec, WindowSpec> SpecOfArgument(const py::handle& spec) {
    // The cast returns a copy, so the request does not follow later changes to the caller's
    // object.
    if (py::isinstance<RemezSpec>(spec)) {
        return spec.cast<RemezSpec>();
    }
    if (py::isinstance<WindowSpec>(spec)) {
        return spec.cast<WindowSpec>();
    }
    // A pathlib.Path is recognised by its __fspath__. A bytes object has neither that nor the str
    // type and ends in the TypeError below.
    if (py::isinstance<py::str>(spec) || py::hasattr(spec, "__fspath__")) {
        return LoadSpecFile(PathArgument(spec, "spec"));
    }
    throw py::type_error("spec: expected a RemezSpec, a WindowSpec or a path, got " +
                         std::string(py::str(py::type::of(spec).attr("__name__"))));
}

DesignResult DesignSpec(const py::handle& spec, const std::string& engine,
                        const py::handle& bitWidth, const py::handle& maxiter,
                        bool allowUnconverged) {
    DesignRequest request;
    request.spec = SpecOfArgument(spec);
    // The engine text is looked at for a RemezSpec alone, as it selects among the equiripple
    // designers. The automatic choice goes by DesignedTapCount of the specification, not by its
    // filterLength field.
    if (const RemezSpec* remez = std::get_if<RemezSpec>(&request.spec)) {
        request.method = EngineOfText(engine, DesignedTapCount(*remez));
    }
    // WholeNumber takes a lower limit only, so the upper one is tested separately.
    request.bitWidth = WholeNumber(bitWidth, "bitwidth", 0);
    if (request.bitWidth > 32) {
        ThrowArgumentError("bitwidth", "must be 0 to 32, got " + std::to_string(request.bitWidth));
    }
    request.passLimit = PassLimitArgument(maxiter);
    return LoggedDesign(std::move(request), allowUnconverged);
}

}  // namespace

void BindDesign(py::module_& module) {
    RegisterDesignError(module);
    // No constructor is bound, so Python code gets a Design from the module's functions and cannot
    // make one itself. Reading taps or weights builds a new array each time: writing into d.taps
    // leaves the design as it was. The log goes through py::bytes because pybind11 would otherwise
    // decode a std::string as UTF-8 into a str.
    py::class_<DesignResult>(module, "Design", kDesignDoc)
        .def_property_readonly("taps",
                               [](const DesignResult& design) { return NumpyArray(design.taps); })
        .def_property_readonly("log",
                               [](const DesignResult& design) { return py::bytes(design.log); })
        .def_readonly("converged", &DesignResult::converged)
        .def_readonly("notices", &DesignResult::notices)
        .def_readonly("length", &DesignResult::length)
        .def_property_readonly(
            "weights", [](const DesignResult& design) { return NumpyArray(design.weights); })
        .def_readonly("achieved", &DesignResult::achieved)
        .def_readonly("margin_db", &DesignResult::marginDb)
        .def("response", &Response, py::arg("n") = 512, kResponseDoc)
        .def("__repr__", [](const DesignResult& design) {
            // 31 taps read "<tapforge.Design: 31 taps>", or "<tapforge.Design: 31 taps, not
            // converged>".
            return "<tapforge.Design: " + std::to_string(design.taps.size()) + " taps" +
                   (design.converged ? "" : ", not converged") + ">";
        });
    // Everything after spec must be given by name, so options can be added or reordered without
    // breaking callers. The defaults here are repeated in kDesignFunctionDoc.
    module.def("design", &DesignSpec, py::arg("spec"), py::kw_only(), py::arg("engine") = "auto",
               py::arg("bitwidth") = 0, py::arg("maxiter") = py::none(),
               py::arg("allow_unconverged") = false, kDesignFunctionDoc);
}

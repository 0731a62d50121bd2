// tapforge.RemezSpec and tapforge.WindowSpec: specifications as the program's
// .fir and .wfir files hold them.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "bindings.h"
#include "spec/filter_kind.h"
#include "spec/window_targets.h"
#include "spec_arguments.h"
#include "spec_files.h"

namespace py = pybind11;

namespace {

// The wording follows code elsewhere: defaults are set in BindSpecs, accepted texts are checked in
// MakeRemezSpec, and the printed values come from the property getters. A change in any of these
// needs a matching change here. The example prints '40dB' because PutTargets stores a target text
// as it was given once it has parsed.
constexpr const char* kRemezSpecDoc =
    R"doc(An equiripple or least-squares specification (a .fir file).

Parameters
----------
numtaps, bands, desired, weight, type, grid_density, fs
    As remez() takes them; `bands` None keeps the program-start table (one
    band 0 to 0.5). Stored normalised (0 to 0.5); `fs` is kept as the
    specification's sampling rate.
method : {'equiripple', 'least-squares'}, optional
kind : str, optional
    '' (the general filter), 'halfband', 'halfband highpass' or
    'nyquist L ROLLOFF'.
shapes : dict, optional
    Band number (1-based) to a shape text.
targets : dict, optional
    Band number (1-based) to a target text ('0.1dB', '60dB') or a deviation.

Examples
--------
>>> import tapforge
>>> spec = tapforge.RemezSpec(35, [0, 0.1, 0.2, 0.5], [1, 0], targets={2: '40dB'})
>>> spec.numtaps, spec.bands.tolist(), spec.targets
(35, [0.0, 0.1, 0.2, 0.5], {2: '40dB'})
>>> import os, tempfile
>>> path = os.path.join(tempfile.mkdtemp(), 'lowpass.fir')
>>> spec.save(path)
>>> open(path, 'rb').read().splitlines()[:2]
[b'T#1', b'L#35']
>>> tapforge.RemezSpec.load(path).targets
{2: '40dB'}
)doc";

// The accepted names for `kind` and `window` live in the tables of spec_arguments.cpp, and the
// argument defaults in BindSpecs. In contrast to RemezSpec, no frequency is divided by `fs` here.
constexpr const char* kWindowSpecDoc = R"doc(A window-method specification (a .wfir file).

Parameters
----------
numtaps, kind, cutoff, low, high, window, alpha, attenuation, ripple, transition
    As window_design() takes them.
targets : dict, optional
    'transition', 'stop' and 'pass' to a target text or number.
fs : float, optional
    The specification's sampling rate in Hz (frequencies stay normalised).

Examples
--------
>>> import tapforge
>>> spec = tapforge.WindowSpec(31, 'lowpass', cutoff=0.2, window='kaiser', attenuation=50)
>>> spec.kind, spec.window, spec.numtaps
('lowpass', 'kaiser', 31)
)doc";

// Builds the specification in an order that matters. PutBands has to come before PutShapes and
// PutTargets: it sets the band count that limits their keys, it clears every shape, and PutTargets
// reads each target against the desired value of its band. A bad argument throws, and the
// half-built local `spec` is dropped.
RemezSpec MakeRemezSpec(const py::handle& numtaps, const py::handle& bands,
                        const py::handle& desired, const py::handle& weight,
                        const std::string& type, const py::handle& gridDensity,
                        const py::handle& fs, const std::string& method, const std::string& kind,
                        const py::handle& shapes, const py::handle& targets) {
    RemezSpec spec;
    spec.filterLength = WholeNumber(numtaps, "numtaps", 1);
    spec.filterType = FilterTypeOfText(type);
    spec.gridDensity = WholeNumber(gridDensity, "grid_density", 1);
    // With `fs` None the rate is 1.0, so the edges are taken as already normalised. With fs =
    // 48000 an edge of 4800 becomes 0.1. The alias is passed as None because this constructor has
    // no second name for the rate.
    const double rate = SamplingFrequency(fs, py::none(), "fs", 1.0, 1.0);
    // The stored rate differs from the one used for scaling: 0.0 records that none was given, and
    // RateOrNone turns it back into None for Python. Storing `rate` itself would make an omitted
    // `fs` read back as 1.0.
    spec.sampleRate = fs.is_none() ? 0.0 : rate;
    // When both are None the bands of a default RemezSpec stay, and the keys of `shapes` and
    // `targets` are then checked against that default band count.
    if (!bands.is_none() || !desired.is_none()) {
        PutBands(spec, bands, desired, weight, rate, DesiredValues::kPerBand);
    }
    // 'equiripple' assigns nothing and so relies on the method a new RemezSpec starts with; any
    // other text is refused.
    if (method == "least-squares") {
        spec.method = DesignMethod::kLeastSquares;
    } else if (method != "equiripple") {
        ThrowArgumentError("method",
                           "expected 'equiripple' or 'least-squares', got '" + method + "'");
    }
    // The parsed kind serves only as a check. What the specification keeps is a text, in the
    // normalised spelling, so `spec.kind` can differ from the argument as typed.
    if (!ParseFilterKind(kind)) {
        ThrowArgumentError("kind", "unknown filter kind '" + kind + "'");
    }
    spec.kind = NormalisedKindText(kind);
    PutShapes(spec, shapes);
    PutTargets(spec, targets);
    return spec;
}

// The texts of the bands in use that have one, by band number.
std::map<int, std::string> BandTexts(const RemezSpec& spec,
                                     const std::array<std::string, RemezSpec::kBandSlots>& texts) {
    // Slots are counted from 0 and band numbers from 1, so a text in slot 1 appears under key 2.
    // Stopping at bandCount keeps texts in unused slots out of the result.
    std::map<int, std::string> byBand;
    for (int band = 0; band < spec.bandCount; ++band) {
        if (!texts[static_cast<std::size_t>(band)].empty()) {
            byBand[band + 1] = texts[static_cast<std::size_t>(band)];
        }
    }
    return byBand;
}

// One function serves both `desired` and `weight`: the caller passes a pointer to the BandSpec
// member to read. The values are first copied into a new vector, so the array handed to Python
// does not alias the specification.
template <class Member>
py::array_t<double> BandColumn(const RemezSpec& spec, Member member) {
    std::vector<double> column(static_cast<std::size_t>(spec.bandCount));
    for (std::size_t band = 0; band < column.size(); ++band) {
        column[band] = spec.bands[band].*member;
    }
    return NumpyArray(column);
}

std::optional<double> RateOrNone(double sampleRate) {
    // Zero means that no rate was given. The test also yields None for a negative rate or a NaN,
    // since neither compares above 0.
    return sampleRate > 0.0 ? std::optional<double>(sampleRate) : std::nullopt;
}

std::map<std::string, std::string> WindowTargetTexts(const WindowSpec& spec) {
    std::map<std::string, std::string> byName;
    // Each table entry pairs a name with a pointer to a member of spec.targets, so an entry added
    // to the table shows up here without further change. Targets left empty are omitted, and a
    // specification without targets gives an empty dict.
    for (const WindowTargetName& name : kWindowTargetNames) {
        if (!(spec.targets.*name.member).empty()) {
            byName[name.name] = spec.targets.*name.member;
        }
    }
    return byName;
}

}  // namespace

void BindSpecs(py::module_& module) {
    // The constructor arguments up to `fs` may be given by position, so their order is part of the
    // Python interface; those after kw_only() need their names. The properties have getters but no
    // setters, which means the checks in MakeRemezSpec are not bypassed by assigning to an
    // attribute.
    py::class_<RemezSpec>(module, "RemezSpec", kRemezSpecDoc)
        .def(py::init(&MakeRemezSpec), py::arg("numtaps") = 35, py::arg("bands") = py::none(),
             py::arg("desired") = py::none(), py::arg("weight") = py::none(),
             py::arg("type") = "bandpass", py::arg("grid_density") = 16, py::arg("fs") = py::none(),
             py::kw_only(), py::arg("method") = "equiripple", py::arg("kind") = "",
             py::arg("shapes") = py::none(), py::arg("targets") = py::none())
        .def_static(
            "load",
            [](const py::handle& path) { return LoadRemezSpec(PathArgument(path, "path")); },
            py::arg("path"), "The .fir file at `path`, read as the program reads it.")
        .def(
            "save",
            [](const RemezSpec& spec, const py::handle& path) {
                // The type of the second argument decides what is written: WindowSpec's `save`
                // below makes the same call with its own type.
                SaveSpecFile(PathArgument(path, "path"), spec);
            },
            py::arg("path"), "Writes the .fir file as the program saves it.")
        .def_readonly("numtaps", &RemezSpec::filterLength)
        .def_readonly("grid_density", &RemezSpec::gridDensity)
        .def_property_readonly(
            "type", [](const RemezSpec& spec) { return FilterTypeText(spec.filterType); })
        .def_property_readonly("bands",
                               [](const RemezSpec& spec) {
                                   // Edges come out flat, lower then upper for each band, in the
                                   // layout the `bands` argument takes. They are the normalised
                                   // values: a specification made with fs = 48000 and an edge of
                                   // 4800 returns 0.1, so feeding them back to the constructor
                                   // needs no `fs`.
                                   std::vector<double> edges;
                                   for (int band = 0; band < spec.bandCount; ++band) {
                                       const BandSpec& b =
                                           spec.bands[static_cast<std::size_t>(band)];
                                       edges.push_back(b.lowerEdge);
                                       edges.push_back(b.upperEdge);
                                   }
                                   return NumpyArray(edges);
                               })
        .def_property_readonly(
            "desired", [](const RemezSpec& spec) { return BandColumn(spec, &BandSpec::value); })
        .def_property_readonly(
            "weight", [](const RemezSpec& spec) { return BandColumn(spec, &BandSpec::weight); })
        .def_property_readonly(
            "method",
            [](const RemezSpec& spec) {
                // Returns the same two texts that MakeRemezSpec accepts, so the value can be
                // passed back as `method`.
                return spec.method == DesignMethod::kLeastSquares ? "least-squares" : "equiripple";
            })
        .def_readonly("kind", &RemezSpec::kind)
        .def_property_readonly("shapes",
                               [](const RemezSpec& spec) { return BandTexts(spec, spec.shapes); })
        .def_property_readonly("targets",
                               [](const RemezSpec& spec) { return BandTexts(spec, spec.targets); })
        .def_property_readonly("sample_rate",
                               [](const RemezSpec& spec) { return RateOrNone(spec.sampleRate); });

    py::class_<WindowSpec>(module, "WindowSpec", kWindowSpecDoc)
        .def(
            py::init(
                [](const py::handle& numtaps, const std::string& kind, const py::handle& cutoff,
                   const py::handle& low, const py::handle& high, const std::string& window,
                   const py::handle& alpha, const py::handle& attenuation, const py::handle& ripple,
                   const py::handle& transition, const py::handle& targets, const py::handle& fs) {
                    // The members are filled by position, in the order of WindowArguments and not
                    // of the Python signature: `kind` and `window` come last. Most of the values
                    // share the type py::handle, so two swapped entries would still compile and
                    // land in the wrong field.
                    WindowSpec spec = WindowSpecOfArguments(
                        WindowArguments{numtaps, cutoff, low, high, alpha, attenuation, ripple,
                                        transition, targets, kind, window});
                    // The rate is only recorded. With cutoff = 0.2 and fs = 48000 the cutoff stays
                    // 0.2. As in MakeRemezSpec, 0.0 stands for no rate, which `sample_rate`
                    // reports as None.
                    spec.sampleRate =
                        fs.is_none() ? 0.0 : SamplingFrequency(fs, py::none(), "fs", 1.0, 1.0);
                    return spec;
                }),
            py::arg("numtaps") = 35, py::arg("kind") = "lowpass", py::kw_only(),
            py::arg("cutoff") = py::none(), py::arg("low") = py::none(),
            py::arg("high") = py::none(), py::arg("window") = "hamming",
            py::arg("alpha") = py::none(), py::arg("attenuation") = py::none(),
            py::arg("ripple") = py::none(), py::arg("transition") = py::none(),
            py::arg("targets") = py::none(), py::arg("fs") = py::none())
        .def_static(
            "load",
            [](const py::handle& path) { return LoadWindowSpec(PathArgument(path, "path")); },
            py::arg("path"), "The .wfir file at `path`, read as the program reads it.")
        .def(
            "save",
            [](const WindowSpec& spec, const py::handle& path) {
                SaveSpecFile(PathArgument(path, "path"), spec);
            },
            py::arg("path"), "Writes the .wfir file as the program saves it.")
        .def_readonly("numtaps", &WindowSpec::filterLength)
        .def_property_readonly(
            "kind", [](const WindowSpec& spec) { return WindowKindText(spec.filterType); })
        .def_property_readonly(
            "window", [](const WindowSpec& spec) { return WindowTypeText(spec.windowType); })
        .def_readonly("cutoff", &WindowSpec::cutOffFrequency)
        .def_readonly("low", &WindowSpec::lowFrequency)
        .def_readonly("high", &WindowSpec::highFrequency)
        .def_readonly("alpha", &WindowSpec::hammingAlpha)
        .def_readonly("attenuation", &WindowSpec::kaiserAttenuation)
        .def_readonly("ripple", &WindowSpec::chebyshevRipple)
        .def_readonly("transition", &WindowSpec::chebyshevTransition)
        .def_property_readonly("targets", &WindowTargetTexts)
        .def_property_readonly("sample_rate",
                               [](const WindowSpec& spec) { return RateOrNone(spec.sampleRate); });
}

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <map>
#include <string>
#include <vector>

#include "bindings.h"
#include "length/requirement_check.h"
#include "length/target_report.h"
#include "search_arguments.h"
#include "spec/remez_spec.h"

namespace py = pybind11;

namespace {

// One band's figures in a check, as the command line reports them.
struct BandFigures {
    double deviation = 0.0;  // achieved, linear
    double target = 0.0;     // allowed, linear
    std::string targetText;  // the target as given ("60dB")
    std::string achieved;    // the achieved deviation as the target states it ("61.23 dB")
    double worstFrequency = 0.0;  // where the deviation lies, in the units of fs
    bool met = false;
    std::string line;  // "Band 2: deviation 8.9125E-04, target 1.0000E-03 (60dB), met"
};

// What check() returns.
struct TargetCheck {
    bool met = false;
    std::string verdict;  // the verdict line
    std::map<int, BandFigures> bands;
    std::string report;  // each band's line, then the verdict, each ended by a line feed
};

TargetCheck Check(const py::handle& taps, const py::handle& bands, const py::handle& desired,
                  const py::dict& targets, const py::handle& fs, const std::string& type,
                  const py::dict& shapes) {
    const double rate = fs.is_none() ? 1.0 : fs.cast<double>();
    const std::vector<double> values = FiniteDoubles(taps, "taps");
    RemezSpec spec;
    PutScipyBands(bands, desired, py::none(), type, rate, spec);
    spec.filterLength = static_cast<int>(values.size());
    if (values.size() < 3) {
        throw py::value_error("taps: at least 3 taps are checked, not " +
                              std::to_string(values.size()));
    }
    for (const auto& [key, value] : shapes) {
        const long band = key.cast<long>();
        if (band < 1 || band > spec.bandCount) {
            throw py::value_error("shapes: band " + std::to_string(band) + " is not in use");
        }
        spec.shapes[static_cast<size_t>(band - 1)] = value.cast<std::string>();
    }
    PutBandTargets(targets, spec);
    RequirementCheck check;
    {
        py::gil_scoped_release released;
        check = CheckRequirements(spec, values, 0);
    }
    if (!check.error.empty()) {
        throw py::value_error("targets: " + check.error);
    }
    if (check.results.empty()) {
        throw py::value_error("targets: no band has a target");
    }
    TargetCheck result;
    result.met = check.AllMet();
    result.verdict = check.Verdict();
    for (const RequirementResult& band : check.results) {
        BandFigures figures{band.achieved,
                            band.target.deviation,
                            band.target.text,
                            band.AchievedText(),
                            band.worstFrequency * rate,
                            band.Met(),
                            TargetReportLine(band.name, band.achieved, band.target.deviation,
                                             band.target.text)};
        result.report += figures.line + '\n';
        result.bands.emplace(std::stoi(band.key), std::move(figures));
    }
    result.report += result.verdict + '\n';
    return result;
}

}  // namespace

void BindSearches(py::module_& module) {
    py::class_<BandFigures>(module, "BandFigures",
                            "One band's figures in a check, as tapforge-cli reports them.")
        .def_readonly("deviation", &BandFigures::deviation, "achieved deviation, linear")
        .def_readonly("target", &BandFigures::target, "allowed deviation, linear")
        .def_readonly("target_text", &BandFigures::targetText, "the target as given")
        .def_readonly("achieved", &BandFigures::achieved,
                      "the achieved deviation as the target states it ('61.23 dB')")
        .def_readonly("worst_frequency", &BandFigures::worstFrequency,
                      "where the deviation lies, in the units of fs")
        .def_readonly("met", &BandFigures::met)
        .def_readonly("line", &BandFigures::line, "the band's line of the CLI's report")
        .def("__repr__", [](const BandFigures& figures) { return "<" + figures.line + ">"; });
    py::class_<TargetCheck>(module, "TargetCheck", "What check() found.")
        .def_readonly("met", &TargetCheck::met, "whether every target is met")
        .def_readonly("verdict", &TargetCheck::verdict, "the verdict line")
        .def_readonly("bands", &TargetCheck::bands, "dict from band number to BandFigures")
        .def_readonly("report", &TargetCheck::report,
                      "each band's line and the verdict, as tapforge-cli prints them")
        .def("__bool__", [](const TargetCheck& check) { return check.met; })
        .def("__repr__",
             [](const TargetCheck& check) { return "<TargetCheck: " + check.verdict + ">"; });

    module.def("check", &Check, py::arg("taps"), py::arg("bands"), py::arg("desired"),
               py::arg("targets"), py::arg("fs") = py::none(), py::kw_only(),
               py::arg("type") = "bandpass", py::arg("shapes") = py::dict(),
               R"doc(Check taps against per-band targets, as tapforge-cli checks a design.

The response is measured as the shortest-length search measures it (32
points per tap and the band edges), so a search's answer always meets.

Parameters
----------
taps : array_like
    The filter's taps (symmetric for ``type='bandpass'``, antisymmetric
    otherwise), at least 3.
bands : array_like
    Band edges in the units of `fs`, two per band, as `scipy.signal.remez`
    takes them.
desired : array_like
    The desired value of each band (for a differentiator its slope).
targets : dict
    From band number (1-based) to the largest deviation: a number (linear)
    or the CLI's text (``'0.1dB'`` a ripple, ``'60dB'`` an attenuation for a
    band of value 0). Bands without a target are not checked.
fs : float, optional
    The sampling rate the bands are given in; 1.0 by default.
type : {'bandpass', 'differentiator', 'hilbert'}, optional
shapes : dict, optional
    From band number to the shape text of the band's desired response
    (``'cic 8 1 4'``).

Returns
-------
TargetCheck
    ``met``, ``verdict`` (the CLI's verdict line), ``bands`` (a dict from
    band number to its figures) and ``report`` (the CLI's lines).

Raises
------
ValueError
    A bad argument, named first (``targets: ...``).

Examples
--------
>>> import tapforge
>>> result = tapforge.check([0.25, 0.5, 0.25], [0, 0.05, 0.45, 0.5], [1, 0],
...                         {1: 0.01, 2: 0.01})
>>> result.met
True
>>> result.bands[2].line
'Band 2: deviation 6.0307E-03, target 1.0000E-02 (0.01), met'
)doc");
}

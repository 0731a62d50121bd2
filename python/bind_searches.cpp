/*
 * Lets Python measure taps against per-band targets, search for the shortest filter that meets
 * them, and search for the fewest bits of integer taps that still do. Each function first turns
 * its Python arguments into a C++ specification, then runs the long computation with the GIL
 * released, and raises errors after taking it back. Both searches end alike: the answer goes into
 * a design request, LoggedDesign makes that design, and CheckRequirements measures its taps for
 * the reported figures. A DesignResult keeps its request, which is how the bit-width search can
 * start from an earlier design.
 */
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "arguments.h"
#include "bindings.h"
#include "design_error.h"
#include "design_result.h"
#include "length/equiripple_minimum_length.h"
#include "length/minimum_bitwidth.h"
#include "length/requirement_check.h"
#include "length/target_report.h"
#include "run_design.h"
#include "search_results.h"
#include "spec/remez_spec.h"
#include "spec/remez_spec_to_designer.h"
#include "spec_arguments.h"

namespace py = pybind11;

namespace {

// One band's figures in a check, as the command line reports them.
struct BandFigures {
    double deviation = 0.0;       // achieved, linear
    double target = 0.0;          // allowed, linear
    std::string targetText;       // the target as given ("60dB")
    std::string achieved;         // the achieved deviation as the target states it ("61.23 dB")
    double worstFrequency = 0.0;  // where the deviation lies, in the units of fs
    bool met = false;
    std::string line;  // "Band 2: deviation 8.9125E-04, target 1.0000E-03 (60dB), met"
};

// What check() returns.
struct TargetCheck {
    bool met = false;
    std::string verdict;  // the verdict line
    // Keyed by number and not by text, so band 10 sorts after band 2. A band that was not checked
    // has no entry.
    std::map<int, BandFigures> bands;
    std::string report;  // each band's line, then the verdict, each ended by a line feed
};

// Builds a specification around the given taps without designing anything, measures them, and
// copies the figures into types that Python can read. Problems with the arguments or targets raise
// ValueError; a missed target is a normal result with met false.
TargetCheck Check(const py::handle& taps, const py::handle& bands, const py::handle& desired,
                  const py::dict& targets, const py::handle& fs, const std::string& type,
                  const py::dict& shapes) {
    // Without fs the rate is 1.0, so band edges and reported frequencies are fractions of the
    // sampling rate.
    const double rate = fs.is_none() ? 1.0 : FiniteNumber(fs, "fs");
    // The taps are copied into a C++ vector here, which is what allows the measurement below to
    // run without the GIL.
    const std::vector<double> values = FiniteValues(taps, "taps");
    RemezSpec spec;
    spec.filterType = FilterTypeOfText(type);
    PutBands(spec, bands, desired, py::none(), rate, DesiredValues::kPerBand);
    spec.filterLength = static_cast<int>(values.size());
    if (values.size() < 3) {
        throw py::value_error("taps: at least 3 taps are checked, not " +
                              std::to_string(values.size()));
    }
    // Shapes and targets name bands by number, so they are put in after PutBands has set the bands
    // up.
    PutShapes(spec, shapes);
    PutTargets(spec, targets);
    RequirementCheck check;
    {
        py::gil_scoped_release released;
        // The last argument is the bit width: 0 measures the taps as floating-point values, where
        // FewestBitsOf passes the width it found.
        check = CheckRequirements(spec, values, 0);
    }
    if (!check.error.empty()) {
        throw py::value_error("targets: " + check.error);
    }
    // Without this test, taps checked against no targets would come back as a result with no bands
    // in it.
    if (check.results.empty()) {
        throw py::value_error("targets: no band has a target");
    }
    TargetCheck result;
    result.met = check.AllMet();
    result.verdict = check.Verdict();
    for (const RequirementResult& band : check.results) {
        // The values are matched to the fields by position, so this order must follow the
        // declaration of BandFigures. Swapping the two leading doubles would still compile and
        // would report the target as the deviation.
        BandFigures figures{
            band.achieved,
            band.target.deviation,
            band.target.text,
            band.AchievedText(),
            band.worstFrequency * rate,
            band.Met(),
            TargetReportLine(band.name, band.achieved, band.target.deviation, band.target.text)};
        // The line is added to the report before figures is moved into the map, since its text may
        // be gone after the move.
        result.report += figures.line + '\n';
        // The key is the band number as text, so "2" becomes 2.
        result.bands.emplace(std::stoi(band.key), std::move(figures));
    }
    result.report += result.verdict + '\n';
    return result;
}

// The designer of an `engine` text for a search: none for "auto" (the
// classic designer up to 512 taps, the long one above).
std::optional<EquirippleMethod> SearchEngine(const std::string& engine) {
    // No choice is made yet because it depends on a length still to be found. MinimumLength
    // settles it for the final design once the search has ended.
    if (engine == "auto") {
        return std::nullopt;
    }
    return EngineOfText(engine, 0);
}

// Searches for the length first, then makes the design once more at that length through
// LoggedDesign, so the result has the same form as that of any other design. Bad arguments raise
// ValueError; a search without an answer raises DesignFailure.
DesignResult MinimumLength(const py::handle& bands, const py::handle& desired,
                           const py::dict& targets, const std::string& type, int gridDensity,
                           const py::handle& fs, const std::string& engine, const py::dict& shapes,
                           const std::string& method, bool allowUnconverged) {
    RemezSpec spec;
    spec.filterType = FilterTypeOfText(type);
    PutBands(spec, bands, desired, py::none(), fs.is_none() ? 1.0 : FiniteNumber(fs, "fs"),
             DesiredValues::kPerBand);
    spec.gridDensity = gridDensity;
    // For 'equiripple' the specification keeps its default method; any text other than the two
    // names is refused.
    if (method == "least-squares") {
        spec.method = DesignMethod::kLeastSquares;
    } else if (method != "equiripple") {
        ThrowArgumentError("method",
                           "'" + method + "' is neither 'equiripple' nor 'least-squares'");
    }
    PutShapes(spec, shapes);
    PutTargets(spec, targets);
    // A band without a target has an empty text here. If all are empty, the search would have
    // nothing to meet, so this is reported as an argument error before it starts.
    if (std::ranges::all_of(spec.targets, &std::string::empty)) {
        ThrowArgumentError("targets", "no band has a target");
    }
    if (const std::string unknown = UnknownShapeError(spec); !unknown.empty()) {
        throw DesignFailure(unknown);
    }
    std::string error;
    std::optional<EquirippleLengthRequest> request = EquirippleLengthRequestOf(spec, error);
    // An empty request means the specification could not be turned into a search, and error then
    // holds the reason.
    if (!request) {
        ThrowArgumentError("targets", error);
    }
    request->method = SearchEngine(engine);
    EquirippleLengthResult found;
    {
        // The request and the result are C++ data, so the search, which may design many
        // candidates, does not hold up other Python threads.
        py::gil_scoped_release released;
        found = FindEquirippleMinimumLength(*request);
    }
    if (!found.error.empty()) {
        throw DesignFailure(found.error);
    }
    // A search can finish without an error and still find no length. That case gets its own
    // message, built from what the search found.
    if (!found.search.shortest) {
        throw DesignFailure(NoEquirippleLengthMessage(found));
    }
    // The final design takes both the length and the bands from the search. Keeping the original
    // bands would lose the weights the search worked with, and the design could differ from the
    // one that met the targets.
    spec.filterLength = *found.search.shortest;
    spec.bands = found.bands;
    DesignRequest design;
    design.spec = spec;
    // An engine the caller named is kept; for "auto" the length just found decides.
    design.method = request->method.value_or(AutomaticEquirippleMethod(spec.filterLength));
    DesignResult result = LoggedDesign(design, allowUnconverged);
    result.length = spec.filterLength;
    // Runs to bandCount and not over the whole container, so weights holds one entry per band in
    // use, in band order.
    for (int band = 0; band < spec.bandCount; ++band) {
        result.weights.push_back(spec.bands[static_cast<size_t>(band)].weight);
    }
    // The reported figures come from measuring the taps of the final design, not from the search's
    // own records. The 0 stands for floating-point taps.
    PutSearchFigures(CheckRequirements(spec, result.taps, 0), result);
    return result;
}

// Spec and request are taken by value, so new targets and the bit width change copies and the
// caller's design stays as it was. One template serves each kind of specification a request can
// hold.
template <class Spec>
DesignResult FewestBitsOf(Spec spec, DesignRequest request, bool allowUnconverged,
                          const py::dict& targets) {
    PutTargets(spec, targets);
    // The targets are read before the search, so an unusable or absent target raises a ValueError
    // about targets and not a DesignFailure after a long run.
    const RequirementCheck wanted = RequirementsOf(spec);
    if (!wanted.error.empty()) {
        ThrowArgumentError("targets", wanted.error);
    }
    if (wanted.results.empty()) {
        ThrowArgumentError("targets", "the design has no target to meet");
    }
    MinimumBitWidthResult found;
    {
        py::gil_scoped_release released;
        // Chosen at compile time because the calls differ: for a RemezSpec the search also takes
        // the request's method, so its candidates use the same designer as the final design. Other
        // specifications have no such argument.
        if constexpr (std::is_same_v<Spec, RemezSpec>) {
            found = FindMinimumBitWidth(spec, {}, request.method);
        } else {
            found = FindMinimumBitWidth(spec);
        }
    }
    if (!found.error.empty()) {
        throw DesignFailure(found.error);
    }
    // The search ran without an error but no width was enough, which is a different outcome from
    // the failure above.
    if (!found.bitWidth) {
        throw DesignFailure("no bit width up to 32 meets the targets");
    }
    // The changed specification goes back into the request, so the new design carries the targets
    // it was checked against, and a later call starts from them.
    request.spec = spec;
    request.bitWidth = *found.bitWidth;
    DesignResult result = LoggedDesign(request, allowUnconverged);
    result.length = static_cast<int>(result.taps.size());
    // Measured at the found bit width, so achieved and margin describe the integer taps and not
    // the floating-point design behind them.
    PutSearchFigures(CheckRequirements(spec, result.taps, request.bitWidth), result);
    return result;
}

// The request holds one of several specification types. The visitor passes on the one it finds,
// and with it a copy of the whole request, so the other settings of the design carry over.
DesignResult FewestBits(const DesignResult& design, const py::dict& targets,
                        bool allowUnconverged) {
    return std::visit(
        [&](const auto& spec) {
            return FewestBitsOf(spec, design.request, allowUnconverged, targets);
        },
        design.request.spec);
}

}  // namespace

// Registers the two result classes ahead of the functions, so that pybind11 already knows
// TargetCheck when it writes the signature of check.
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
    // The bands map reaches Python as a dict through pybind11/stl.h, converted anew at each
    // access, so changing that dict does not change the result. Truth follows met, which lets a
    // caller write "if check(...)".
    py::class_<TargetCheck>(module, "TargetCheck", "What check() found.")
        .def_readonly("met", &TargetCheck::met, "whether every target is met")
        .def_readonly("verdict", &TargetCheck::verdict, "the verdict line")
        .def_readonly("bands", &TargetCheck::bands, "dict from band number to BandFigures")
        .def_readonly("report", &TargetCheck::report,
                      "each band's line and the verdict, as tapforge-cli prints them")
        .def("__bool__", [](const TargetCheck& check) { return check.met; })
        .def("__repr__",
             [](const TargetCheck& check) { return "<TargetCheck: " + check.verdict + ">"; });

    // In the example the response is 0.5 + 0.5 cos(2 pi f). At the edge 0.05 it is 0.97553, which
    // misses 1 by 0.02447; at 0.45 it is 0.02447, or 32.23 dB down. Against 30 dB that leaves the
    // margin of 2.227 dB, smaller than that of band 1.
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
...                         {1: 0.05, 2: '30dB'})
>>> result.met
True
>>> print(result.report, end="")
Band 1: deviation 2.4472E-02, target 5.0000E-02 (0.05), met
Band 2: deviation 2.4472E-02, target 3.1623E-02 (30dB), met
Meets all targets; smallest margin 2.227 dB (band 2)
>>> result.bands[2].achieved
'32.23 dB'
)doc");

    // Targets of 0.05 and 0.01, for example, give weights of 0.2 and 1: the tightest band gets 1
    // and looser ones less.
    module.def("minimum_length", &MinimumLength, py::arg("bands"), py::arg("desired"),
               py::arg("targets"), py::kw_only(), py::arg("type") = "bandpass",
               py::arg("grid_density") = 16, py::arg("fs") = py::none(), py::arg("engine") = "auto",
               py::arg("shapes") = py::dict(), py::arg("method") = "equiripple",
               py::arg("allow_unconverged") = false,
               R"doc(The shortest filter that meets per-band targets, verified.

The same search and the same design as ``tapforge-cli --minimum-length``:
from the Herrmann, Rabiner and Chan estimate, every candidate is designed
and measured, and the lengths just shorter than the answer are seen to miss.
The weights are set from the targets (smallest target / target).

Parameters
----------
bands, desired, type, grid_density, fs, engine, shapes
    As for `remez` (the weights come from the targets). ``engine='auto'``
    designs candidates up to 512 taps with the classic designer and longer
    ones with the long designer, up to 65,536 taps.
targets : dict
    From band number (1-based) to the largest deviation: a number or the
    CLI's text (``'0.1dB'``, ``'60dB'``). Bands without one are don't-care.
method : {'equiripple', 'least-squares'}, optional
    How every candidate is designed.
allow_unconverged : bool, optional
    Return the design found even when its exchange did not converge.

Returns
-------
Design
    The design at the length found, with ``length``, ``weights``,
    ``achieved`` (band to the deviation as the CLI prints it) and
    ``margin_db`` (the smallest margin to the targets in dB).

Raises
------
DesignError
    No length meets the targets (the CLI's message), or the designer
    refuses the specification.
ValueError
    A bad argument, named first (``targets: ...``).

Examples
--------
>>> import tapforge
>>> found = tapforge.minimum_length([0, 0.1, 0.15, 0.5], [1, 0],
...                                 {1: '0.5dB', 2: '40dB'})
>>> found.length
37
>>> found.achieved
{1: '2.6259E-02', 2: '9.1429E-03'}
)doc");
    // The empty default for targets leaves the design's own in force, so a result of
    // minimum_length can be passed straight in, as the example does.
    module.def("fewest_bits", &FewestBits, py::arg("design"), py::arg("targets") = py::dict(),
               py::kw_only(), py::arg("allow_unconverged") = false,
               R"doc(The fewest bits of integer taps that meet the design's targets.

The same search and design as ``tapforge-cli --minimum-bitwidth``: every bit
width from a lower bound up to 32 is checked, the first that meets is the
answer, and the design is made again at that bit width.

Parameters
----------
design : Design
    A design from `design` or `minimum_length`; its specification's targets
    are checked.
targets : dict, optional
    Targets in place of the specification's of the same band: band number
    to target for an equiripple design, ``'transition'``, ``'stop'``,
    ``'pass'`` for a window design.
allow_unconverged : bool, optional
    Return the design even when its exchange did not converge.

Returns
-------
Design
    The design at the fewest bits, with ``achieved`` (by band number, or
    'stop' and 'pass' for a window design) and ``margin_db`` of its integer
    taps.

Raises
------
DesignError
    No bit width up to 32 meets the targets.
ValueError
    A bad argument, named first (``targets: ...``).

Examples
--------
>>> import tapforge
>>> found = tapforge.minimum_length([0, 0.1, 0.15, 0.5], [1, 0],
...                                 {1: '0.5dB', 2: '40dB'})
>>> bits = tapforge.fewest_bits(found)
>>> b"BITWIDTH = 13" in bits.log
True
>>> bits.taps[:4]
array([ 44.,   0., -38., -84.])
)doc");
}

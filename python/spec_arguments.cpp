/*
 * Checks Python arguments and writes them into RemezSpec and WindowSpec, naming the argument in
 * each error. Texts for types and windows become positions in the tables below, and the same
 * tables turn them back. PutBands has to precede PutShapes and PutTargets for a RemezSpec, because
 * both rely on the band count it sets. Frequencies of a RemezSpec are divided by the sampling rate
 * on the way in; those of a WindowSpec are stored as they come.
 */
#include "spec_arguments.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "remez/band_shape.h"
#include "spec/target_deviation.h"
#include "spec/window_targets.h"

namespace py = pybind11;

namespace {

// The position of a text is the number stored in the specification, so reordering a table or
// inserting into it changes the meaning of stored numbers. The same holds for the two tables
// below.
constexpr std::array<const char*, 3> kFilterTypes = {"bandpass", "differentiator", "hilbert"};
constexpr std::array<const char*, 4> kWindowKinds = {"lowpass", "highpass", "bandpass", "bandstop"};
constexpr std::array<const char*, 7> kWindowTypes = {
    "rectangle", "triangle", "hamming", "generalized-hamming", "hanning", "kaiser", "chebyshev"};

// Finds the position of an exact, case-sensitive match. The list of accepted texts for the error
// is built during the search and used only when nothing matches.
template <std::size_t N>
int IndexOfText(const std::array<const char*, N>& texts, const std::string& text,
                const std::string& name) {
    std::string expected;
    for (std::size_t i = 0; i < N; ++i) {
        if (text == texts[i]) {
            return static_cast<int>(i);
        }
        // The separator depends on the position: none before the first text, " or " before the
        // last, a comma otherwise. For the filter types this gives 'bandpass', 'differentiator' or
        // 'hilbert'.
        expected += (i == 0 ? "'" : (i + 1 == N ? " or '" : ", '")) + std::string(texts[i]) + "'";
    }
    ThrowArgumentError(name, "expected " + expected + ", got '" + text + "'");
}

// A number as Python writes it (repr: the shortest text that reads back).
std::string NumberText(double value) {
    return py::repr(py::float_(value));
}

// The band number of a dict key, 1 .. bandCount.
int BandOfKey(const py::handle& key, int bandCount, const std::string& name) {
    // WholeNumber is given the lower limit of 1, so only the upper limit is left to test. With a
    // band count of 0 each key is refused.
    const int band = WholeNumber(key, name, 1);
    if (band > bandCount) {
        ThrowArgumentError(
            name, "band " + std::to_string(band) + " of " + std::to_string(bandCount) + " bands");
    }
    return band;
}

py::dict DictArgument(const py::handle& value, const std::string& name) {
    // A wrong type raises TypeError, whereas a wrong value goes through ThrowArgumentError. The
    // callers below keep the same split.
    if (!py::isinstance<py::dict>(value)) {
        throw py::type_error(name + ": expected a dict, got " +
                             std::string(py::str(py::type::of(value).attr("__name__"))));
    }
    return py::reinterpret_borrow<py::dict>(value);
}

// A target given as a text or a number (the deviation itself).
std::string TargetText(const py::handle& value, const std::string& name) {
    if (py::isinstance<py::str>(value)) {
        return value.cast<std::string>();
    }
    // Specifications hold targets as texts, so a number is written out: 0.001 becomes "0.001", and
    // an int goes through a double, so 1 becomes "1.0".
    return NumberText(FiniteNumber(value, name));
}

double OptionalNumber(const py::handle& value, const char* name, double fallback) {
    return value.is_none() ? fallback : FiniteNumber(value, name);
}

// The slope s of a differentiator band from its desired values at its edges
// (normalised frequencies low < high, unless the designer is to refuse the
// band): the differentiator designs s x f, so both values must lie on that
// line, to a relative 1e-9, and s must be 0 or above.
double DifferentiatorSlope(int band, double low, double high, double atLow, double atHigh) {
    const std::string where = "band " + std::to_string(band) + " has " + NumberText(atLow) +
                              " and " + NumberText(atHigh) + " at its edges";
    if (atLow < 0.0 || atHigh < 0.0) {
        ThrowArgumentError("desired", "a differentiator's values must be 0 or above; " + where);
    }
    // Guards the division below. PutBands has already ensured that edges are not negative and do
    // not decrease, so an upper edge of 0 means the lower one is 0 too.
    if (!(high > 0.0)) {
        return atHigh;  // a band of no width, which the designer refuses
    }
    // The upper edge gives the slope, because the lower edge may be 0. For a band from 0.1 to 0.2
    // with values 0.5 and 1.0 the slope is 5, and 5 x 0.1 = 0.5 matches the lower value. A lower
    // value of 0.4 would miss by 0.1 and be refused.
    const double slope = atHigh / high;
    // The tolerance scales with the upper value. If that is 0, the slope is 0 and the lower value
    // must be exactly 0.
    if (std::abs(slope * low - atLow) > 1e-9 * atHigh) {
        ThrowArgumentError("desired",
                           "a differentiator's values must be proportional to the frequency in "
                           "each band (desired = slope x f); " +
                               where);
    }
    return slope;
}

}  // namespace

// Converts the Python values and hands them to the overload for vectors, which does the checking.
// A `weight` of None travels on as nullopt and becomes all ones there.
void PutBands(RemezSpec& spec, const py::handle& bands, const py::handle& desired,
              const py::handle& weight, double fs, DesiredValues values) {
    PutBands(spec, FiniteValues(bands, "bands"), FiniteValues(desired, "desired"),
             weight.is_none() ? std::nullopt
                              : std::optional<std::vector<double>>(FiniteValues(weight, "weight")),
             fs, values);
}

// Counts, edges and weights are checked before `spec` is touched. A differentiator band can still
// be refused inside the writing loop, after the band count and earlier bands are set, so a
// specification must not be used once this has thrown.
void PutBands(RemezSpec& spec, const std::vector<double>& edges, const std::vector<double>& levels,
              const std::optional<std::vector<double>>& weight, double fs, DesiredValues values) {
    if (edges.empty() || edges.size() % 2 != 0) {
        ThrowArgumentError("bands", "expected an even number of edges, two per band, got " +
                                        std::to_string(edges.size()));
    }
    const std::size_t count = edges.size() / 2;
    if (count > static_cast<std::size_t>(RemezSpec::kBandSlots)) {
        ThrowArgumentError("bands", "at most " + std::to_string(RemezSpec::kBandSlots) +
                                        " bands, got " + std::to_string(count));
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // The limit is tested in the caller's units, before normalising: with fs = 48000 an edge
        // may be at most 24000.
        if (edges[i] < 0.0 || edges[i] > fs / 2.0) {
            ThrowArgumentError("bands", "edge " + NumberText(edges[i]) +
                                            " outside 0 to fs/2 = " + NumberText(fs / 2.0));
        }
        // Equal neighbours pass, so two bands may touch and a band may have no width.
        if (i > 0 && edges[i] < edges[i - 1]) {
            ThrowArgumentError("bands", "edges must not decrease, " + NumberText(edges[i]) +
                                            " follows " + NumberText(edges[i - 1]));
        }
    }
    // Only kPerBand takes one level per band. The other two modes take one per edge, so two bands
    // need four levels.
    const bool perBand = values == DesiredValues::kPerBand;
    const std::size_t levelCount = perBand ? count : 2 * count;
    if (levels.size() != levelCount) {
        ThrowArgumentError("desired",
                           "expected " + std::to_string(levelCount) +
                               (perBand ? " values, one per band" : " values, one per edge") +
                               ", got " + std::to_string(levels.size()));
    }
    const std::vector<double> weights = weight.value_or(std::vector<double>(count, 1.0));
    if (weights.size() != count) {
        ThrowArgumentError("weight", "expected " + std::to_string(count) +
                                         " values, one per band, got " +
                                         std::to_string(weights.size()));
    }
    for (const double w : weights) {
        if (w < 0.0) {
            ThrowArgumentError("weight", "no weight may be negative, got " + NumberText(w));
        }
    }
    spec.bandCount = static_cast<int>(count);
    // Runs over all slots, not just those in use, so that bands and shapes of an earlier table do
    // not remain. Targets are left alone.
    for (std::size_t band = 0; band < static_cast<std::size_t>(RemezSpec::kBandSlots); ++band) {
        spec.shapes[band].clear();
        if (band >= count) {
            spec.bands[band] = BandSpec{0.0, 0.0, 0.0, 1.0};
            continue;
        }
        const double low = edges[2 * band] / fs;
        const double high = edges[2 * band + 1] / fs;
        // In this mode the stored value is the slope over normalised frequency, not a level at an
        // edge.
        if (values == DesiredValues::kPerEdgeProportional) {
            const double slope = DifferentiatorSlope(static_cast<int>(band) + 1, low, high,
                                                     levels[2 * band], levels[2 * band + 1]);
            spec.bands[band] = BandSpec{low, high, slope, weights[band]};
            continue;
        }
        const double lower = perBand ? levels[band] : levels[2 * band];
        spec.bands[band] = BandSpec{low, high, lower, weights[band]};
        // Levels that differ across a band are expressed as a shape: 1 and 0.5 store the value 1
        // with the shape "linear 0.5". Equal levels leave the shape empty, and the band is flat.
        if (values == DesiredValues::kPerEdge && levels[2 * band + 1] != lower) {
            spec.shapes[band] = "linear " + NumberText(levels[2 * band + 1]);
        }
    }
}

int FilterTypeOfText(const std::string& type) {
    return IndexOfText(kFilterTypes, type, "type");
}

const char* FilterTypeText(int filterType) {
    // at() throws std::out_of_range for a number outside the table. A negative one turns into a
    // huge index in the cast and is caught as well.
    return kFilterTypes.at(static_cast<std::size_t>(filterType));
}

// Takes the rate from `fs`, from an alias multiplied by `aliasScale`, or from `fallback` when both
// are None. With a scale of 2, an alias of 0.5 gives 1.0. Callers without an alias pass None for
// it.
double SamplingFrequency(const py::handle& fs, const py::handle& alias, const char* aliasName,
                         double aliasScale, double fallback) {
    if (!fs.is_none() && !alias.is_none()) {
        ThrowArgumentError("fs", std::string("give fs or ") + aliasName + ", not both");
    }
    // Errors name the argument that the caller actually gave.
    const char* name = fs.is_none() ? aliasName : "fs";
    const double rate = fs.is_none()
                            ? (alias.is_none() ? fallback : aliasScale * FiniteNumber(alias, name))
                            : FiniteNumber(fs, name);
    if (rate <= 0.0) {
        ThrowArgumentError(name, "must be above 0, got " + NumberText(rate));
    }
    return rate;
}

// Replaces the shape of the bands named in the dict and leaves the others, including a "linear"
// shape that PutBands may have set. Calling it before PutBands would lose the shapes, as that
// clears them.
void PutShapes(RemezSpec& spec, const py::handle& shapes) {
    if (shapes.is_none()) {
        return;
    }
    for (const auto& [key, text] : DictArgument(shapes, "shapes")) {
        const int band = BandOfKey(key, spec.bandCount, "shapes");
        if (!py::isinstance<py::str>(text)) {
            throw py::type_error("shapes: band " + std::to_string(band) + ": expected a text");
        }
        const std::string shape = text.cast<std::string>();
        if (!ParseBandShape(shape)) {
            ThrowArgumentError("shapes",
                               "band " + std::to_string(band) + ": unknown shape '" + shape + "'");
        }
        // The normalised spelling is stored, so reading the shape back can give a text other than
        // the one passed in.
        spec.shapes[static_cast<std::size_t>(band - 1)] = NormalisedShapeText(shape);
    }
}

void PutTargets(RemezSpec& spec, const py::handle& targets) {
    if (targets.is_none()) {
        return;
    }
    for (const auto& [key, value] : DictArgument(targets, "targets")) {
        const int band = BandOfKey(key, spec.bandCount, "targets");
        const std::string text = TargetText(value, "targets");
        std::string error;
        const auto slot = static_cast<std::size_t>(band - 1);
        // The band's desired value takes part in the parsing, which is why the bands must be set
        // by now. Only success or failure is used here; the text itself is what gets stored.
        if (!ParseTargetDeviation(text, spec.bands[slot].value, error)) {
            ThrowArgumentError("targets", "band " + std::to_string(band) + ": " + error);
        }
        spec.targets[slot] = text;
    }
}

void PutTargets(WindowSpec& spec, const py::handle& targets) {
    if (targets.is_none()) {
        return;
    }
    for (const auto& [key, value] : DictArgument(targets, "targets")) {
        if (!py::isinstance<py::str>(key)) {
            throw py::type_error("targets: expected the keys 'transition', 'stop' and 'pass'");
        }
        std::string error;
        // SetWindowTarget does the matching of names and reports an unknown key or a bad text
        // through `error`. Entries are stored one by one, so those before a refused one are
        // already set when this throws.
        if (!SetWindowTarget(spec.targets, key.cast<std::string>(), TargetText(value, "targets"),
                             error)) {
            ThrowArgumentError("targets", error);
        }
    }
}

WindowSpec WindowSpecOfArguments(const WindowArguments& arguments) {
    WindowSpec spec;
    spec.filterLength = WholeNumber(arguments.numtaps, "numtaps", 1);
    spec.filterType = IndexOfText(kWindowKinds, arguments.kind, "kind");
    spec.windowType = IndexOfText(kWindowTypes, arguments.window, "window");
    // Each field serves as its own fallback, so None keeps the value a new WindowSpec starts with,
    // and the defaults are not repeated here.
    spec.cutOffFrequency = OptionalNumber(arguments.cutoff, "cutoff", spec.cutOffFrequency);
    spec.lowFrequency = OptionalNumber(arguments.low, "low", spec.lowFrequency);
    spec.highFrequency = OptionalNumber(arguments.high, "high", spec.highFrequency);
    spec.hammingAlpha = OptionalNumber(arguments.alpha, "alpha", spec.hammingAlpha);
    spec.kaiserAttenuation =
        OptionalNumber(arguments.attenuation, "attenuation", spec.kaiserAttenuation);
    spec.chebyshevRipple = OptionalNumber(arguments.ripple, "ripple", spec.chebyshevRipple);
    spec.chebyshevTransition =
        OptionalNumber(arguments.transition, "transition", spec.chebyshevTransition);
    PutTargets(spec, arguments.targets);
    return spec;
}

// Inverse of the lookup in WindowSpecOfArguments, with the same range check by at() as
// FilterTypeText. "bandpass" is number 2 here but 0 among the filter types, so the two tables must
// not be mixed up.
const char* WindowKindText(int filterType) {
    return kWindowKinds.at(static_cast<std::size_t>(filterType));
}

const char* WindowTypeText(int windowType) {
    return kWindowTypes.at(static_cast<std::size_t>(windowType));
}

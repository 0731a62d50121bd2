/*
 * Writes a design's specification as a single line of JSON by joining strings, with one overload
 * per designer. Type numbers are raised by one on the way out, and floating-point values go
 * through Number. Nothing is escaped, so a kind or shape goes in only after its parser has
 * accepted it.
 */
#include "export/specification_json.h"

#include <algorithm>
#include <cstdio>

#include "remez/band_shape.h"
#include "spec/filter_kind.h"

namespace {

std::string Number(double value) {
    // The longest finite result, such as -1.7976931348623157E+308, has 24 characters and fits with
    // its terminator. The value must be finite, as JSON has no infinity or NaN.
    char text[40];
    std::snprintf(text, sizeof text, "%.17G", value);
    return text;
}

}  // namespace

std::string SpecificationJson(const RemezSpec& spec) {
    std::string json = "{\"designer\": \"equiripple\", ";
    if (spec.method != DesignMethod::kEquiripple) {
        json += "\"method\": \"" + std::string(DesignMethodName(spec.method)) + "\", ";
    }
    // A kind that reads is words and decimal numbers: nothing to escape.
    if (const std::optional<FilterKind> kind = ParseFilterKind(spec.kind);
        kind && !kind->IsGeneral()) {
        // Text that does not parse is left out just as a general kind is.
        json += "\"kind\": \"" + NormalisedKindText(spec.kind) + "\", ";
    }
    json += "\"filterType\": " + std::to_string(spec.filterType + 1) +
            ", \"length\": " + std::to_string(spec.filterLength) +
            ", \"gridDensity\": " + std::to_string(spec.gridDensity) + ", \"bands\": [";
    // Keeps the loop inside the fixed band array whatever the count says; a count of -1 gives an
    // empty "bands" list.
    const int bands = std::clamp(spec.bandCount, 0, RemezSpec::kBandSlots);
    for (int i = 0; i < bands; ++i) {
        const BandSpec& band = spec.bands[static_cast<size_t>(i)];
        json += (i == 0 ? "" : ", ") + std::string("{\"lower\": ") + Number(band.lowerEdge) +
                ", \"upper\": " + Number(band.upperEdge) + ", \"value\": " + Number(band.value) +
                ", \"weight\": " + Number(band.weight);
        // A shape that reads is words and decimal numbers: nothing to escape.
        const std::string& shape = spec.shapes[static_cast<size_t>(i)];
        if (const std::optional<BandShape> read = ParseBandShape(shape); read && !read->IsFlat()) {
            json += ", \"shape\": \"" + NormalisedShapeText(shape) + "\"";
        }
        json += "}";
    }
    return json + "]}";
}

// All parameters are written whichever window is chosen, so the set of keys stays the same.
std::string SpecificationJson(const WindowSpec& spec) {
    return "{\"designer\": \"window\", \"filterType\": " + std::to_string(spec.filterType + 1) +
           ", \"windowType\": " + std::to_string(spec.windowType + 1) +
           ", \"length\": " + std::to_string(spec.filterLength) +
           ", \"cutOffFrequency\": " + Number(spec.cutOffFrequency) +
           ", \"lowFrequency\": " + Number(spec.lowFrequency) +
           ", \"highFrequency\": " + Number(spec.highFrequency) +
           ", \"hammingAlpha\": " + Number(spec.hammingAlpha) +
           ", \"kaiserAttenuation\": " + Number(spec.kaiserAttenuation) +
           ", \"chebyshevTransition\": " + Number(spec.chebyshevTransition) + "}";
}

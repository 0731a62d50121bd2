/*
 * Builds the ExportedDesign that the renderers consume from a specification and its finished taps.
 * Both functions copy the taps as given and compose the title, the legend summary and the
 * specification's JSON. The equiripple one also measures the deviations on the realised response,
 * while the window-method one leaves that list empty. The HDL and phase settings keep their
 * defaults, for the caller to change.
 */
#include "export/design_export.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "export/specification_json.h"
#include "length/equiripple_minimum_length.h"
#include "length/realised_response.h"
#include "quantization/tap_quantizer.h"
#include "remez/fir_designer.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_types.h"

namespace {

// Indexed by the 1-based filter type less 1, so the order is tied to the type numbers.
const char* const kRemezTypeNames[] = {"bandpass", "differentiator", "Hilbert transformer"};
const char* const kWindowFilterNames[] = {"lowpass", "highpass", "bandpass", "bandstop"};

// "35 taps" or "35 taps, 12 bits", then ", " and `kind`.
std::string Summary(std::size_t taps, int bitWidth, const std::string& kind) {
    std::string summary = std::to_string(taps) + " taps, ";
    if (bitWidth > 0) {
        summary += std::to_string(bitWidth) + " bits, ";
    }
    return summary + kind;
}

}  // namespace

ExportedDesign EquirippleExport(const RemezSpec& spec, std::span<const double> taps, int bitWidth) {
    ExportedDesign design;
    // The specification counts filter types from 0, the designer from 1. A type outside the table
    // is named "filter" instead of being looked up.
    const int type = spec.filterType + 1;
    const std::string kind = std::string(DesignMethodName(spec.method)) + ' ' +
                             (type >= 1 && type <= 3 ? kRemezTypeNames[type - 1] : "filter");
    design.title = "Tapforge " + kind;
    design.specificationJson = SpecificationJson(spec);
    design.bitWidth = bitWidth;
    design.taps.assign(taps.begin(), taps.end());
    design.summary = Summary(design.taps.size(), bitWidth, kind);

    // The response of the taps as exported: integer taps scaled back.
    const double scale = TapQuantizer(bitWidth).TapScale();
    // Only this copy is scaled; design.taps keeps the integers for the file. With a scale of 4096,
    // a tap of 1024 is measured as 0.25.
    std::vector<double> values;
    for (const double tap : design.taps) {
        values.push_back(tap / scale);
    }
    const RealisedResponse response(values, type == kBandpass);
    const std::array<BandShape, RemezSpec::kBandSlots> shapes = BandShapesOf(spec);
    // The second bound keeps the index inside the band arrays even if bandCount is larger than
    // they are.
    for (int i = 0; i < spec.bandCount && i < RemezSpec::kBandSlots; ++i) {
        const BandSpec& band = spec.bands[static_cast<size_t>(i)];
        // Bands without a positive weight are left out, but the others keep their own numbers:
        // weights 1, 0, 10 report bands 1 and 3.
        if (band.weight > 0.0) {
            design.deviations.push_back(
                {i + 1, band.lowerEdge, band.upperEdge,
                 response.LargestError(
                     band.lowerEdge, band.upperEdge,
                     EquirippleBandDesire(type, band, shapes[static_cast<size_t>(i)]))});
        }
    }
    return design;
}

ExportedDesign WindowMethodExport(const WindowSpec& spec, std::span<const double> taps,
                                  int bitWidth) {
    ExportedDesign design;
    const int type = spec.filterType + 1;
    const char* const filter = type >= 1 && type <= 4 ? kWindowFilterNames[type - 1] : "filter";
    design.title = std::string("Tapforge window-method ") + filter;
    design.specificationJson = SpecificationJson(spec);
    design.bitWidth = bitWidth;
    design.taps.assign(taps.begin(), taps.end());
    // windowType comes from the specification unchecked, so it is tested against the table before
    // it is used as an index.
    const bool namedWindow =
        spec.windowType >= 0 && spec.windowType < static_cast<int>(std::size(kWindowTypeNames));
    design.summary =
        Summary(design.taps.size(), bitWidth,
                std::string(filter) + ", " +
                    (namedWindow ? kWindowTypeNames[spec.windowType] : "unknown") + " window");
    return design;
}

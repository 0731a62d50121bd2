/*
 * Translates a RemezSpec into designer calls and reports shape texts that do not parse. The
 * hand-over quietly designs an unreadable shape as flat, so only UnknownShapeError makes such a
 * text visible.
 */
#include "spec/remez_spec_to_designer.h"

#include <optional>

#include "remez/band_shape.h"

void PassSpecToDesigner(const RemezSpec& spec, CFirDesigner& designer) {
    SetSpecification(designer,
                     {spec.filterType + 1, spec.filterLength, spec.bandCount, spec.gridDensity},
                     spec.bands);
    const std::array<BandShape, RemezSpec::kBandSlots> shapes = BandShapesOf(spec);
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        designer.SetBandShape(slot + 1, shapes[static_cast<size_t>(slot)]);
    }
}

std::array<BandShape, RemezSpec::kBandSlots> BandShapesOf(const RemezSpec& spec) {
    std::array<BandShape, RemezSpec::kBandSlots> shapes{};
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        shapes[static_cast<size_t>(slot)] =
            ParseBandShape(spec.shapes[static_cast<size_t>(slot)]).value_or(BandShape{});
    }
    return shapes;
}

std::string UnknownShapeError(const RemezSpec& spec) {
    // The second bound matters because bandCount may exceed the table: a count of 12 still stops
    // after slot 9. Texts in slots past the count are not reported.
    for (int slot = 0; slot < spec.bandCount && slot < RemezSpec::kBandSlots; ++slot) {
        if (!ParseBandShape(spec.shapes[slot])) {
            return BandShapeMessage(kUnknownShapeMessage, slot + 1);
        }
    }
    return "";
}

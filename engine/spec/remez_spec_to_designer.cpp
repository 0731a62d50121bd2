#include "spec/remez_spec_to_designer.h"

#include <optional>

#include "remez/band_shape.h"

void PassSpecToDesigner(const RemezSpec& spec, CFirDesigner& designer) {
    SetSpecification(designer,
                     {spec.filterType + 1, spec.filterLength, spec.bandCount, spec.gridDensity},
                     spec.bands);
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        if (const std::optional<BandShape> shape = ParseBandShape(spec.shapes[slot])) {
            designer.SetBandShape(slot + 1, *shape);
        }
    }
}

std::string UnknownShapeError(const RemezSpec& spec) {
    for (int slot = 0; slot < spec.bandCount && slot < RemezSpec::kBandSlots; ++slot) {
        if (!ParseBandShape(spec.shapes[slot])) {
            return BandShapeMessage(kUnknownShapeMessage, slot + 1);
        }
    }
    return "";
}

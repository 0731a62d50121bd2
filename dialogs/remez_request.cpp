/*
 * Hands a stored Remez specification to the designer, whose filter type and band numbers are one
 * higher; every slot is passed, whatever bandCount says.
 */
#include "dialogs/remez_request.h"

void PassSpecToDesigner(const RemezSpec& spec, CFirDesigner& designer) {
    designer.SetParameters(spec.filterType + 1, spec.filterLength, spec.bandCount,
                           spec.gridDensity);
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        const BandSpec& band = spec.bands[slot];
        designer.SetBand(slot + 1, band.lowerEdge, band.upperEdge, band.value, band.weight);
    }
}

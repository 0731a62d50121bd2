/*
 * Maps a RemezSpec onto SetSpecification; filter type index 0 goes out as code 1.
 */
#include "spec/remez_spec_to_designer.h"

void PassSpecToDesigner(const RemezSpec& spec, CFirDesigner& designer) {
    SetSpecification(designer,
                     {spec.filterType + 1, spec.filterLength, spec.bandCount, spec.gridDensity},
                     spec.bands);
}

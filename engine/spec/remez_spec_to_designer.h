#pragma once

#include "remez/fir_designer.h"
#include "spec/remez_spec.h"

// Hands a specification to a freshly constructed equiripple designer the way the
// design request does: SetParameters with the type code (list index + 1; a list
// without a selection, index -1, passes 0), then SetBand for all ten band rows,
// whatever the number of bands. The bit width is not passed: it goes to Design.
void PassSpecToDesigner(const RemezSpec& spec, CFirDesigner& designer);

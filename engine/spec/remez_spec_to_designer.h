#pragma once

#include <array>
#include <string>

#include "remez/band_shape.h"
#include "remez/fir_designer.h"
#include "spec/remez_spec.h"

// Hands a specification to a freshly constructed equiripple designer the way the
// design request does: SetParameters with the type code (list index + 1; a list
// without a selection, index -1, passes 0), then SetBand for all ten band rows,
// whatever the number of bands, then SetBandShape for every band whose shape
// text reads (ParseBandShape). The bit width is not passed: it goes to Design.
void PassSpecToDesigner(const RemezSpec& spec, CFirDesigner& designer);

// The shapes of the ten band slots of `spec` as ParseBandShape reads their
// texts; flat where a text does not read (UnknownShapeError names those).
std::array<BandShape, RemezSpec::kBandSlots> BandShapesOf(const RemezSpec& spec);

// "Band %d: unknown shape" for the first band in use whose shape text does not
// read; "" when every one does.
std::string UnknownShapeError(const RemezSpec& spec);

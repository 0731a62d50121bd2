#pragma once

#include <span>
#include <string>

#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"
#include "spec/filter_kind.h"

// The rules a half-band or Nyquist specification must keep beyond the
// general ones, shared by their designers.
//
// kind: not the general filter. parameters, bands: as given to the designer
// (the ten slots, the first parameters.bandCount in use); shapes: the ten
// slots' shapes. Returns the message of the first rule broken, or "":
// the bandpass type; no shaped band; the length (a half-band 4K - 1, 3..511;
// a Nyquist filter odd, 3..65535); two bands, band 1 from 0 with value 1,
// band 2 up to 0.5 with value 0; the inner edges mirrored about 0.25 (a
// half-band) or at (1 - r) / (2L) and (1 + r) / (2L) (a Nyquist filter),
// each within kKindEdgeTolerance. The band table is the lowpass's for a
// half-band highpass too.
std::string KindSpecificationError(const FilterKind& kind, const RemezParameters& parameters,
                                   std::span<const BandSpec> bands,
                                   std::span<const BandShape> shapes);

inline constexpr double kKindEdgeTolerance = 1e-9;
inline constexpr int kHalfbandMaxLength = 511;
inline constexpr int kNyquistMaxLength = 65535;

// The kind's name as its messages use it: "half-band" or "Nyquist".
const char* KindName(const FilterKind& kind);

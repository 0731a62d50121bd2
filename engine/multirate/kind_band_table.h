#pragma once

#include <span>
#include <string>

#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// Which of the two kinds a rule is for: a half-band (lowpass or highpass, the
// same band table), or a Nyquist filter of band L (3..16) and roll-off r
// (0 < r < 1).
struct MultirateKind {
    bool nyquist = false;
    int band = 0;
    double rolloff = 0.0;
};

// The rules a half-band or Nyquist specification must keep beyond the
// general ones, shared by their designers.
//
// parameters, bands: as given to the designer
// (the ten slots, the first parameters.bandCount in use); shapes: the ten
// slots' shapes. Returns the message of the first rule broken, or "":
// the bandpass type; no shaped band; the length (a half-band 4K - 1, 3..511;
// a Nyquist filter odd, 3..65535); two bands, band 1 from 0 with value 1,
// band 2 up to 0.5 with value 0; the inner edges mirrored about 0.25 (a
// half-band) or at (1 - r) / (2L) and (1 + r) / (2L) (a Nyquist filter),
// each within kKindEdgeTolerance. The band table is the lowpass's for a
// half-band highpass too.
std::string KindSpecificationError(const MultirateKind& kind, const RemezParameters& parameters,
                                   std::span<const BandSpec> bands,
                                   std::span<const BandShape> shapes);

inline constexpr double kKindEdgeTolerance = 1e-9;
inline constexpr int kHalfbandMaxLength = 511;
inline constexpr int kNyquistMaxLength = 65535;

// The kind's name as its messages use it: "half-band" or "Nyquist".
const char* KindName(const MultirateKind& kind);

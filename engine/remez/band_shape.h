#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "remez/band_spec.h"

// A desired response that varies across its band, beside the flat band whose
// desired value is the band's value everywhere. Shapes scale the band's value:
//   linear V2     from the value at the lower edge linearly to V2 at the upper
//                 edge (a band of one point: the value);
//   invsinc C P   value x |pi C f / sin(pi C f)|^P, the value at f = 0;
//   cic R M N     value x |H(0) / H(f)| for the CIC decimator of rate change R,
//                 differential delay M and N stages, H(f) = (sin(pi M f) /
//                 sin(pi f / R))^N, H(0) = (R M)^N, f normalised to the
//                 decimator's output rate: its pass-band droop undone.
// f is normalised frequency, 0 to 0.5.

enum class BandShapeKind { kFlat, kLinear, kInverseSinc, kCic };

struct BandShape {
    BandShapeKind kind = BandShapeKind::kFlat;
    // linear: {V2}; invsinc: {C, P}; cic: {R, M, N}; unused entries 0.
    std::array<double, 3> parameters{};

    bool IsFlat() const { return kind == BandShapeKind::kFlat; }
    bool operator==(const BandShape&) const = default;
};

// The text of a shape as a user types it and a file stores it: words separated
// by blanks, "" (or only blanks) for flat, "linear V2", "invsinc C P" (C, P
// decimal numbers above 0) or "cic R M N" (whole numbers of at least 1). V2 is
// any finite decimal number; whether it may be designed is Validate's business.
// Numbers are read in full ("0.5", "5e-1"; not "0.5x", "nan", "inf").
// Nothing for any other text.
std::optional<BandShape> ParseBandShape(std::string_view text);

// `text` with leading and trailing blanks dropped and each run of blanks inside
// made one space: the form a specification stores, its numbers as typed.
std::string NormalisedShapeText(std::string_view text);

// The desired amplitude of `band` under `shape` at normalised frequency f
// (lower edge <= f <= upper edge): the band's value for a flat band.
double ShapedValue(const BandShape& shape, const BandSpec& band, double f);

// Whether the shape's formula divides by zero somewhere in the closed band:
// sin(pi C f) = 0 for invsinc, sin(pi M f) = 0 for cic, at f > 0.
bool ShapeHasZeroInBand(const BandShape& shape, const BandSpec& band);

// The messages shaped bands are refused with.
inline constexpr const char* kShapeOnDifferentiatorMessage =
    "Band %d: shapes apply to Bandpass and Hilbert-Transformer filters";
inline constexpr const char* kShapeNeedsExchangeMessage =
    "Shaped bands need the classic or the long designer";
inline constexpr const char* kShapeZeroInBandMessage =
    "Band %d: the shape has a zero inside the band";
inline constexpr const char* kUnknownShapeMessage = "Band %d: unknown shape";

// `format` (one of the messages above with "%d") for band number `band`.
std::string BandShapeMessage(const char* format, int band);

// The shape of 0-based band slot `slot` in `shapes` (one per slot, or fewer):
// flat where `shapes` holds none.
BandShape ShapeOfSlot(std::span<const BandShape> shapes, int slot);

// Whether any of the first bandCount shapes is not flat.
bool AnyShapedBand(std::span<const BandShape> shapes, int bandCount);

// The first rule the shapes of bands 1..bandCount break, checked band by band
// after the specification's own rules passed: a shape on a differentiator
// (type 2); a linear shape's V2 below 0.0 or not a number, refused as the
// band's value would be; a shape with a zero in its band. "" when none.
std::string BandShapeError(int type, int bandCount, std::span<const BandSpec> bands,
                           std::span<const BandShape> shapes);

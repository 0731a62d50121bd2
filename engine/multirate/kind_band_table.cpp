/*
 * Checks a two-band lowpass specification against the extra rules of a half-band or Nyquist filter
 * and words the message for the first rule broken. Type, shapes, length, table form and inner
 * edges are tested in that order, and an empty string means the rule is kept. The order matters,
 * because the edge test relies on the two-band form established just before it.
 */
#include "multirate/kind_band_table.h"

#include <cmath>
#include <cstdio>

#include "remez/fir_designer.h"

namespace {

// The format must hold exactly one %s; snprintf cuts a longer text to fit the buffer.
std::string Formatted(const char* format, const char* name) {
    char text[200];
    std::snprintf(text, sizeof text, format, name);
    return text;
}

std::string LengthError(const MultirateKind& kind, int length) {
    if (kind.nyquist) {
        if (length % 2 == 1 && length >= 3 && length <= kNyquistMaxLength) {
            return "";
        }
        return "A Nyquist filter needs an odd length from 3 to 65535";
    }
    // Length 23 passes as 4 * 6 - 1, while 21 leaves remainder 1 and is refused.
    if (length % 4 == 3 && length >= 3 && length <= kHalfbandMaxLength) {
        return "";
    }
    return "A half-band filter needs a length of 4K - 1 taps (3, 7, 11, ..., 511)";
}

// The outer edges and values are compared exactly; only the inner edges get a tolerance, in
// EdgeError.
bool LowpassForm(const RemezParameters& parameters, std::span<const BandSpec> bands) {
    return parameters.bandCount == 2 && bands[0].lowerEdge == 0.0 && bands[0].value == 1.0 &&
           bands[1].upperEdge == 0.5 && bands[1].value == 0.0;
}

std::string EdgeError(const MultirateKind& kind, std::span<const BandSpec> bands) {
    const double pass = bands[0].upperEdge;
    const double stop = bands[1].lowerEdge;
    if (!kind.nyquist) {
        // Edges 0.2 and 0.3 sum to 0.5 and pass. Crossed edges 0.3 and 0.2 have the same sum, so
        // it is the limit on fp that refuses them.
        if (std::abs(pass + stop - 0.5) <= kKindEdgeTolerance && pass < 0.25) {
            return "";
        }
        return "A half-band filter needs band edges mirrored about 0.25: band 1 from 0 to fp, "
               "band 2 from 0.5 - fp to 0.5, fp below 0.25";
    }
    // For L = 4 and roll-off 0.2 the edges are 0.8 / 8 = 0.1 and 1.2 / 8 = 0.15.
    const double passEdge = (1.0 - kind.rolloff) / (2.0 * kind.band);
    const double stopEdge = (1.0 + kind.rolloff) / (2.0 * kind.band);
    if (std::abs(pass - passEdge) <= kKindEdgeTolerance &&
        std::abs(stop - stopEdge) <= kKindEdgeTolerance) {
        return "";
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "A Nyquist filter of L = %d and roll-off %g needs band 1 from 0 to %.10g and "
                  "band 2 from %.10g to 0.5",
                  kind.band, kind.rolloff, passEdge, stopEdge);
    return text;
}

}  // namespace

const char* KindName(const MultirateKind& kind) {
    return kind.nyquist ? "Nyquist" : "half-band";
}

std::string KindSpecificationError(const MultirateKind& kind, const RemezParameters& parameters,
                                   std::span<const BandSpec> bands,
                                   std::span<const BandShape> shapes) {
    const char* name = KindName(kind);
    if (parameters.type != kBandpass) {
        return Formatted("A %s filter is a lowpass: it needs the bandpass filter type", name);
    }
    if (AnyShapedBand(shapes, parameters.bandCount)) {
        return Formatted("A %s filter takes no band shapes", name);
    }
    if (std::string error = LengthError(kind, parameters.length); !error.empty()) {
        return error;
    }
    if (!LowpassForm(parameters, bands)) {
        return Formatted(
            "A %s filter needs two bands: band 1 from 0 with value 1, band 2 up to 0.5 with "
            "value 0",
            name);
    }
    return EdgeError(kind, bands);
}

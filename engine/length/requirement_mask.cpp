#include "length/requirement_mask.h"

#include <algorithm>
#include <cmath>

namespace {

// A shaped band is drawn as pieces linear in frequency, doubled from
// kFirstPieces until a piece's straight line misses the shaped desired value
// at its middle by no more than the deviation / kMissPerDeviation, at most
// kMostPieces: far below a pixel on any plot that shows the deviation.
constexpr int kFirstPieces = 64;
constexpr int kMostPieces = 4096;
constexpr double kMissPerDeviation = 64.0;

// |desired| along the band, which the limits lie around.
double MagnitudeAt(const BandDesire& desire, double f) {
    return std::abs(desire.Desired(f));
}

// The edge i of `pieces` equal pieces over [lower, upper]: lower at 0, upper
// exactly at `pieces`.
double PieceEdge(double lower, double upper, int i, int pieces) {
    return i == pieces ? upper : lower + (upper - lower) * i / pieces;
}

// The largest miss at the middles of `pieces` equal pieces over [lower, upper].
double LargestMiss(const BandDesire& desire, double lower, double upper, int pieces) {
    double miss = 0.0;
    for (int i = 0; i < pieces; ++i) {
        const double from = PieceEdge(lower, upper, i, pieces);
        const double to = PieceEdge(lower, upper, i + 1, pieces);
        const double line = (MagnitudeAt(desire, from) + MagnitudeAt(desire, to)) / 2.0;
        miss = std::max(miss, std::abs(line - MagnitudeAt(desire, (from + to) / 2.0)));
    }
    return miss;
}

// How many pieces `band` is drawn in: one where its limits are straight
// lines (flat, linear, a differentiator's relative slope).
int PieceCount(const TargetBand& band) {
    const BandShapeKind kind = band.desire.shape.kind;
    if (band.desire.relativeSlope || kind == BandShapeKind::kFlat ||
        kind == BandShapeKind::kLinear || !(band.upper > band.lower)) {
        return 1;
    }
    int pieces = kFirstPieces;
    while (pieces < kMostPieces && !(LargestMiss(band.desire, band.lower, band.upper, pieces) <=
                                     band.target / kMissPerDeviation)) {
        pieces *= 2;
    }
    return pieces;
}

// The limits desired - deviation and desired + deviation over [from, to]: for
// a relative slope (slope -+ deviation) f.
MaskSegment Piece(const TargetBand& band, double from, double to) {
    const double deviation = band.target;
    MaskSegment segment{from, to, {}, {}};
    if (band.desire.relativeSlope) {
        const double low = band.desire.value - deviation;
        const double high = band.desire.value + deviation;
        segment.low = {low * from, low * to};
        segment.high = {high * from, high * to};
    } else {
        const double atFrom = MagnitudeAt(band.desire, from);
        const double atTo = MagnitudeAt(band.desire, to);
        segment.low = {atFrom - deviation, atTo - deviation};
        segment.high = {atFrom + deviation, atTo + deviation};
    }
    return segment;
}

}  // namespace

PlotMask RequirementMask(const RequirementCheck& check) {
    PlotMask mask;
    const double unit = std::ldexp(1.0, check.bitWidth);
    const auto scaled = [unit](MaskLimit limit) {
        return MaskLimit{limit.atLowerEdge * unit, limit.atUpperEdge * unit};
    };
    for (const RequirementResult& result : check.results) {
        for (const TargetBand& band : result.bands) {
            const int pieces = PieceCount(band);
            for (int i = 0; i < pieces; ++i) {
                MaskSegment segment = Piece(band, PieceEdge(band.lower, band.upper, i, pieces),
                                            PieceEdge(band.lower, band.upper, i + 1, pieces));
                segment.low = scaled(segment.low);
                segment.high = scaled(segment.high);
                mask.segments.push_back(segment);
            }
        }
    }
    mask.verdict = check.Verdict();
    return mask;
}

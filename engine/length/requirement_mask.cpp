/*
 * Computes each checked band's limits on the scale of real taps, then multiplies both ends by the
 * same power of two, so neither band case has to deal with the bit width.
 */
#include "length/requirement_mask.h"

#include <cmath>

PlotMask RequirementMask(const RequirementCheck& check) {
    PlotMask mask;
    const double unit = std::ldexp(1.0, check.bitWidth);
    const auto scaled = [unit](MaskLimit limit) {
        return MaskLimit{limit.atLowerEdge * unit, limit.atUpperEdge * unit};
    };
    for (const RequirementResult& result : check.results) {
        for (const TargetBand& band : result.bands) {
            const double deviation = band.target;
            MaskSegment segment{band.lower, band.upper, {}, {}};
            // The limits are sloping lines: slope 2 with deviation 0.1 over 0.1 to 0.4 runs from
            // 0.19 to 0.76 below and from 0.21 to 0.84 above.
            if (band.desire.relativeSlope) {
                const double low = band.desire.value - deviation;
                const double high = band.desire.value + deviation;
                segment.low = {low * band.lower, low * band.upper};
                segment.high = {high * band.lower, high * band.upper};
            } else {
                const double magnitude = std::abs(band.desire.value);
                // The lower limit may be negative: a stop band of value 0 and deviation 0.01 gives
                // -0.01.
                segment.low = {magnitude - deviation, magnitude - deviation};
                segment.high = {magnitude + deviation, magnitude + deviation};
            }
            segment.low = scaled(segment.low);
            segment.high = scaled(segment.high);
            mask.segments.push_back(segment);
        }
    }
    mask.verdict = check.Verdict();
    return mask;
}

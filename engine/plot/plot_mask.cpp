/*
 * Evaluates a design's magnitude limits at a frequency and flags the bins that break them.
 * BreachingBins interpolates each limit with LimitAt, converts it with LimitInChannelUnits and
 * compares it with the channel's displayed values, so the buffer must already be filled in the
 * scale that channel.log names.
 */
#include "plot/plot_mask.h"

#include "plot/plot_data.h"

double LimitAt(const MaskSegment& segment, const MaskLimit& limit, double f) {
    const double width = segment.upperEdge - segment.lowerEdge;
    // Written as a negated test so that a NaN width is caught along with a zero one, before the
    // division.
    if (!(width > 0.0)) {
        return limit.atLowerEdge;
    }
    // Not clamped, so f outside the segment extrapolates. Edges 0.1 and 0.3 with limits 1 and 3
    // give t = 0.5 and a limit of 2 at f = 0.2.
    const double t = (f - segment.lowerEdge) / width;
    return limit.atLowerEdge + t * (limit.atUpperEdge - limit.atLowerEdge);
}

std::optional<double> LimitInChannelUnits(double limit, bool decibels) {
    if (!decibels) {
        return limit;
    }
    if (!(limit > 0.0)) {
        return std::nullopt;
    }
    return DisplayDecibels(limit);
}

std::vector<bool> BreachingBins(const PlotMask& mask, const DisplayChannel& channel) {
    const std::vector<double>& values = channel.buffer;
    std::vector<bool> breaching(values.size(), false);
    if (channel.kind != static_cast<int>(DisplayKind::kAbsolute)) {
        return breaching;
    }
    const bool decibels = channel.log != 0;
    const double binsPerUnit = 2.0 * static_cast<double>(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // With 256 values, bin 128 lies at 128 / 512 = 0.25.
        const double f = static_cast<double>(i) / binsPerUnit;
        const double value = values[i];
        // Whether `value` lies beyond `limit` of `segment`, above it or below it.
        const auto breaks = [&](const MaskSegment& segment, const MaskLimit& limit, bool above) {
            const double at = LimitAt(segment, limit, f);
            // This also guarantees that the optional dereferenced below holds a value, since only
            // limits not above 0 come back empty.
            if (!(at > 0.0)) {
                return false;
            }
            const double inUnits = *LimitInChannelUnits(at, decibels);
            return above ? value > inUnits : value < inUnits;
        };
        for (const MaskSegment& segment : mask.segments) {
            // Both edges are inclusive, so a bin on an edge shared by two segments is held to the
            // limits of both.
            if (f >= segment.lowerEdge && f <= segment.upperEdge &&
                (breaks(segment, segment.high, true) || breaks(segment, segment.low, false))) {
                breaching[i] = true;
            }
        }
    }
    return breaching;
}

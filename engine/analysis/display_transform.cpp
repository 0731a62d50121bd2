/*
 * Turns a design's values into the series to be shown: either a transform whose size grows with
 * their number, or the values themselves.
 */
#include "analysis/display_transform.h"

#include <algorithm>

#include "analysis/tap_spectrum.h"

std::size_t DisplayTransformPoints(std::size_t length) {
    if (length <= kCoarseDisplayMaxLength) {
        return kDisplayTransformPoints;
    }
    std::size_t points = kDisplayTransformPoints;
    // 513 values ask for 8208 points, so doubling passes 8192 and stops at 16384; 512 values still
    // get 2048.
    while (points < kFinestDisplayTransformPoints && points < kFineDisplayPointsPerTap * length) {
        points *= 2;
    }
    return points;
}

int DisplayBinsOf(std::size_t length) {
    return static_cast<int>(DisplayTransformPoints(length) / 2);
}

ShownSeries ResponseSeries(std::span<const double> values, DesignNotifier& notifier) {
    const std::size_t points = DisplayTransformPoints(values.size());
    ShownSeries series;
    series.kind = SeriesKind::kResponse;
    series.re = FoldedModulo(values, points);
    series.im.assign(points, 0.0);
    series.pointCount = DisplayBinsOf(values.size());
    series.transformed = ForwardTransform(series.re, series.im, notifier);
    return series;
}

ShownSeries SequenceSeries(std::span<const double> values, int length) {
    ShownSeries series;
    series.kind = SeriesKind::kSequence;
    const size_t count = static_cast<size_t>(length) + 1;
    series.re.assign(count, 0.0);
    series.im.assign(count, 0.0);
    // The smaller count keeps the copy inside both arrays; with fewer values than entries, the
    // remainder stays 0.
    std::copy_n(values.begin(), std::min(values.size(), count), series.re.begin());
    series.pointCount = length;
    return series;
}

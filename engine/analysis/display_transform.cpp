#include "analysis/display_transform.h"

#include <algorithm>

#include "analysis/fft.h"

ShownSeries ResponseSeries(std::span<const double> values, DesignNotifier& notifier) {
    ShownSeries series;
    series.kind = SeriesKind::kResponse;
    series.re.assign(kDisplayTransformPoints, 0.0);
    series.im.assign(kDisplayTransformPoints, 0.0);
    series.pointCount = kDisplayBins;
    std::copy_n(values.begin(), std::min<size_t>(values.size(), kDisplayTransformPoints),
                series.re.begin());
    CFft fft(notifier);
    series.transformed = fft.Transform(series.re.data(), series.im.data(), kDisplayTransformPoints,
                                       kDisplayTransformOrder, 0) != 0;
    return series;
}

ShownSeries SequenceSeries(std::span<const double> values, int length) {
    ShownSeries series;
    series.kind = SeriesKind::kSequence;
    const size_t count = static_cast<size_t>(length) + 1;
    series.re.assign(count, 0.0);
    series.im.assign(count, 0.0);
    std::copy_n(values.begin(), std::min(values.size(), count), series.re.begin());
    series.pointCount = length;
    return series;
}

/*
 * Turns a complex series into the real values each of two plot channels shows, and finds the range
 * they span. SetData sizes the display buffers and SetDisplaySettings stores kinds, scales and
 * ranges; ComputeDisplay depends on both. It fills each channel's own buffer and its reference
 * buffer through the same conversion, then scans the pair together, so one pair of extents covers
 * both traces. The setters only store, so new data, settings or a new reference reach the buffers
 * at the next ComputeDisplay.
 */
#include "plot/plot_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kDecibelFloor = 1e-12;   // keeps lg away from zero
constexpr double kUnwrapThreshold = 5.0;  // radians between neighbours taken as a wrap
constexpr double kUnwrapStep = 6.28318530718;

// Fills b (one value per point, its size given) with what a channel of `kind`
// and scale shows of the series re, im (at least b.size() points each).
void FillChannelValues(int kind, bool decibels, const double* re, const double* im,
                       std::vector<double>& b) {
    // The buffer's size sets how many points are read, so callers size b first. With an empty b no
    // loop runs and re and im are not dereferenced, even when null.
    const int n = static_cast<int>(b.size());
    switch (static_cast<DisplayKind>(kind)) {
        case DisplayKind::kAbsolute:
            for (int i = 0; i < n; ++i) {
                const double magnitude = std::sqrt(re[i] * re[i] + im[i] * im[i]);
                b[i] = decibels ? DisplayDecibels(magnitude) : magnitude;
            }
            break;
        case DisplayKind::kReal:
        case DisplayKind::kImaginary: {
            const double* part = kind == static_cast<int>(DisplayKind::kReal) ? re : im;
            for (int i = 0; i < n; ++i) {
                // The sign is dropped for decibels because the logarithm needs a positive
                // argument; linear values keep it.
                b[i] = decibels ? DisplayDecibels(std::fabs(part[i])) : part[i];
            }
            break;
        }
        case DisplayKind::kPhase:
        case DisplayKind::kCorrectedPhase: {
            const bool corrected = kind == static_cast<int>(DisplayKind::kCorrectedPhase);
            // A point on either axis shows phase 0 (1e-12 in decibels, which the
            // plain Phase stores as it is), not the angle atan2 would give.
            const double fallback = decibels ? kDecibelFloor : 0.0;
            for (int i = 0; i < n; ++i) {
                if (re[i] != 0.0 && im[i] != 0.0) {
                    const double phase = std::atan2(im[i], re[i]);
                    // The corrected phase stays in radians here even for a decibel channel, since
                    // the unwrapping below compares radians; its conversion waits until the
                    // offsets are in.
                    b[i] = decibels && !corrected ? DisplayDecibels(std::fabs(phase)) : phase;
                } else {
                    b[i] = fallback;
                }
            }
            if (!corrected) {
                break;
            }
            double offset = 0.0;  // the steps added so far to every later point
            double previous = n > 0 ? b[0] : 0.0;
            for (int i = 1; i < n; ++i) {
                // The jump is measured against the previous point after its own correction. With
                // phases 3.0, -3.0, -2.9 the second gives d = 6.0, so offset becomes 6.283 and the
                // point 3.283; the third gives d = -0.1 and keeps that offset, ending at 3.383. At
                // most one step is added or removed per point.
                const double d = previous - (b[i] + offset);
                if (d > kUnwrapThreshold) {
                    offset += kUnwrapStep;
                } else if (d < -kUnwrapThreshold) {
                    offset -= kUnwrapStep;
                }
                b[i] += offset;
                previous = b[i];
            }
            if (decibels) {
                for (double& value : b) {
                    value = DisplayDecibels(std::fabs(value));
                }
            }
            break;
        }
        // The buffer keeps whatever it held on entry.
        case DisplayKind::kNone:
        default:
            break;
    }
}

}  // namespace

double DisplayDecibels(double magnitude) {
    // A magnitude of 0 gives 20 lg(1e-12) = -240 rather than minus infinity, and 1 gives
    // practically 0.
    return 20.0 * std::log10(magnitude + kDecibelFloor);
}

void PlotData::SetData(const double* re, const double* im, int n) {
    re_ = re;
    im_ = im;
    pointCount_ = n;
    // A negative n would turn into a huge size_t, so it counts as no points; pointCount_ still
    // holds n as given.
    const size_t count = n > 0 ? static_cast<size_t>(n) : 0;
    channel1_.buffer.assign(count, 0.0);
    channel2_.buffer.assign(count, 0.0);
}

void PlotData::SetDisplaySettings(const DisplaySettings& s) {
    mode_ = static_cast<int>(s.globalMode);
    samplingFrequency_ = s.samplingFrequency;
    channel1_.kind = static_cast<int>(s.display1);
    channel2_.kind = static_cast<int>(s.display2);
    xLog_ = static_cast<int>(s.xScale);
    channel1_.log = static_cast<int>(s.y1Scale);
    channel2_.log = static_cast<int>(s.y2Scale);
    // One index range serves both channels. FindExtents reads it, so it has to be stored before
    // ComputeDisplay for the extents to follow it.
    xMin_ = s.xMin;
    xMax_ = s.xMax;
    channel1_.yMin = s.y1Min;
    channel1_.yMax = s.y1Max;
    channel2_.yMin = s.y2Min;
    channel2_.yMax = s.y2Max;
}

void PlotData::ComputeDisplay() {
    for (DisplayChannel* channel : {&channel1_, &channel2_}) {
        FillChannelValues(channel->kind, channel->log != 0, re_, im_, channel->buffer);
        // Sizing comes before filling because the fill takes its count from the buffer. It also
        // drops the values of an earlier, longer reference, and leaves the buffer empty when there
        // is no reference.
        channel->referenceBuffer.assign(reference_.re.size(), 0.0);
        FillChannelValues(channel->kind, channel->log != 0, reference_.re.data(),
                          reference_.im.data(), channel->referenceBuffer);
    }
    FindExtents(channel1_);
    FindExtents(channel2_);
}

const DisplayChannel& PlotData::Channel(int channel) const {
    // Any number other than 1 selects channel 2.
    return channel == 1 ? channel1_ : channel2_;
}

DisplayChannel& PlotData::MutableChannel(int channel) {
    return channel == 1 ? channel1_ : channel2_;
}

// Leaves the extents as the last ComputeDisplay found them.
void PlotData::SetIndexRange(int xMin, int xMax) {
    xMin_ = xMin;
    xMax_ = xMax;
}

void PlotData::SetValueRange(int channel, double yMin, double yMax) {
    DisplayChannel& target = MutableChannel(channel);
    target.yMin = yMin;
    target.yMax = yMax;
}

void PlotData::FindExtents(DisplayChannel& channel) const {
    const std::vector<double>& b = channel.buffer;
    if (b.empty()) {
        channel.extentMin = channel.extentMax = 0.0;
        return;
    }
    // Starting from b[0] keeps it in the extents even when the range leaves it out: {5, 1, 2} with
    // xMin 1 and xMax 3 gives 1 to 5.
    channel.extentMin = channel.extentMax = b[0];
    // Painting may have stored xMax = N (after an index reset) or the caller any
    // range at all: only the indices that exist are scanned.
    for (const std::vector<double>* values : {&b, &std::as_const(channel.referenceBuffer)}) {
        const int first = std::max(xMin_, 0);
        // The end is exclusive, so xMax = N covers the last point. Each buffer is bounded by its
        // own size, as the reference may be shorter or longer than the data.
        const int end = std::min(xMax_, static_cast<int>(values->size()));
        for (int i = first; i < end; ++i) {
            // With the running extent as first argument, a NaN met here compares false and leaves
            // it unchanged.
            channel.extentMax = std::max(channel.extentMax, (*values)[i]);
            channel.extentMin = std::min(channel.extentMin, (*values)[i]);
        }
    }
}

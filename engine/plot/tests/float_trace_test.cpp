#include "analysis/float_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/recording_canvas.h"
#include "report/discarding_log.h"

namespace {

using Line = RecordingCanvas::RecordedLine;

// |sum_n h[n] exp(-2 pi i n k / 2048)|, summed plainly.
double DftMagnitude(const std::vector<double>& taps, int k) {
    double re = 0.0;
    double im = 0.0;
    for (size_t n = 0; n < taps.size(); ++n) {
        const double angle = -2.0 * std::numbers::pi * static_cast<double>(n) * k / 2048.0;
        re += taps[n] * std::cos(angle);
        im += taps[n] * std::sin(angle);
    }
    return std::hypot(re, im);
}

TEST(FloatTraceMagnitude, IsTheTapsDftInTheIntegerTapsUnits) {
    const std::vector<double> taps = {-0.0123, 0.0456, 0.2, 0.5, 0.2, 0.0456, -0.0123, 0.0};
    for (const int bitWidth : {0, 10, 32}) {
        SCOPED_TRACE(bitWidth);
        SilentNotifier notifier;
        const std::vector<double> magnitude = FloatTraceMagnitude(taps, bitWidth, 1024, notifier);
        ASSERT_EQ(magnitude.size(), 1024u);
        for (int k = 0; k < 1024; k += 37) {
            const double expected = DftMagnitude(taps, k) * std::ldexp(1.0, bitWidth);
            EXPECT_NEAR(magnitude[static_cast<size_t>(k)], expected,
                        1e-12 * std::ldexp(1.0, bitWidth))
                << "bin " << k;
        }
    }
}

std::vector<Line> LinesIn(const RecordingCanvas& canvas, PlotInk ink, bool wanted) {
    std::vector<Line> lines;
    for (const Line& line : canvas.Lines()) {
        if ((line.ink == ink) == wanted) {
            lines.push_back(line);
        }
    }
    return lines;
}

enum class FloatBeside { kNotSet, kEmpty, kOwnMagnitude };

// A response of 64 points shown as magnitude (linear or in decibels) over its
// phase, as a design's plot shows it, with a float magnitude beside it or not.
RecordingCanvas PaintResponse(AxisScale magnitudeScale, FloatBeside beside) {
    std::vector<double> re(64);
    std::vector<double> im(64);
    for (size_t i = 0; i < re.size(); ++i) {
        re[i] = std::cos(0.2 * static_cast<double>(i)) * (1.0 + 0.01 * static_cast<double>(i));
        im[i] = std::sin(0.3 * static_cast<double>(i));
    }
    PlotData data;
    data.SetData(re.data(), im.data(), 64);
    data.SetDisplaySettings({.globalMode = GlobalMode::kFrequencyDomain,
                             .display1 = DisplayKind::kAbsolute,
                             .display2 = DisplayKind::kPhase,
                             .y1Scale = magnitudeScale,
                             .xMax = 63});
    data.ComputeDisplay();
    if (beside == FloatBeside::kEmpty) {
        data.SetFloatMagnitude({});
    } else if (beside == FloatBeside::kOwnMagnitude) {
        std::vector<double> magnitude(re.size());
        for (size_t i = 0; i < re.size(); ++i) {
            magnitude[i] = std::hypot(re[i], im[i]);
        }
        data.SetFloatMagnitude(magnitude);
    }
    RecordingCanvas canvas;
    PaintPlot(data, canvas, {800, 600, 800, 600});
    return canvas;
}

// A float magnitude equal to the response's own lies exactly on its trace, in
// the float ink, on the magnitude panel alone; everything else is the picture
// without it, which an empty float magnitude leaves untouched.
TEST(FloatTracePainting, FollowsTheMagnitudePanelsScaleAndLeavesTheRestAlone) {
    for (const AxisScale scale : {AxisScale::kLinear, AxisScale::kLogarithmic}) {
        SCOPED_TRACE(scale == AxisScale::kLinear ? "linear" : "decibels");
        const RecordingCanvas plain = PaintResponse(scale, FloatBeside::kNotSet);
        const RecordingCanvas empty = PaintResponse(scale, FloatBeside::kEmpty);
        const RecordingCanvas both = PaintResponse(scale, FloatBeside::kOwnMagnitude);

        EXPECT_EQ(empty.Lines(), plain.Lines());
        EXPECT_EQ(LinesIn(both, PlotInk::kFloat, false), plain.Lines());

        const std::vector<Line> floatLines = LinesIn(both, PlotInk::kFloat, true);
        ASSERT_EQ(floatLines.size(), 64u);  // one per point, the first from the axis
        const auto first = std::find(both.Lines().begin(), both.Lines().end(), floatLines.front());
        const auto trace = first + static_cast<std::ptrdiff_t>(floatLines.size());
        for (size_t i = 0; i < floatLines.size(); ++i) {
            Line black = floatLines[i];
            black.ink = PlotInk::kBlack;
            EXPECT_EQ(trace[static_cast<std::ptrdiff_t>(i)], black) << "point " << i;
        }
    }
}

}  // namespace

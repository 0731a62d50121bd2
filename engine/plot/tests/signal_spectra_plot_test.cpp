/*
 * Checks how a spectrum given in decibels is resampled onto the plot's frequency points, and how
 * the input and output spectra are then painted. The resampling half is table-driven: each case
 * names one point and the level expected there. The painting half runs the real painter against a
 * recording canvas and inspects the recorded lines and texts by ink, wording and drawing order.
 * The helpers build a fixed response, so two recordings differ only through the spectra, float
 * magnitude or scale passed in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/recording_canvas.h"
#include "plot/signal_spectrum_bins.h"

namespace {

using Line = RecordingCanvas::RecordedLine;

// One spectrum and the level expected at one point of it. With n decibel values, value k lies at k
// / (2 * (n - 1)) of the sample rate, while point i lies at i / (2 * bins), so the two grids end
// differently.
struct BinsCase {
    const char* name;
    std::vector<double> decibels;
    int bins;
    // 0 leaves the magnitude a plain ratio, since 2^0 is 1.
    int bitWidth;
    int point;
    double expectedDb;  // worked out by hand from the frequencies
};

class SignalSpectrumBins : public testing::TestWithParam<BinsCase> {};

TEST_P(SignalSpectrumBins, ReadsTheSpectrumAtThePointsFrequency) {
    const BinsCase& c = GetParam();
    const std::vector<double> magnitude = SignalSpectrumOnBins(c.decibels, c.bins, c.bitWidth);
    // Must stop the test on a mismatch, because the next check indexes the result by the case's
    // point.
    ASSERT_EQ(magnitude.size(), static_cast<size_t>(c.bins));
    // The result is a linear magnitude in tap units, so dividing by 2^bitWidth comes before the
    // return to decibels: at 12 bits a 0 dB tone reads 4096, and 4096 / 4096 gives 0 dB again.
    EXPECT_NEAR(
        20.0 * std::log10(magnitude[static_cast<size_t>(c.point)] / std::ldexp(1.0, c.bitWidth)),
        c.expectedDb, 1e-9);
}

// 4,096-point segments give 2,049 values for 1,024 points: value 1000 (at
// 1000 / 4096) lies at point 500 (500 / 2048); its neighbours' points keep
// the floor, as do points whose half-width just misses the tone.
std::vector<double> Tone(int values, int at, double floorDb) {
    // The index must be below the number of values, as it is not checked.
    std::vector<double> decibels(static_cast<size_t>(values), floorDb);
    decibels[static_cast<size_t>(at)] = 0.0;
    return decibels;
}

// The boundary case has 1001 / 4096 = 500.5 / 2048, halfway between two points, and expects the
// peak at 501. The names become test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignalSpectrumBins,
    testing::Values(
        BinsCase{"ToneKeepsItsPeak", Tone(2049, 1000, -120.0), 1024, 0, 500, 0.0},
        BinsCase{"ToneOnAPointsBoundaryGoesUp", Tone(2049, 1001, -120.0), 1024, 0, 501, 0.0},
        BinsCase{"NeighbourKeepsTheFloor", Tone(2049, 1000, -120.0), 1024, 0, 499, -120.0},
        BinsCase{"InIntegerTapsUnits", Tone(2049, 1000, -120.0), 1024, 12, 500, 0.0},
        // 5 values (k / 8) for 16 points (i / 32): point 2 lies
        // halfway between values 0 and 1.
        BinsCase{
            "CoarseIsInterpolatedInDecibels", {0.0, -20.0, -40.0, -60.0, -80.0}, 16, 0, 2, -10.0},
        BinsCase{"CoarseOnAValue", {0.0, -20.0, -40.0, -60.0, -80.0}, 16, 0, 8, -40.0}),
    [](const testing::TestParamInfo<BinsCase>& info) { return std::string(info.param.name); });

// Keeps the drawing order, which the element-by-element comparison of two traces relies on.
std::vector<Line> LinesIn(const RecordingCanvas& canvas, PlotInk ink) {
    std::vector<Line> lines;
    std::copy_if(canvas.Lines().begin(), canvas.Lines().end(), std::back_inserter(lines),
                 [ink](const Line& line) { return line.ink == ink; });
    return lines;
}

// Matches a whole text, so a longer label that merely contains the word does not count.
bool HasText(const RecordingCanvas& canvas, const std::string& text) {
    return std::any_of(canvas.Texts().begin(), canvas.Texts().end(),
                       [&](const RecordingCanvas::RecordedText& t) { return t.text == text; });
}

// A response of 64 points as magnitude over phase; with a spectrum, the input's
// equals a float magnitude of the same values, which the plot already draws
// in the panel's scale (an independent route through the painter).
RecordingCanvas PaintWith(AxisScale scale, const PlotSignalSpectra& spectra,
                          const std::vector<double>& floatMagnitude) {
    std::vector<double> re(64);
    std::vector<double> im(64);
    for (size_t i = 0; i < re.size(); ++i) {
        re[i] = std::cos(0.2 * static_cast<double>(i));
        im[i] = std::sin(0.3 * static_cast<double>(i));
    }
    PlotData data;
    data.SetData(re.data(), im.data(), 64);
    data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                             .display2 = DisplayKind::kPhase,
                             .y1Scale = scale,
                             .xMax = 63});
    data.ComputeDisplay();
    data.SetSignalSpectra(spectra);
    data.SetFloatMagnitude(floatMagnitude);
    RecordingCanvas canvas;
    PaintPlot(data, canvas, {800, 600, 800, 600});
    return canvas;
}

std::vector<PlotInk> Inks(const std::vector<Line>& lines) {
    std::vector<PlotInk> inks;
    inks.reserve(lines.size());
    for (const Line& line : lines) {
        inks.push_back(line.ink);
    }
    return inks;
}

TEST(SignalSpectraPainting, LieInTheMagnitudePanelsScaleUnderTheTracesWithTheirLegend) {
    std::vector<double> input(64);
    std::vector<double> output(64);
    for (size_t i = 0; i < input.size(); ++i) {
        // Falls by half a decibel per point; the output runs 20 dB below it.
        input[i] = std::pow(10.0, -static_cast<double>(i) / 40.0);  // 0 down to -31.5 dB
        output[i] = input[i] * 0.1;
    }
    for (const AxisScale scale : {AxisScale::kLinear, AxisScale::kLogarithmic}) {
        SCOPED_TRACE(scale == AxisScale::kLinear ? "linear" : "decibels");
        const RecordingCanvas plain = PaintWith(scale, {}, {});
        const RecordingCanvas both = PaintWith(scale, {input, output}, {});
        const RecordingCanvas asFloat = PaintWith(scale, {}, input);

        std::vector<Line> spectrum = LinesIn(both, PlotInk::kSignalInput);
        std::vector<Line> floatTrace = LinesIn(asFloat, PlotInk::kFloat);
        // Without this, an empty float trace would make the comparison below pass trivially.
        ASSERT_FALSE(floatTrace.empty());
        // The input's trace, and one legend line beside "Input".
        ASSERT_EQ(spectrum.size(), floatTrace.size() + 1);
        // The inks differ by design, so they are made alike to leave only the coordinates to
        // compare.
        for (Line& line : floatTrace) {
            line.ink = PlotInk::kSignalInput;
        }
        // Starting at the first spectrum line also requires the legend's line to come last.
        EXPECT_TRUE(std::equal(floatTrace.begin(), floatTrace.end(), spectrum.begin()));
        EXPECT_EQ(LinesIn(both, PlotInk::kSignalOutput).size(), spectrum.size());

        // Under the other traces: with a float magnitude too (which lies
        // under the design's own trace), every spectrum line comes before it.
        const std::vector<PlotInk> inks = Inks(PaintWith(scale, {input, output}, input).Lines());
        // If no float line was drawn, the search returns the end, the count is 0 and the check
        // fails.
        const auto firstFloat = std::find(inks.begin(), inks.end(), PlotInk::kFloat);
        EXPECT_EQ(std::count(firstFloat, inks.end(), PlotInk::kSignalOutput), 1)
            << "only the legend's line comes after the float trace";
        EXPECT_TRUE(HasText(both, "Input") && HasText(both, "Output"));
        EXPECT_FALSE(HasText(plain, "Input") || HasText(plain, "Output"));
        EXPECT_TRUE(LinesIn(plain, PlotInk::kSignalInput).empty());
    }
}

// The panels show the real part and the phase, so neither has a magnitude scale for the spectra.
TEST(SignalSpectraPainting, StayOffPanelsThatDoNotShowTheMagnitude) {
    std::vector<double> re(64, 0.5);
    std::vector<double> im(64, 0.1);
    PlotData data;
    data.SetData(re.data(), im.data(), 64);
    data.SetDisplaySettings(
        {.display1 = DisplayKind::kReal, .display2 = DisplayKind::kPhase, .xMax = 63});
    data.ComputeDisplay();
    // The spectra are filled, so a blank result comes from the choice of panels and not from
    // absent data.
    data.SetSignalSpectra({std::vector<double>(64, 1.0), std::vector<double>(64, 0.5)});
    RecordingCanvas canvas;
    PaintPlot(data, canvas, {800, 600, 800, 600});
    EXPECT_TRUE(LinesIn(canvas, PlotInk::kSignalInput).empty());
    EXPECT_FALSE(HasText(canvas, "Input"));
}

}  // namespace

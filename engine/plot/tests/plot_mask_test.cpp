// A design's requirements on its plot: the limits, the stretches of the trace
// that break them, and the verdict under the panels.

#include "plot/plot_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "plot/plot_painter.h"
#include "plot/recording_canvas.h"
#include "plot/svg_canvas.h"

namespace {

using Line = RecordingCanvas::RecordedLine;

constexpr DisplayKind kPhase = DisplayKind::kPhase;
constexpr GlobalMode kTime = GlobalMode::kTimeDomain;

// 100 bins (bin i at frequency i / 200): a pass band of 1 up to bin 19, a stop
// band of 0.01 from bin 50, one bin of the stop band (60) at 0.05.
std::vector<double> Magnitudes() {
    std::vector<double> values(100, 0.5);
    std::fill(values.begin(), values.begin() + 20, 1.0);
    std::fill(values.begin() + 50, values.end(), 0.01);
    values[60] = 0.05;
    return values;
}

// Pass band 0 to 0.095 within 1 +- 0.1, stop band 0.25 to 0.5 below 0.02.
PlotMask LowpassMask() {
    return {{{0.0, 0.095, {0.9, 0.9}, {1.1, 1.1}}, {0.25, 0.5, {-0.02, -0.02}, {0.02, 0.02}}},
            "Band 2 misses 0.02 by 0.03 at f = 0.3"};
}

struct View {
    GlobalMode mode = GlobalMode::kFrequencyDomain;
    DisplayKind kind2 = DisplayKind::kNone;
    AxisScale y1Scale = AxisScale::kLinear;
    double y1Min = 0.0;
    double y1Max = 2.0;
};

// The magnitudes painted at 800 x 154 (one panel 7..107, 100 pixels) with `mask`.
struct Painted {
    std::vector<double> re = Magnitudes();
    std::vector<double> im = std::vector<double>(re.size(), 0.0);
    PlotData data;
    RecordingCanvas canvas;

    Painted(const PlotMask& mask, const View& view, int height = 154) {
        data.SetData(re.data(), im.data(), static_cast<int>(re.size()));
        data.SetDisplaySettings({.globalMode = view.mode,
                                 .display1 = DisplayKind::kAbsolute,
                                 .display2 = view.kind2,
                                 .y1Scale = view.y1Scale,
                                 .xMax = 99,
                                 .y1Min = view.y1Min,
                                 .y1Max = view.y1Max});
        data.ComputeDisplay();
        data.SetMask(mask);
        PaintPlot(data, canvas, {800, height, 800, height});
    }

    std::vector<Line> LinesIn(PlotInk ink) const {
        std::vector<Line> lines;
        std::copy_if(canvas.Lines().begin(), canvas.Lines().end(), std::back_inserter(lines),
                     [ink](const Line& line) { return line.ink == ink; });
        return lines;
    }
};

// L = 70, Wp = 660, xs = 660 / 99; y = 107 - trunc(value * 50) on 0 .. 2.
int X(int bin) {
    return 70 + static_cast<int>(bin * (660.0 / 99.0));
}

TEST(PlotMaskTest, DrawsTheLimitsOverTheirBandsAndTheBreachesOverTheTrace) {
    const Painted plot(LowpassMask(), {});
    // Pass band: bins 0 to 19; stop band: bins 50 to 99 (0.5 is bin 100, beyond the range).
    // The stop band's low limit lies below the panel and is left out.
    EXPECT_EQ(plot.LinesIn(PlotInk::kLimit),
              (std::vector<Line>{{70, 62, X(19), 62, PlotInk::kLimit},
                                 {70, 52, X(19), 52, PlotInk::kLimit},
                                 {X(50), 106, X(99), 106, PlotInk::kLimit}}));
    // Bin 60 breaks the stop band's limit: the two trace pieces it ends are drawn again.
    const int up = 107 - static_cast<int>(0.05 * 50.0);
    const int down = 107 - static_cast<int>(0.01 * 50.0);
    EXPECT_EQ(plot.LinesIn(PlotInk::kBreach),
              (std::vector<Line>{{X(59), down, X(60), up, PlotInk::kBreach},
                                 {X(60), up, X(61), down, PlotInk::kBreach}}));
    // Black again after the mask: the last lines are the axes.
    EXPECT_EQ(plot.canvas.Lines().back().ink, PlotInk::kBlack);
}

TEST(PlotMaskTest, DecibelLimitsLeaveOutWhatDecibelsCannotShow) {
    const Painted plot(LowpassMask(),
                       {.y1Scale = AxisScale::kLogarithmic, .y1Min = -100.0, .y1Max = 20.0});
    // Panel 7..107 for -100 .. 20 dB: zero line 7 + trunc(100 / 6) = 23.
    const auto y = [](double magnitude) {
        return 23 - static_cast<int>(DisplayDecibels(magnitude) * (100.0 / 120.0));
    };
    EXPECT_EQ(plot.LinesIn(PlotInk::kLimit),
              (std::vector<Line>{{70, y(0.9), X(19), y(0.9), PlotInk::kLimit},
                                 {70, y(1.1), X(19), y(1.1), PlotInk::kLimit},
                                 {X(50), y(0.02), X(99), y(0.02), PlotInk::kLimit}}));
    EXPECT_EQ(plot.LinesIn(PlotInk::kBreach).size(), 2u);
}

// A differentiator's limits grow with the frequency: a line through the bins.
TEST(PlotMaskTest, DrawsASlopedLimitThroughTheBins) {
    const PlotMask slope{{{0.0, 0.05, {0.0, 0.0}, {0.0, 1.0}}}, ""};
    const Painted plot(slope, {});
    const auto y = [&slope](int bin) {
        const MaskSegment& segment = slope.segments[0];
        return 107 - static_cast<int>(LimitAt(segment, segment.high, bin / 200.0) * 50.0);
    };
    const std::vector<Line> limit = plot.LinesIn(PlotInk::kLimit);
    // The low limit, 0, in one line on the zero line; the high one bin to bin.
    ASSERT_EQ(limit.size(), 1u + 10u);
    EXPECT_EQ(limit[0], (Line{70, 107, X(10), 107, PlotInk::kLimit}));
    for (int bin = 1; bin <= 10; ++bin) {
        EXPECT_EQ(limit[bin], (Line{X(bin - 1), y(bin - 1), X(bin), y(bin), PlotInk::kLimit}));
    }
    EXPECT_EQ(y(10), 57);
}

TEST(PlotMaskTest, OnlyTheMagnitudeInFrequencyModeGetsTheMaskButTheVerdictIsAlwaysShown) {
    // Two panels: magnitude 20..260, phase 300..540, at 800 x 600.
    const Painted twoPanels(LowpassMask(), {.kind2 = kPhase}, 600);
    for (const Line& line : twoPanels.canvas.Lines()) {
        if (line.ink != PlotInk::kBlack) {
            EXPECT_LE(std::max(line.y1, line.y2), 260);
        }
    }
    EXPECT_FALSE(twoPanels.LinesIn(PlotInk::kLimit).empty());
    const auto& texts = twoPanels.canvas.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "Band 2 misses 0.02 by 0.03 at f = 0.3");
    EXPECT_EQ(texts.back().x, 70);
    EXPECT_EQ(texts.back().y, 540 + 8 - 3);  // below panel 2, where no index label is

    const Painted onePanel(LowpassMask(), {}, 600);  // one panel 20..540, index labels below
    EXPECT_EQ(onePanel.canvas.Texts().back().y, 540 + 8 - 3 + 8 + 1);

    const Painted timeDomain(LowpassMask(), {.mode = kTime});
    EXPECT_TRUE(timeDomain.LinesIn(PlotInk::kLimit).empty());
    EXPECT_TRUE(timeDomain.LinesIn(PlotInk::kBreach).empty());
    EXPECT_EQ(timeDomain.canvas.Texts().back().text, "Band 2 misses 0.02 by 0.03 at f = 0.3");
}

TEST(PlotMaskTest, SvgGivesInkedLinesAClassAndItsColour) {
    SvgCanvas plain(100, 100);
    plain.Line(1, 1, 2, 2);
    EXPECT_EQ(plain.Document().find("line.limit"), std::string::npos);

    SvgCanvas inked(100, 100);
    inked.SetInk(PlotInk::kLimit);
    inked.Line(1, 1, 2, 2);
    inked.SetInk(PlotInk::kBlack);
    inked.Line(3, 3, 4, 4);
    const std::string svg = inked.Document();
    EXPECT_NE(svg.find("<line class=\"limit\" x1=\"1.5\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<line x1=\"3.5\""), std::string::npos);
    EXPECT_NE(svg.find("line.limit{stroke:#0060c0}"), std::string::npos);
    EXPECT_EQ(svg.find("line.breach"), std::string::npos);
}

}  // namespace

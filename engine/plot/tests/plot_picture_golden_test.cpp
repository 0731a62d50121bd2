// The picture of a response without requirements, byte for byte: the display and
// its saved pictures must not change for designs that have no targets.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/svg_canvas.h"

namespace {

// The first 128 bins of the 256-point transform of a 15-tap moving average, as
// the design dialogs hand a response to the display.
struct MovingAverageResponse {
    std::vector<double> re;
    std::vector<double> im;

    MovingAverageResponse() {
        constexpr int kBins = 128;
        constexpr int kTaps = 15;
        for (int k = 0; k < kBins; ++k) {
            double sumRe = 0.0;
            double sumIm = 0.0;
            for (int n = 0; n < kTaps; ++n) {
                const double angle = -2.0 * std::numbers::pi * n * k / (2 * kBins);
                sumRe += std::cos(angle) / kTaps;
                sumIm += std::sin(angle) / kTaps;
            }
            re.push_back(sumRe);
            im.push_back(sumIm);
        }
    }
};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(PlotPictureGoldenTest, ResponseWithoutTargetsIsPaintedAsBefore) {
    const MovingAverageResponse response;
    PlotData data;
    data.SetData(response.re.data(), response.im.data(), static_cast<int>(response.re.size()));
    // The display dialog's first settings: magnitude in dB over the phase.
    data.SetDisplaySettings({.globalMode = GlobalMode::kFrequencyDomain,
                             .display1 = DisplayKind::kAbsolute,
                             .display2 = DisplayKind::kPhase,
                             .y1Scale = AxisScale::kLogarithmic,
                             .xMax = 127});
    data.ComputeDisplay();
    SvgCanvas canvas(480, 360);
    PaintPlot(data, canvas, {480, 360, 480, 360});
    // Made by this test's picture before the plot could show targets.
    const std::filesystem::path golden = std::filesystem::path(TAPFORGE_SOURCE_DIR) / "engine" /
                                         "plot" / "tests" / "golden" / "moving_average.svg";
    EXPECT_EQ(canvas.Document(), ReadWhole(golden));
}

}  // namespace

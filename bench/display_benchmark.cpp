// What one keystroke in the display dialog costs: ComputeDisplay on the
// 1024 bins of a lowpass design ("Absolute" in dB, "Corrected Phase"), then
// one full paint of the two-panel plot at 1000 x 700 into an image, with
// automatic value ranges. Prints the median and the quartiles of many runs,
// in milliseconds:
//   display_benchmark [RUNS]        (QT_QPA_PLATFORM=offscreen)
// bench/compare_matplotlib.py runs it beside matplotlib redrawing the same plot.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display/painter_canvas.h"
#include "lowpass_response.h"
#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "ui/font_aliases.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// One recomputation and repaint, as the dialog's handler for a change of
// display kind runs it (the window's backing store is reused, so is the image).
void RecomputeAndPaint(PlotData& data, QImage& image) {
    data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                             .display2 = DisplayKind::kCorrectedPhase,
                             .y1Scale = AxisScale::kLogarithmic,
                             .xMax = 1023});
    data.ComputeDisplay();
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    PaintPlot(data, canvas, {kWidth, kHeight, kWidth, kHeight});
}

}  // namespace

int main(int argc, char* argv[]) {
    UseFontAliases();
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    const LowpassResponse response = DesignLowpassResponse("");
    PlotData data;
    data.SetData(response.re.data(), response.im.data(), static_cast<int>(response.re.size()));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    RecomputeAndPaint(data, image);  // fonts and glyph caches warm, as in a running dialog

    std::vector<double> milliseconds;
    milliseconds.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        RecomputeAndPaint(data, image);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double q) {
        return milliseconds[static_cast<std::size_t>(q * (runs - 1))];
    };
    std::printf("recompute_and_paint_ms median %.4f q1 %.4f q3 %.4f runs %d\n", at(0.5), at(0.25),
                at(0.75), runs);
    return 0;
}

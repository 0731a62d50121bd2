// What the display costs for long filters: the display transform of N taps
// (16 points per tap or more above 512, the next power of two), then
// ComputeDisplay ("Absolute" in dB, "Corrected Phase") and one full paint of
// the two-panel plot at 1000 x 700 into an image, each pixel column drawn from
// the lowest to the highest bin it covers. The taps are a Blackman-windowed
// sinc of cut-off 0.2. Prints, per length, the median and the quartiles of the
// runs in milliseconds:
//   long_display_benchmark [RUNS]        (QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "analysis/display_transform.h"
#include "display/painter_canvas.h"
#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "report/discarding_log.h"
#include "ui/font_aliases.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

std::vector<double> BlackmanLowpass(int length) {
    std::vector<double> taps(static_cast<std::size_t>(length));
    const double middle = (length - 1) / 2.0;
    for (int n = 0; n < length; ++n) {
        const double t = n - middle;
        const double ideal =
            t == 0.0 ? 0.4 : std::sin(2.0 * std::numbers::pi * 0.2 * t) / (std::numbers::pi * t);
        const double phase = 2.0 * std::numbers::pi * n / (length - 1);
        taps[static_cast<std::size_t>(n)] =
            ideal * (0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase));
    }
    return taps;
}

struct Quartiles {
    double q1, median, q3;
};

template <typename Step>
Quartiles Time(int runs, const Step& step) {
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double q) {
        return milliseconds[static_cast<std::size_t>(q * (runs - 1))];
    };
    return {at(0.25), at(0.5), at(0.75)};
}

void Print(const char* what, int length, const Quartiles& q, int runs) {
    std::printf("%-18s taps %6d median %9.3f q1 %9.3f q3 %9.3f runs %d\n", what, length, q.median,
                q.q1, q.q3, runs);
}

}  // namespace

int main(int argc, char* argv[]) {
    UseFontAliases();
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (const int length : {512, 16001, 65536}) {
        const std::vector<double> taps = BlackmanLowpass(length);
        SilentNotifier notifier;
        ShownSeries shown = ResponseSeries(taps, notifier);
        const Quartiles transform = Time(runs, [&] { shown = ResponseSeries(taps, notifier); });
        PlotData data;
        data.SetData(shown.re.data(), shown.im.data(), shown.pointCount);
        const auto recomputeAndPaint = [&] {
            data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                                     .display2 = DisplayKind::kCorrectedPhase,
                                     .y1Scale = AxisScale::kLogarithmic,
                                     .xMax = shown.pointCount - 1});
            data.ComputeDisplay();
            image.fill(Qt::white);
            QPainter painter(&image);
            PainterCanvas canvas(painter);
            PaintPlot(data, canvas, {kWidth, kHeight, kWidth, kHeight});
        };
        recomputeAndPaint();  // fonts and glyph caches warm, as in a running dialog
        const Quartiles paint = Time(runs, recomputeAndPaint);
        std::printf("bins %d\n", shown.pointCount);
        Print("display_transform", length, transform, runs);
        Print("compute_and_paint", length, paint, runs);
    }
    return 0;
}

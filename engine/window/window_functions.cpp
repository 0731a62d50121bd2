#include "window/window_functions.h"

#include <cmath>
#include <numbers>

std::vector<double> TriangularWindow(const HalfArrayShape& shape) {
    std::vector<double> window(static_cast<size_t>(shape.half));
    for (int i = 0; i < shape.half; ++i) {
        window[static_cast<size_t>(i)] = 1.0 - shape.Distance(i) / shape.half;
    }
    return window;
}

std::vector<double> HammingWindow(const HalfArrayShape& shape, double alpha) {
    std::vector<double> window(static_cast<size_t>(shape.half));
    const double step = 2.0 * std::numbers::pi / (shape.length - 1);
    for (int i = 0; i < shape.half; ++i) {
        window[static_cast<size_t>(i)] = alpha + (1.0 - alpha) * std::cos(step * shape.Distance(i));
    }
    return window;
}

double KaiserBeta(double attenuationDb) {
    if (attenuationDb > 50.0) {
        return 0.1102 * (attenuationDb - 8.7);
    }
    if (attenuationDb < 20.96) {
        return 0.0;
    }
    const double excess = attenuationDb - 20.96;
    return 0.58417 * std::pow(excess, 0.4) + 0.07886 * excess;
}

std::vector<double> KaiserWindow(const HalfArrayShape& shape, double beta) {
    std::vector<double> window(static_cast<size_t>(shape.half));
    const double peak = BesselI0(beta);
    for (int i = 0; i < shape.half; ++i) {
        // 2d / (NF - 1) is exactly 1 at the outermost sample, so the root never sees a negative.
        const double ratio = 2.0 * shape.Distance(i) / (shape.length - 1);
        window[static_cast<size_t>(i)] = BesselI0(beta * std::sqrt(1.0 - ratio * ratio)) / peak;
    }
    return window;
}

double BesselI0(double x) {
    const double half = x / 2.0;
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k <= 25; ++k) {
        term = term * half / k;
        const double square = term * term;
        sum += square;
        if (1e-8 * sum > square) {
            break;
        }
    }
    return sum;
}

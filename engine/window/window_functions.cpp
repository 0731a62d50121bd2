#include "window/window_functions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The Bessel series adds at most this many terms after its leading 1 ...
constexpr int kBesselTerms = 25;

// ... and stops as soon as the newest term is below this fraction of the sum.
bool SeriesComplete(double sum, double newestTerm) {
    return 1e-8 * sum > newestTerm;
}

// sqrt(1 - (2d / (NF - 1))^2) at half-array index i: the Kaiser window there is
// I0(beta r) / I0(beta).
double KaiserRadius(const HalfArrayShape& shape, int i) {
    // 2d / (NF - 1) is exactly 1 at the outermost sample, so the root never sees a negative.
    const double ratio = 2.0 * shape.Distance(i) / (shape.length - 1);
    return std::sqrt(1.0 - ratio * ratio);
}

// The terms ((beta/2)^k / k!)^2, k = 0..25, of the series of I0(beta), each divided
// by the last. Built downwards from 1, so that none overflows however large beta
// is; the smallest may underflow to 0, beside a sum of 1 or more.
std::array<double, kBesselTerms + 1> ScaledBesselTerms(double beta) {
    std::array<double, kBesselTerms + 1> terms{};
    terms[kBesselTerms] = 1.0;
    const double half = beta / 2.0;
    for (int k = kBesselTerms; k >= 1; --k) {
        const double step = k / half;
        terms[static_cast<size_t>(k - 1)] = terms[static_cast<size_t>(k)] * step * step;
    }
    return terms;
}

// The series of I0(beta r), 0 <= r <= 1, on the scale of ScaledBesselTerms(beta):
// its k-th term is the k-th term of I0(beta) times r^2k. The stopping rule is
// BesselI0's, which only compares terms with the sum and so does not depend on the
// scale.
double ScaledBesselSum(const std::array<double, kBesselTerms + 1>& betaTerms, double r) {
    const double rSquared = r * r;
    double power = 1.0;
    double sum = betaTerms[0];
    for (int k = 1; k <= kBesselTerms; ++k) {
        power *= rSquared;
        const double square = betaTerms[static_cast<size_t>(k)] * power;
        sum += square;
        if (SeriesComplete(sum, square)) {
            break;
        }
    }
    return sum;
}

// The Kaiser window where I0(beta) overflows (beta above about 2.98e7): both Bessel
// sums on the scale of the largest term of I0(beta), whose ratio is the window.
std::vector<double> ScaledKaiserWindow(const HalfArrayShape& shape, double beta) {
    const std::array<double, kBesselTerms + 1> terms = ScaledBesselTerms(beta);
    const double peak = ScaledBesselSum(terms, 1.0);
    std::vector<double> window(static_cast<size_t>(shape.half));
    for (int i = 0; i < shape.half; ++i) {
        window[static_cast<size_t>(i)] = ScaledBesselSum(terms, KaiserRadius(shape, i)) / peak;
    }
    return window;
}

}  // namespace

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
    const double peak = BesselI0(beta);
    if (!std::isfinite(peak)) {
        return ScaledKaiserWindow(shape, beta);
    }
    std::vector<double> window(static_cast<size_t>(shape.half));
    for (int i = 0; i < shape.half; ++i) {
        window[static_cast<size_t>(i)] = BesselI0(beta * KaiserRadius(shape, i)) / peak;
    }
    return window;
}

double BesselI0(double x) {
    const double half = x / 2.0;
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k <= kBesselTerms; ++k) {
        term = term * half / k;
        const double square = term * term;
        sum += square;
        if (SeriesComplete(sum, square)) {
            break;
        }
    }
    return sum;
}

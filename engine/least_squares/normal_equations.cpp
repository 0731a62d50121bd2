#include "least_squares/normal_equations.h"

#include <cmath>
#include <numbers>

#include "least_squares/gauss_legendre.h"
#include "remez/fir_designer.h"

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// The band's desired response as a + b f when it is linear in f (flat,
// linear shape, differentiator).
struct LinearDesire {
    long double constant = 0.0L;
    long double slope = 0.0L;
};

bool IsLinear(int type, const BandShape& shape) {
    return type == kDifferentiator || shape.kind == BandShapeKind::kFlat ||
           shape.kind == BandShapeKind::kLinear;
}

LinearDesire LinearDesireOf(int type, const BandSpec& band, const BandShape& shape) {
    if (type == kDifferentiator) {
        return {0.0L, band.value};
    }
    if (shape.kind == BandShapeKind::kLinear && band.upperEdge > band.lowerEdge) {
        const long double slope = (static_cast<long double>(shape.parameters[0]) - band.value) /
                                  (static_cast<long double>(band.upperEdge) - band.lowerEdge);
        return {band.value - slope * band.lowerEdge, slope};
    }
    return {band.value, 0.0L};
}

// integral over [f1, f2] of (a + b f) cos(pi k f) (cosine) or sin(pi k f).
long double LinearMoment(const LinearDesire& desire, long long k, double f1, double f2,
                         bool cosine) {
    const long double a = desire.constant;
    const long double b = desire.slope;
    const long double x1 = f1;
    const long double x2 = f2;
    if (k == 0) {
        return cosine ? a * (x2 - x1) + b * (x2 * x2 - x1 * x1) / 2 : 0.0L;
    }
    const long double w = kPi * static_cast<long double>(k);
    const SineCosine e1 = SineCosinePi(k, f1);
    const SineCosine e2 = SineCosinePi(k, f2);
    // d/df of (a + b f) sin(w f) / w + b cos(w f) / w^2 is (a + b f) cos(w f);
    // d/df of -(a + b f) cos(w f) / w + b sin(w f) / w^2 is (a + b f) sin(w f).
    if (cosine) {
        return ((a + b * x2) * e2.sine - (a + b * x1) * e1.sine) / w +
               b * (e2.cosine - e1.cosine) / (w * w);
    }
    return -((a + b * x2) * e2.cosine - (a + b * x1) * e1.cosine) / w +
           b * (e2.sine - e1.sine) / (w * w);
}

long double LinearEnergy(const LinearDesire& desire, double f1, double f2) {
    const long double a = desire.constant;
    const long double b = desire.slope;
    const long double x1 = f1;
    const long double x2 = f2;
    return a * a * (x2 - x1) + a * b * (x2 * x2 - x1 * x1) +
           b * b * (x2 * x2 * x2 - x1 * x1 * x1) / 3;
}

// The basis function of tap n is cos(pi k f) (symmetric) or sin(pi k f)
// (antisymmetric) with k = 2 (n - M) resp. 2 (M - n) = N - 1 - 2 n.
long long BasisIndex(int length, int n, bool symmetric) {
    const long long k = static_cast<long long>(length) - 1 - 2LL * n;
    return symmetric ? -k : k;
}

void AddLinearBand(NormalEquations& equations, int length, bool symmetric,
                   const LinearDesire& desire, const BandSpec& band) {
    const long double w = band.weight;
    for (int n = 0; n < length; ++n) {
        equations.rhs[static_cast<size_t>(n)] +=
            w * LinearMoment(desire, BasisIndex(length, n, symmetric), band.lowerEdge,
                             band.upperEdge, symmetric);
    }
    equations.desiredEnergy += w * LinearEnergy(desire, band.lowerEdge, band.upperEdge);
}

// The shaped band by Gauss-Legendre panels: the fastest basis function makes
// (N - 1) / 2 turns per unit of f, and each panel spans at most one turn. At
// each node the basis functions, whose angles step by 2 pi f from tap to tap,
// come from a rotation restarted from exact values every kRotationRun taps.
void AddShapedBand(NormalEquations& equations, int length, bool symmetric, const BandSpec& band,
                   const BandShape& shape) {
    constexpr int kRotationRun = 32;
    const double width = band.upperEdge - band.lowerEdge;
    const int panels = std::max(1, static_cast<int>(std::ceil(width * (length - 1) / 2.0)));
    const GaussLegendreRule rule = MakeGaussLegendreRule(kShapedBandRuleOrder);
    const long double w = band.weight;
    const long double panelWidth = static_cast<long double>(width) / panels;
    for (int p = 0; p < panels; ++p) {
        const long double start = band.lowerEdge + panelWidth * p;
        for (size_t i = 0; i < rule.nodes.size(); ++i) {
            const double f = static_cast<double>(start + panelWidth * (1 + rule.nodes[i]) / 2);
            const long double q = w * panelWidth / 2 * rule.weights[i];
            const long double desired = ShapedValue(shape, band, f);
            equations.desiredEnergy += q * desired * desired;
            // Tap n + 1's index is tap n's minus 2 (symmetric: plus 2).
            const SineCosine turn = SineCosinePi(symmetric ? 2 : -2, f);
            SineCosine e;
            for (int n = 0; n < length; ++n) {
                if (n % kRotationRun == 0) {
                    e = SineCosinePi(BasisIndex(length, n, symmetric), f);
                } else {
                    e = {e.sine * turn.cosine + e.cosine * turn.sine,
                         e.cosine * turn.cosine - e.sine * turn.sine};
                }
                equations.rhs[static_cast<size_t>(n)] +=
                    q * desired * (symmetric ? e.cosine : e.sine);
            }
        }
    }
}

}  // namespace

SineCosine SineCosinePi(long long k, double f) {
    // k f = hi + lo exactly (|k| < 2^53 / 2 and f a double); hi mod 2 is exact.
    const double kd = static_cast<double>(k);
    const double hi = kd * f;
    const double lo = std::fma(kd, f, -hi);
    const long double turns = static_cast<long double>(std::fmod(hi, 2.0)) + lo;
    const long double angle = kPi * turns;
    return {std::sin(angle), std::cos(angle)};
}

NormalEquations MakeNormalEquations(const RemezParameters& parameters,
                                    std::span<const BandSpec> bands,
                                    std::span<const BandShape> shapes) {
    const int length = parameters.length;
    const bool symmetric = parameters.type == kBandpass;
    NormalEquations equations;
    equations.kernel.assign(static_cast<size_t>(length), 0.0L);
    equations.rhs.assign(static_cast<size_t>(length), 0.0L);
    for (int b = 0; b < parameters.bandCount; ++b) {
        const BandSpec& band = bands[static_cast<size_t>(b)];
        const BandShape& shape = shapes[static_cast<size_t>(b)];
        if (band.weight <= 0.0) {
            continue;
        }
        // g(m) = weight x integral cos(2 pi m f) df: the flat moment of index 2 m.
        const LinearDesire unit{1.0L, 0.0L};
        for (int m = 0; m < length; ++m) {
            equations.kernel[static_cast<size_t>(m)] +=
                band.weight * LinearMoment(unit, 2LL * m, band.lowerEdge, band.upperEdge, true);
        }
        if (IsLinear(parameters.type, shape)) {
            AddLinearBand(equations, length, symmetric,
                          LinearDesireOf(parameters.type, band, shape), band);
        } else {
            AddShapedBand(equations, length, symmetric, band, shape);
        }
    }
    return equations;
}

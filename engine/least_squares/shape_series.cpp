/*
 * Replaces a curved band response by a Chebyshev series and integrates that series against cos(pi
 * k f) or sin(pi k f) in closed form. FitShapeSeries comes first: it samples the shape, doubles
 * the number of points until the last coefficients are negligible, then stores the coefficients,
 * the derivatives at both band edges and the threshold. ShapeSeriesValue works from the
 * coefficients alone, ShapeMoment from the edge derivatives alone, and both read the edges.
 */
#include "least_squares/shape_series.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "least_squares/normal_equations.h"

namespace {

// Both limits count points, not degrees: the fit tries 16, 32, 64, 128 and 256 points, and n
// points give degree n - 1.
constexpr int kFirstDegree = 16;
constexpr int kLastDegree = 256;

// The series has converged when its last coefficients are below this
// fraction of its largest: the double precision of ShapedValue.
constexpr long double kTailTolerance = 1e-15L;

// The Chebyshev interpolant's coefficients c_0..c_{n-1} of D at the n
// Chebyshev points of the first kind on the band.
std::vector<long double> ChebyshevCoefficients(const BandShape& shape, const BandSpec& band,
                                               int n) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    const long double middle = (static_cast<long double>(band.lowerEdge) + band.upperEdge) / 2;
    const long double halfWidth = (static_cast<long double>(band.upperEdge) - band.lowerEdge) / 2;
    std::vector<long double> values(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        // The half step keeps x strictly between -1 and 1: for n = 16 it runs from cos(pi / 32)
        // down to -cos(pi / 32).
        const long double x = std::cos(pi * (j + 0.5L) / n);
        values[static_cast<size_t>(j)] =
            ShapedValue(shape, band, static_cast<double>(middle + halfWidth * x));
    }
    std::vector<long double> c(static_cast<size_t>(n));
    for (int m = 0; m < n; ++m) {
        long double sum = 0.0L;
        for (int j = 0; j < n; ++j) {
            sum += values[static_cast<size_t>(j)] * std::cos(pi * m * (j + 0.5L) / n);
        }
        // c_0 is the plain mean of the samples and the others are twice a mean, so a constant
        // response of 3 gives c_0 = 3 and, up to rounding, zeros.
        c[static_cast<size_t>(m)] = sum * (m == 0 ? 1.0L : 2.0L) / n;
    }
    return c;
}

bool TailIsSmall(const std::vector<long double>& c) {
    long double largest = 0.0L;
    for (const long double v : c) {
        largest = std::max(largest, std::abs(v));
    }
    // Four coefficients are tested because a response even or odd about the band's middle makes
    // every second one vanish whatever the degree. The index needs at least four entries; the
    // smallest fit has 16.
    for (size_t m = c.size() - 4; m < c.size(); ++m) {
        if (std::abs(c[m]) > kTailTolerance * largest) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<ShapeSeries> FitShapeSeries(const BandShape& shape, const BandSpec& band) {
    std::vector<long double> c;
    for (int n = kFirstDegree;; n *= 2) {
        if (n > kLastDegree) {
            return std::nullopt;
        }
        c = ChebyshevCoefficients(shape, band, n);
        if (TailIsSmall(c)) {
            break;
        }
    }
    ShapeSeries series{band.lowerEdge, band.upperEdge, c, {}, {}, 0.0L};
    const long double scale = 2.0L / (static_cast<long double>(band.upperEdge) - band.lowerEdge);
    // T_m^(j)(1) = prod over i < j of (m^2 - i^2) / (2 i + 1), T_m^(j)(-1) =
    // (-1)^(m + j) T_m^(j)(1); the bound B_j = scale^j sum |c_m| T_m^(j)(1).
    std::vector<long double> derivativeAtOne(c.size(), 1.0L);
    // The derivatives of T_m are taken in x; power holds scale^j, which turns the j-th one into a
    // derivative in f.
    long double power = 1.0L;
    long double firstBound = 0.0L;
    for (size_t j = 0; j < c.size(); ++j) {
        long double upper = 0.0L;
        long double lower = 0.0L;
        long double bound = 0.0L;
        for (size_t m = 0; m < c.size(); ++m) {
            const long double term = c[m] * derivativeAtOne[m];
            upper += term;
            lower += (m + j) % 2 == 0 ? term : -term;
            bound += std::abs(term);
        }
        series.upperDerivatives.push_back(upper * power);
        series.lowerDerivatives.push_back(lower * power);
        bound *= power;
        // Order 0 is the yardstick for the later ones. With bounds 1 at j = 0 and 100 at j = 2,
        // the threshold is at least 2 * sqrt(100) = 20, where 100 / 20^2 = 1/4.
        if (j == 0) {
            firstBound = bound;
        } else if (bound > 0.0L && firstBound > 0.0L) {
            // Twice the root keeps term j below 2^-j of the first.
            series.threshold =
                std::max(series.threshold,
                         2 * std::pow(bound / firstBound, 1.0L / static_cast<long double>(j)));
        }
        // The factor is zero at j = m, so T_m drops out of all higher orders: for m = 2 the values
        // are 1, 4, 4, 0.
        for (size_t m = 0; m < c.size(); ++m) {
            const long double mm = static_cast<long double>(m);
            const long double jj = static_cast<long double>(j);
            derivativeAtOne[m] *= (mm * mm - jj * jj) / (2 * jj + 1);
        }
        power *= scale;
    }
    return series;
}

long double ShapeSeriesValue(const ShapeSeries& series, double f) {
    const long double a = series.lowerEdge;
    const long double b = series.upperEdge;
    const long double x = (2 * static_cast<long double>(f) - a - b) / (b - a);
    long double next = 0.0L;
    long double current = 0.0L;
    // The loop ends before c_0, which enters without the factor 2 on x. Two coefficients take one
    // pass, leaving current = c_1 and the result x c_1 + c_0.
    for (size_t m = series.coefficients.size(); m-- > 1;) {
        const long double previous = 2 * x * current - next + series.coefficients[m];
        next = current;
        current = previous;
    }
    return x * current - next + series.coefficients[0];
}

// k must not be 0, since w is a divisor here. One complex integral serves both cases: its real
// part is the cosine moment, its imaginary part the sine moment.
long double ShapeMoment(const ShapeSeries& series, long long k, bool cosine) {
    const long double w = std::numbers::pi_v<long double> * static_cast<long double>(k);
    // sum_j (-1)^j p^(j) / (i w)^(j + 1) = u sum_j p^(j) t^j, u = -i / w, t = i / w.
    const std::complex<long double> t{0.0L, 1.0L / w};
    const std::complex<long double> u{0.0L, -1.0L / w};
    const auto edgeTerm = [&](const std::vector<long double>& derivatives, double f) {
        std::complex<long double> sum{};
        for (size_t j = derivatives.size(); j-- > 0;) {
            sum = sum * t + derivatives[j];
        }
        const SineCosine e = SineCosinePi(k, f);
        return u * sum * std::complex<long double>{e.cosine, e.sine};
    };
    const std::complex<long double> integral = edgeTerm(series.upperDerivatives, series.upperEdge) -
                                               edgeTerm(series.lowerDerivatives, series.lowerEdge);
    return cosine ? integral.real() : integral.imag();
}

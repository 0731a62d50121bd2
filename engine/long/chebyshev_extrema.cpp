#include "long/chebyshev_extrema.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A root counts as real when its imaginary part is below this; a root counted
// wrongly only adds a candidate, which the exact error then judges.
constexpr double kImaginaryTolerance = 1e-6;
// Coefficients below this fraction of the largest are treated as zero, so
// that the colleague matrix is not divided by a rounding error.
constexpr double kNegligibleCoefficient = 1e-13;

// c_k of p(t) = sum c_k T_k(t) through the samples, k = 0..n.
std::vector<double> ChebyshevCoefficients(std::span<const double> samples) {
    const int n = static_cast<int>(samples.size()) - 1;
    std::vector<double> c(static_cast<size_t>(n) + 1, 0.0);
    for (int k = 0; k <= n; ++k) {
        double sum = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double term = samples[static_cast<size_t>(i)] *
                                std::cos(std::numbers::pi * (i * k % (2 * n)) / n);
            sum += (i == 0 || i == n) ? 0.5 * term : term;
        }
        c[static_cast<size_t>(k)] = sum * ((k == 0 || k == n) ? 1.0 : 2.0) / n;
    }
    return c;
}

// Coefficients of the derivative, degree n - 1:
// d_k = d_{k+2} + 2 (k + 1) c_{k+1}, with d_0 halved.
std::vector<double> Derivative(const std::vector<double>& c) {
    const size_t n = c.size() - 1;
    std::vector<double> d(n + 2, 0.0);
    for (size_t k = n; k-- > 0;) {
        d[k] = d[k + 2] + 2.0 * static_cast<double>(k + 1) * c[k + 1];
    }
    d[0] *= 0.5;
    d.resize(n);
    return d;
}

}  // namespace

std::vector<double> ChebyshevPoints(int degree) {
    std::vector<double> t(static_cast<size_t>(degree) + 1);
    for (int i = 0; i <= degree; ++i) {
        t[static_cast<size_t>(i)] = std::cos(std::numbers::pi * i / degree);
    }
    return t;
}

std::vector<double> InterpolantCriticalPoints(std::span<const double> samples) {
    std::vector<double> d = Derivative(ChebyshevCoefficients(samples));
    double largest = 0.0;
    for (double v : d) {
        if (!std::isfinite(v)) {
            return {};
        }
        largest = std::max(largest, std::abs(v));
    }
    while (d.size() > 1 && std::abs(d.back()) <= kNegligibleCoefficient * largest) {
        d.pop_back();
    }
    const int m = static_cast<int>(d.size()) - 1;  // degree of the derivative
    if (m > kMaxDegree) {
        return {};
    }
    std::vector<double> roots;
    if (m < 1) {
        return roots;
    }
    if (m == 1) {
        roots.push_back(-d[0] / d[1]);
    } else {
        // x T_0 = T_1, x T_k = (T_{k-1} + T_{k+1}) / 2, and at a root T_m is
        // -sum_{k<m} d_k T_k / d_m.
        // Sized on the stack: one solve per piece, thousands per pass.
        using Colleague =
            Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, kMaxDegree, kMaxDegree>;
        Colleague colleague = Colleague::Zero(m, m);
        colleague(0, 1) = 1.0;
        for (int k = 1; k < m - 1; ++k) {
            colleague(k, k - 1) = 0.5;
            colleague(k, k + 1) = 0.5;
        }
        colleague(m - 1, m - 2) = 0.5;
        for (int k = 0; k < m; ++k) {
            colleague(m - 1, k) -= d[static_cast<size_t>(k)] / (2.0 * d[static_cast<size_t>(m)]);
        }
        const auto eigenvalues = Eigen::EigenSolver<Colleague>(colleague, false).eigenvalues();
        for (const std::complex<double>& z : eigenvalues) {
            if (std::abs(z.imag()) < kImaginaryTolerance) {
                roots.push_back(z.real());
            }
        }
    }
    std::vector<double> inside;
    for (double t : roots) {
        if (t >= -1.0 - kImaginaryTolerance && t <= 1.0 + kImaginaryTolerance) {
            inside.push_back(std::clamp(t, -1.0, 1.0));
        }
    }
    std::sort(inside.begin(), inside.end());
    return inside;
}

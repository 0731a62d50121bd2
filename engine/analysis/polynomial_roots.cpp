#include "analysis/polynomial_roots.h"

#include <algorithm>
#include <cmath>

#include <Eigen/Eigenvalues>

namespace {

// End taps this far below the largest are rounding, not design: a window's
// zero crossing on the last tap leaves 1e-18 beside taps of 0.4, which as a
// leading coefficient would put a zero near 1e14 and shake every other one.
constexpr double kNegligibleTap = 1e-13;

// Scales rows and columns of `a` by powers of two (exact) until each row's and
// column's off-diagonal sums are within a factor of two, as LAPACK's dgebal
// balances (Parlett and Reinsch). The eigenvalues stay; their sensitivity to
// rounding drops by orders of magnitude when the coefficients span many.
// Eigen's PolynomialSolver balances its companion matrix too, but less
// thoroughly: for a 128-tap Hilbert transformer (end taps 6e-9 of the
// largest) it left a zero at 0.013 whose partner belongs at 75, and the taps
// rebuilt from its zeros were off by the largest tap.
void Balance(Eigen::MatrixXd& a) {
    constexpr double kRadix = 2.0;
    bool converged = false;
    while (!converged) {
        converged = true;
        for (Eigen::Index i = 0; i < a.rows(); ++i) {
            const double column = a.col(i).cwiseAbs().sum() - std::fabs(a(i, i));
            const double row = a.row(i).cwiseAbs().sum() - std::fabs(a(i, i));
            if (column == 0.0 || row == 0.0) {
                continue;
            }
            double scaledColumn = column;
            double factor = 1.0;
            while (scaledColumn < row / kRadix) {
                factor *= kRadix;
                scaledColumn *= kRadix * kRadix;
            }
            while (scaledColumn >= row * kRadix) {
                factor /= kRadix;
                scaledColumn /= kRadix * kRadix;
            }
            if ((scaledColumn + row) / factor < 0.95 * (column + row)) {
                converged = false;
                a.row(i) /= factor;
                a.col(i) *= factor;
            }
        }
    }
}

}  // namespace

std::vector<std::complex<double>> FilterZeros(std::span<const double> taps) {
    double largest = 0.0;
    for (const double tap : taps) {
        if (!std::isfinite(tap)) {
            return {};
        }
        largest = std::max(largest, std::fabs(tap));
    }
    const auto negligible = [&](double tap) { return std::fabs(tap) <= kNegligibleTap * largest; };
    std::size_t first = 0;  // the first tap that counts: the leading coefficient
    while (first < taps.size() && negligible(taps[first])) {
        ++first;
    }
    std::size_t end = taps.size();  // one past the last tap that counts
    while (end > first && negligible(taps[end - 1])) {
        --end;
    }
    std::vector<std::complex<double>> zeros(taps.size() - end, 0.0);
    const auto degree = static_cast<Eigen::Index>(end > first ? end - first - 1 : 0);
    if (degree == 0) {
        return zeros;
    }
    // The companion matrix of h[first] z^degree + ... + h[end - 1]: the
    // normalised coefficients in its first row, ones below the diagonal.
    Eigen::MatrixXd companion = Eigen::MatrixXd::Zero(degree, degree);
    for (Eigen::Index j = 0; j < degree; ++j) {
        companion(0, j) = -taps[first + static_cast<std::size_t>(j) + 1] / taps[first];
    }
    for (Eigen::Index i = 1; i < degree; ++i) {
        companion(i, i - 1) = 1.0;
    }
    Balance(companion);
    const Eigen::EigenSolver<Eigen::MatrixXd> solver(companion, false);
    zeros.insert(zeros.end(), solver.eigenvalues().begin(), solver.eigenvalues().end());
    return zeros;
}

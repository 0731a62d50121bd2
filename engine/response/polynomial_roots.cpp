#include "response/polynomial_roots.h"

#include <algorithm>
#include <cmath>

#include <unsupported/Eigen/Polynomials>

namespace {

// End taps this far below the largest are rounding, not design: a window's
// zero crossing on the last tap leaves 1e-18 beside taps of 0.4, which as a
// leading coefficient would put a zero near 1e14 and shake every other one.
constexpr double kNegligibleTap = 1e-13;

}  // namespace

std::vector<std::complex<double>> FilterZeros(std::span<const double> taps) {
    double largest = 0.0;
    for (const double tap : taps) {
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
    const std::size_t degree = end > first ? end - first - 1 : 0;
    if (degree == 0) {
        return zeros;
    }
    // Eigen takes the coefficients from the constant term up.
    Eigen::VectorXd coefficients(static_cast<Eigen::Index>(degree + 1));
    for (std::size_t i = 0; i <= degree; ++i) {
        coefficients[static_cast<Eigen::Index>(i)] = taps[end - 1 - i];
    }
    const Eigen::PolynomialSolver<double, Eigen::Dynamic> solver(coefficients);
    zeros.insert(zeros.end(), solver.roots().begin(), solver.roots().end());
    return zeros;
}

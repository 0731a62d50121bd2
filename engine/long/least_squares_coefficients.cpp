/*
 * Fits r cosine coefficients to a trial response by sampling it only inside the bands and solving
 * the overdetermined Chebyshev system by QR. The abscissae of all bands are gathered first, since
 * their number fixes the rows of the matrix.
 */
#include "long/least_squares_coefficients.h"

#include <Eigen/Dense>
#include <cmath>
#include <numbers>

namespace {

using Matrix = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
using Vector = Eigen::Matrix<long double, Eigen::Dynamic, 1>;

constexpr int kExtraSamplesPerBand = 8;

}  // namespace

std::vector<double> LeastSquaresCosineCoefficients(
    const CBarycentricResponse<long double>& response, const LongProblem& problem) {
    const int r = problem.r;
    double total = 0.0;
    for (const LongBand& band : problem.bands) {
        total += band.upper - band.lower;
    }
    std::vector<long double> x;
    for (const LongBand& band : problem.bands) {
        const double width = band.upper - band.lower;
        // Each band gets its share of 2r intervals by width, plus 8: with r = 60 and widths 0.125
        // and 0.25, last is 48 and 88, giving 49 + 89 = 138 rows for 60 unknowns. If total is 0
        // the share would be 0 / 0, so only the 8 remain.
        const int last = total > 0.0
                             ? static_cast<int>(2.0 * r * width / total) + kExtraSamplesPerBand
                             : kExtraSamplesPerBand;
        for (int i = 0; i <= last; ++i) {
            const double f =
                band.lower + width * 0.5 * (1.0 - std::cos(std::numbers::pi * i / last));
            x.push_back(
                std::cos(2 * std::numbers::pi_v<long double> * static_cast<long double>(f)));
        }
    }
    const Eigen::Index rows = static_cast<Eigen::Index>(x.size());
    Matrix chebyshev(rows, r);
    Vector values(rows);
    for (Eigen::Index j = 0; j < rows; ++j) {
        const long double xj = x[static_cast<size_t>(j)];
        long double previous = 1;
        long double current = xj;
        for (int k = 0; k < r; ++k) {
            // current already holds T_1 on entry, so the recurrence starts at k = 2, and column 0
            // is written as 1 directly.
            if (k >= 2) {
                const long double next = 2 * xj * current - previous;
                previous = current;
                current = next;
            }
            chebyshev(j, k) = k == 0 ? 1 : current;
        }
        values(j) = response.Evaluate(xj);
    }
    const Vector a = chebyshev.colPivHouseholderQr().solve(values);
    std::vector<double> alpha(static_cast<size_t>(r) + 3, 0.0);
    for (int k = 0; k < r; ++k) {
        alpha[static_cast<size_t>(k) + 1] = static_cast<double>(a(k));
    }
    return alpha;
}

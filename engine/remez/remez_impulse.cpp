/*
 * Multiplies the symmetry factor back into the cosine series, one branch for each of the four
 * parity cases. A product of factor and cosine splits into two neighbouring cosines or sines,
 * which is why inner taps combine two coefficients.
 */
#include "remez/remez_impulse.h"

#include <cstddef>

std::vector<double> ImpulseHalf(const std::vector<double>& alpha, int r, bool antisymmetric,
                                bool odd) {
    std::vector<double> h(static_cast<std::size_t>(r) + 2, 0.0);
    const auto H = [&](int j) -> double& { return h[static_cast<std::size_t>(j)]; };
    const auto A = [&](int j) { return alpha[static_cast<std::size_t>(j)]; };
    const int z = r + 1;
    if (!antisymmetric && odd) {
        for (int j = 1; j <= r - 1; ++j) {
            H(j) = 0.5 * A(z - j);
        }
        H(r) = A(1);
    } else if (!antisymmetric) {
        H(1) = 0.25 * A(r);
        for (int j = 2; j <= r - 1; ++j) {
            H(j) = 0.25 * (A(z - j) + A(r + 2 - j));
        }
        // The last coefficient pair has its own weights because T_0 does not split. With r = 1
        // this replaces the H(1) set above, and A(2) reads as 0.
        H(r) = 0.5 * A(1) + 0.25 * A(2);
    } else if (odd) {
        H(1) = 0.25 * A(r);
        if (r >= 2) {
            H(2) = 0.25 * A(r - 1);
        }
        for (int j = 3; j <= r - 1; ++j) {
            H(j) = 0.25 * (A(z - j) - A(r + 3 - j));
        }
        H(r) = 0.5 * A(1) - 0.25 * A(3);
        H(z) = 0.0;
    } else {
        H(1) = 0.25 * A(r);
        for (int j = 2; j <= r - 1; ++j) {
            H(j) = 0.25 * (A(z - j) - A(r + 2 - j));
        }
        H(r) = 0.5 * A(1) - 0.25 * A(2);
    }
    return h;
}

/*
 * Finds the roots of the Legendre polynomial P_n by Newton's method and derives the weights from
 * its slope there. The roots are symmetric about 0, so half of them are solved for and the rest
 * mirrored.
 */
#include "least_squares/gauss_legendre.h"

#include <cmath>
#include <limits>
#include <numbers>

GaussLegendreRule MakeGaussLegendreRule(int n) {
    GaussLegendreRule rule;
    rule.nodes.assign(static_cast<size_t>(n), 0.0L);
    rule.weights.assign(static_cast<size_t>(n), 0.0L);
    const long double pi = std::numbers::pi_v<long double>;
    for (int i = 0; i < (n + 1) / 2; ++i) {
        // Estimates run from the largest root down, so storing -x at the front keeps the nodes
        // ascending. For n = 2 the start is cos(0.3 pi) = 0.588, near the root 0.577. With odd n
        // the last pass finds the middle root 0 and writes one slot twice.
        long double x = std::cos(pi * (i + 0.75L) / (n + 0.5L));
        long double derivative = 1.0L;
        for (int iteration = 0; iteration < 100; ++iteration) {
            // P_n(x) and P_n'(x) by the three-term recurrence.
            long double p0 = 1.0L;
            long double p1 = x;
            for (int k = 2; k <= n; ++k) {
                const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            // Roots lie strictly inside (-1, 1), so the divisor does not vanish near them.
            derivative = n * (x * p1 - p0) / (x * x - 1);
            const long double step = p1 / derivative;
            x -= step;
            if (std::abs(step) <= 4 * std::numeric_limits<long double>::epsilon()) {
                break;
            }
        }
        const long double weight = 2 / ((1 - x * x) * derivative * derivative);
        rule.nodes[static_cast<size_t>(i)] = -x;
        rule.nodes[static_cast<size_t>(n - 1 - i)] = x;
        rule.weights[static_cast<size_t>(i)] = weight;
        rule.weights[static_cast<size_t>(n - 1 - i)] = weight;
    }
    return rule;
}

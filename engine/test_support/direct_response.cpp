/*
 * Sums the frequency response of the taps term by term in long double, rounding to double at the
 * end.
 */
#include "test_support/direct_response.h"

#include <cmath>
#include <cstddef>
#include <numbers>

std::complex<double> DirectResponse(const std::vector<double>& taps, double f) {
    long double re = 0.0L;
    long double im = 0.0L;
    for (std::size_t n = 0; n < taps.size(); ++n) {
        // Whole turns are dropped before the angle is formed, which keeps it small for long
        // filters: n = 3 at f = 0.5 gives 1.5 turns, reduced to 0.5.
        const long double turns =
            std::fmod(static_cast<long double>(n) * static_cast<long double>(f), 1.0L);
        const long double angle = -2.0L * std::numbers::pi_v<long double> * turns;
        re += taps[n] * std::cos(angle);
        im += taps[n] * std::sin(angle);
    }
    return {static_cast<double>(re), static_cast<double>(im)};
}

/*
 * Evaluates closed-form estimates, each function independent and without state or input checks. A
 * zero transition width divides by zero and a zero deviation has an infinite logarithm, so callers
 * must screen both.
 */
#include "length/length_estimate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double HerrmannLength(double d1, double d2, double df) {
    const double l1 = std::log10(std::max(d1, d2));
    const double l2 = std::log10(std::min(d1, d2));
    constexpr double a1 = 5.309e-3, a2 = 7.114e-2, a3 = -4.761e-1;
    constexpr double a4 = -2.66e-3, a5 = -5.941e-1, a6 = -4.278e-1;
    const double dInfinity = (a1 * l1 * l1 + a2 * l1 + a3) * l2 + (a4 * l1 * l1 + a5 * l1 + a6);
    const double f = 11.01217 + 0.51244 * (l1 - l2);
    return dInfinity / df - f * df + 1.0;
}

double KaiserLength(double attenuationDb, double df) {
    return (attenuationDb - 7.95) / (2.285 * 2.0 * std::numbers::pi * df) + 1.0;
}

double KaiserEstimateBeta(double attenuationDb) {
    // The middle formula covers 50 dB itself and falls to 0 at 21 dB, meeting the last branch
    // without a jump; 60 dB gives 5.653.
    if (attenuationDb > 50.0) {
        return 0.1102 * (attenuationDb - 8.7);
    }
    if (attenuationDb >= 21.0) {
        const double excess = attenuationDb - 21.0;
        return 0.5842 * std::pow(excess, 0.4) + 0.07886 * excess;
    }
    return 0.0;
}

#include "analysis/group_delay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

std::complex<double> Response(const std::vector<double>& taps, double f) {
    std::complex<double> sum = 0.0;
    for (size_t n = 0; n < taps.size(); ++n) {
        sum += taps[n] * std::polar(1.0, -2.0 * std::numbers::pi * f * static_cast<double>(n));
    }
    return sum;
}

// The delay as minus the slope of the unwrapped phase over a small step, on
// taps with no symmetry (a minimum-phase-like decaying set with a notch).
TEST(GroupDelayTest, NonSymmetricTapsFollowTheSlopeOfTheUnwrappedPhase) {
    const std::vector<double> taps{1.0, 0.9, -0.3, 0.45, 0.2, -0.15, 0.05, 0.02};
    constexpr int kBins = 1024;
    const std::vector<double> delay = GroupDelay(taps, kBins);
    constexpr double kStep = 1e-6;  // cycles per sample
    int compared = 0;
    for (int k = 1; k < kBins; k += 7) {
        const double f = k / (2.0 * kBins);
        const std::complex<double> below = Response(taps, f - kStep);
        const std::complex<double> above = Response(taps, f + kStep);
        if (std::abs(below) < 1e-3 || std::abs(above) < 1e-3) {
            continue;  // beside a zero on the circle the phase jumps
        }
        // arg(above / below) is the phase step, unwrapped as it is small.
        const double slope = std::arg(above / below) / (2.0 * kStep);
        EXPECT_NEAR(delay[static_cast<size_t>(k)], -slope / (2.0 * std::numbers::pi), 1e-5)
            << "bin " << k;
        ++compared;
    }
    EXPECT_GT(compared, kBins / 14);
}

TEST(GroupDelayTest, IsLeftOutWhereTheResponseVanishes) {
    // 1 + z^-1 vanishes only at half the sampling rate, which the bins stop
    // short of: half a sample at every bin.
    const std::vector<double> delay = GroupDelay(std::vector<double>{1.0, 1.0}, 8);
    for (const double value : delay) {
        EXPECT_NEAR(value, 0.5, 1e-12);
    }
    // 1 - z^-2 vanishes at 0 (and at 0.5, beyond the last bin).
    const std::vector<double> notched = GroupDelay(std::vector<double>{1.0, 0.0, -1.0}, 8);
    EXPECT_TRUE(std::isnan(notched[0]));
    EXPECT_NEAR(notched[1], 1.0, 1e-12);
    // No response at all: no delay anywhere.
    for (const double value : GroupDelay(std::vector<double>{0.0, 0.0}, 4)) {
        EXPECT_TRUE(std::isnan(value));
    }
}

}  // namespace

/*
 * Sums the taps directly at each checked frequency and stops at the first one that breaks its
 * band's target; only the grid size comes from RealisedResponse, so a mistake in its transform
 * cannot carry over.
 */
#include "plain_response_check.h"

#include <cmath>
#include <numbers>

#include "length/realised_response.h"

double PlainAmplitude(const std::vector<double>& taps, bool symmetric, double f) {
    // Falls between two taps for an even length: 1.5 for 4 taps.
    const double middle = (static_cast<double>(taps.size()) - 1.0) / 2.0;
    double sum = 0.0;
    for (size_t n = 0; n < taps.size(); ++n) {
        const double angle = 2.0 * std::numbers::pi * f * (static_cast<double>(n) - middle);
        sum += symmetric ? taps[n] * std::cos(angle) : -taps[n] * std::sin(angle);
    }
    return sum;
}

bool MeetsOnFineGrid(const std::vector<double>& taps, bool symmetric,
                     const std::vector<TargetBand>& bands) {
    const int points = RealisedResponse(taps, symmetric).GridSize();
    for (const TargetBand& band : bands) {
        // The edges need not lie on the grid, so they are added explicitly.
        std::vector<double> frequencies{band.lower, band.upper};
        for (int k = 0; k <= points / 2; ++k) {
            const double f = static_cast<double>(k) / points;
            if (f >= band.lower && f <= band.upper) {
                frequencies.push_back(f);
            }
        }
        for (const double f : frequencies) {
            // The relative error would be 0 / 0 at frequency 0.
            if (band.desire.relativeSlope && f == 0.0) {
                continue;
            }
            const double a = PlainAmplitude(taps, symmetric, f);
            const double error = band.desire.relativeSlope ? std::abs(a - band.desire.value * f) / f
                                                           : std::abs(a - band.desire.value);
            // Written as a negation so that a NaN error counts as a miss.
            if (!(error <= band.target * (1.0 + 1e-9))) {
                return false;
            }
        }
    }
    return true;
}

#include "length/realised_response.h"
#include "spec/design_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// The taps of the classic designer for one band set (weights 1).
std::vector<double> ClassicTaps(int type, int length, std::vector<BandSpec> bands) {
    RemezSpec spec;
    spec.filterType = type - 1;
    spec.filterLength = length;
    spec.bandCount = static_cast<int>(bands.size());
    spec.gridDensity = 16;
    for (size_t i = 0; i < bands.size(); ++i) {
        spec.bands[i] = {bands[i].lowerEdge, bands[i].upperEdge, bands[i].value, 1.0};
    }
    DesignRequest request;
    request.spec = spec;
    Result<DesignedValues> designed = DesignValues(request);
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? std::move(designed->values) : std::vector<double>{};
}

// The fine grid (a transform) equals the direct sum, on awkward lengths of both
// symmetries, with a fixed seed.
TEST(RealisedResponseTest, FineGridAgreesWithTheDirectSum) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> tap(-1.0, 1.0);
    for (const int length : {1, 2, 3, 8, 13, 64, 101}) {
        for (const bool symmetric : {true, false}) {
            std::vector<double> taps(static_cast<size_t>(length));
            for (int n = 0; n <= (length - 1) / 2; ++n) {
                const double value = tap(random);
                taps[static_cast<size_t>(n)] = value;
                taps[static_cast<size_t>(length - 1 - n)] = symmetric ? value : -value;
            }
            if (!symmetric && length % 2 == 1) {
                taps[static_cast<size_t>(length / 2)] = 0.0;
            }
            const RealisedResponse response(taps, symmetric);
            ASSERT_GE(response.GridSize(), 64 * length);
            const double step = 1.0 / response.GridSize();
            // A band exactly on one grid point measures that point's error.
            for (int k = 0; k <= response.GridSize() / 2; k += 7) {
                const double f = k * step;
                EXPECT_NEAR(response.LargestError(f, f, BandDesire{0.0, false}),
                            std::abs(response.At(f)), 1e-12 * length)
                    << length << (symmetric ? " symmetric" : " antisymmetric") << " f " << f;
            }
        }
    }
}

// The designers' desired values hold under the response's sign convention.
TEST(RealisedResponseTest, DesignedFiltersHaveTheirDesiredValues) {
    const RealisedResponse lowpass(ClassicTaps(1, 35, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}),
                                   true);
    EXPECT_NEAR(lowpass.At(0.1), 1.0, 0.05);
    EXPECT_NEAR(lowpass.At(0.4), 0.0, 0.05);
    for (const int length : {30, 31}) {
        const RealisedResponse hilbert(ClassicTaps(3, length, {{0.05, 0.45, 1.0, 1.0}}), false);
        EXPECT_NEAR(hilbert.At(0.25), 1.0, 0.05) << length;
    }
    const RealisedResponse differentiator(ClassicTaps(2, 32, {{0.0, 0.45, 1.0, 1.0}}), false);
    EXPECT_LT(differentiator.LargestError(0.0, 0.45, BandDesire{1.0, true}), 0.05);
}

TEST(RealisedResponseTest, RelativeSlopeLeavesOutFrequencyZero) {
    const std::vector<double> silent(5, 0.0);
    const RealisedResponse response(silent, false);
    // 0 against slope 2: the relative error is 2 everywhere but at 0, where it is 0 / 0.
    EXPECT_DOUBLE_EQ(response.LargestError(0.0, 0.1, BandDesire{2.0, true}), 2.0);
    EXPECT_FALSE(std::isnan(response.LargestError(0.0, 0.0, BandDesire{2.0, true})));
}

}  // namespace

// The worst error's frequency: inside a band, at an edge, and the first NaN.
TEST(RealisedResponseTest, WorstErrorSaysWhereItLies) {
    // A(f) = cos(4 pi f): |A| peaks at 0.25, and against 1 at the lowest frequency.
    const RealisedResponse response(std::vector<double>{0.5, 0.0, 0.0, 0.0, 0.5}, true);
    const BandError inside = response.WorstError(0.1, 0.4, BandDesire{0.0, false});
    EXPECT_DOUBLE_EQ(inside.frequency, 0.25);
    EXPECT_NEAR(inside.error, 1.0, 1e-12);
    const BandError atEdge = response.WorstError(0.13, 0.2, BandDesire{1.0, false});
    EXPECT_DOUBLE_EQ(atEdge.frequency, 0.2);
    EXPECT_NEAR(atEdge.error, 1.0 - std::cos(4.0 * std::numbers::pi * 0.2), 1e-12);

    const RealisedResponse broken(std::vector<double>{NAN, 0.0, NAN}, true);
    const BandError notANumber = broken.WorstError(0.1, 0.2, BandDesire{0.0, false});
    EXPECT_TRUE(std::isnan(notANumber.error));
    EXPECT_DOUBLE_EQ(notANumber.frequency, 0.1);
}

// Designs of thousands of taps: seconds each in a release build.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "least_squares/tests/least_squares_fixture.h"

namespace {

// 1,601 taps, 0-0.2 / 0.21-0.5, normal matrix of condition 6e15, against the
// optimum of its 801 unknowns in 40 digits (objective 1.4e-26, far below the
// long double floor of about 2e-20): the stopping rule, not an iteration
// count, decides; it stops with the response within 1.5e-8 of the optimum.
TEST(LeastSquaresHeavy, Lowpass1601MatchesTheOptimum) {
    const std::vector<double> golden = ReadGoldenNumbers("mp_lowpass1601.txt");
    ASSERT_GT(golden.size(), 3u);
    const LeastSquaresDesign d =
        DesignLeastSquares(MakeRemezSpec(kBandpass, 1601, 16, {{0, 0.2, 1, 1}, {0.21, 0.5, 0, 1}}));
    EXPECT_FALSE(d.failure.has_value());
    EXPECT_LE(LargestResponseDifference(d.taps, golden), 3e-8);
    EXPECT_NEAR(d.objective, golden[0], 1e-17);
}

// 8,001 taps of the same lowpass: its optimum's error lies far below the long
// double floor, so the design's own band errors are the floor's figures: RMS
// below 1e-8, the peak (at the edges of the transition) below 1e-6.
TEST(LeastSquaresHeavy, Lowpass8001ReachesTheFloor) {
    const LeastSquaresDesign d =
        DesignLeastSquares(MakeRemezSpec(kBandpass, 8001, 16, {{0, 0.2, 1, 1}, {0.21, 0.5, 0, 1}}));
    EXPECT_FALSE(d.failure.has_value());
    ASSERT_EQ(d.deviations.size(), 2u);
    for (size_t b = 0; b < 2; ++b) {
        EXPECT_LE(d.deviations[b], 1e-6) << "band " << b + 1;
        EXPECT_LE(d.rmsErrors[b], 1e-8) << "band " << b + 1;
    }
    EXPECT_LE(d.objective, 1e-17);
}

}  // namespace

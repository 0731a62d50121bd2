// Designs of thousands of taps: run in the release build only (label heavy).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "long/tests/long_design_fixture.h"

namespace {

// A design whose optimum weighted error was measured independently: the
// published method's own taps re-measured on a 2^21-point FFT grid.
struct PublishedOptimum {
    const char* name;
    int type;
    int length;
    std::vector<BandSpec> bands;
    double optimum;
};

void PrintTo(const PublishedOptimum& c, std::ostream* out) {
    *out << c.name;
}

class LongPublishedOptima : public testing::TestWithParam<PublishedOptimum> {};

// Converged, and the taps' weighted error measured here on 16 points per tap
// (and the band edges) is within 1 % of the optimum.
TEST_P(LongPublishedOptima, ConvergeToTheOptimum) {
    const PublishedOptimum& c = GetParam();
    const RemezTestSpec spec = MakeRemezSpec(c.type, c.length, 16, c.bands);
    const LongDesign design = DesignLong(spec);
    ASSERT_TRUE(design.converged) << design.log.substr(0, 3000);
    EXPECT_LE(design.spread, CLongRemezDesigner::kSpreadTolerance);
    EXPECT_LE(FineGridWeightedError(spec, design.taps), 1.01 * c.optimum);
}

INSTANTIATE_TEST_SUITE_P(
    Published, LongPublishedOptima,
    testing::Values(
        PublishedOptimum{"lowpass2003_weighted",
                         kBandpass,
                         2003,
                         {{0.0, 0.4, 1.0, 1.0}, {0.405, 0.5, 0.0, 10.0}},
                         4.57e-8},
        PublishedOptimum{"bandstop4201",
                         kBandpass,
                         4201,
                         {{0.0, 0.05, 1.0, 1.0}, {0.0525, 0.3, 0.0, 10.0}, {0.3025, 0.5, 1.0, 1.0}},
                         2.13e-8},
        PublishedOptimum{
            "hilbert4001", kHilbertTransformer, 4001, {{0.0005, 0.4995, 1.0, 1.0}}, 5.66e-4},
        PublishedOptimum{"lowpass16001",
                         kBandpass,
                         16001,
                         {{0.0, 0.2, 1.0, 1.0}, {0.2 + 4.6 / 16001, 0.5, 0.0, 1.0}},
                         1.03e-4}),
    [](const testing::TestParamInfo<PublishedOptimum>& info) { return info.param.name; });

// An even length whose start is scaled from a design of about half the length
// with a pass band two extremal points too many (each band's count doubled
// with its edge points), from which the exchange broke down and the even
// start failed too; 65,536 taps failed the same way.
TEST(LongHeavyScaledStart, EvenLowpassWithNarrowTransitionConverges) {
    const RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 40000, 16, {{0.0, 0.2, 1.0, 1.0}, {0.20007, 0.5, 0.0, 1.0}});
    const LongDesign design = DesignLong(spec);
    ASSERT_TRUE(design.converged) << design.log.substr(0, 3000);
    EXPECT_NE(design.log.find(";START: REFERENCE SCALING\r\n"), std::string::npos);
    EXPECT_LE(FineGridWeightedError(spec, design.taps), 1.01 * design.deviation);
}

// A long lowpass whose optimum lies far below what the precision holds: the
// longest shorter length it holds, centred.
TEST(LongHeavyBelowPrecision, CentresTheLongestUsableLength) {
    ExpectCentredBelowPrecision(
        MakeRemezSpec(kBandpass, 4096, 16, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}), 1e-12);
}

// Seven bands with 0.01 transitions, the stop bands weighted 10: from 1,501
// taps the optimum lies so near the precision's limit that the double exchange
// breaks down with non-finite errors, from the scaled start after a few passes
// and from the even one before its first, and the long double one collapses.
std::vector<BandSpec> SevenBands() {
    std::vector<BandSpec> bands;
    double edge = 0.0;
    for (int k = 0; k < 7; ++k) {
        const double lower = k == 0 ? 0.0 : edge + 0.01;
        edge = k == 6 ? 0.5 : (k + 1) / 7.0 * 0.5;
        bands.push_back({lower, edge, k % 2 == 1 ? 1.0 : 0.0, k % 2 == 1 ? 1.0 : 10.0});
    }
    return bands;
}

class LongHeavyMultibandBelowPrecision : public testing::TestWithParam<int> {};

TEST_P(LongHeavyMultibandBelowPrecision, CentresTheLongestUsableLength) {
    ExpectCentredBelowPrecision(MakeRemezSpec(kBandpass, GetParam(), 16, SevenBands()), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SevenBands, LongHeavyMultibandBelowPrecision, testing::Values(1501, 1601));

}  // namespace

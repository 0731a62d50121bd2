// The check, the verdict and the plot's mask of designs whose bands are
// shaped: deviations are measured from the shaped desired response, here
// computed from the shapes' definitions (a CIC decimator's droop from the sum
// of its boxcar's phasors) and the response by the direct sum.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "length/equiripple_minimum_length.h"
#include "length/requirement_check.h"
#include "length/requirement_mask.h"
#include "length/tests/plain_response_check.h"
#include "plot/plot_mask.h"
#include "spec/design_values.h"
#include "spec/remez_spec.h"
#include "spec/target_deviation.h"

namespace {

constexpr double kPi = std::numbers::pi;

// 1 / droop of a CIC decimator of rate change r, delay m and n stages at f of
// its output rate: (r m)^n / |sum_k exp(-2 pi i k f / r)|^n.
double CicCompensation(int r, int m, int n, double f) {
    double re = 0.0;
    double im = 0.0;
    for (int k = 0; k < r * m; ++k) {
        re += std::cos(2.0 * kPi * k * f / r);
        im -= std::sin(2.0 * kPi * k * f / r);
    }
    return std::pow(r * m / std::hypot(re, im), n);
}

// The compensator of R = 8, M = 1, N = 4: pass band 0 to 0.2, stop band 0.3
// to 0.5, 31 taps, targets on both bands.
RemezSpec CicCompensator(const std::string& passTarget, const std::string& stopTarget) {
    RemezSpec spec;
    spec.filterType = 0;
    spec.filterLength = 31;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    spec.shapes[0] = "cic 8 1 4";
    spec.targets = {passTarget, stopTarget};
    return spec;
}

std::vector<double> Designed(const RemezSpec& spec, EquirippleMethod method) {
    DesignRequest request;
    request.spec = spec;
    request.method = method;
    Result<DesignedValues> designed = DesignValues(request);
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? std::move(designed->values) : std::vector<double>{};
}

// The largest |A(f) - desired(f)| over [lower, upper] at the points the check
// measures on: k / P (P the smallest power of two of at least 64 N) and both
// edges; where it lies.
struct Worst {
    double error = 0.0;
    double frequency = 0.0;
};

template <typename Desired>
Worst LargestDeviation(const std::vector<double>& taps, double lower, double upper,
                       Desired desired) {
    int points = 1;
    while (points < 64 * static_cast<int>(taps.size())) {
        points *= 2;
    }
    std::vector<double> frequencies{lower, upper};
    for (int k = 0; k <= points / 2; ++k) {
        const double f = static_cast<double>(k) / points;
        if (f > lower && f < upper) {
            frequencies.push_back(f);
        }
    }
    Worst worst;
    for (const double f : frequencies) {
        const double error = std::abs(PlainAmplitude(taps, true, f) - desired(f));
        if (error > worst.error) {
            worst = {error, f};
        }
    }
    return worst;
}

class ShapedRequirementTest : public testing::TestWithParam<EquirippleMethod> {};

TEST_P(ShapedRequirementTest, MeasuresFromTheDroopItCompensates) {
    const RemezSpec spec = CicCompensator("0.1dB", "40dB");
    const std::vector<double> taps = Designed(spec, GetParam());
    ASSERT_EQ(taps.size(), 31u);
    const RequirementCheck check = CheckRequirements(spec, taps, 0);
    ASSERT_EQ(check.error, "");
    ASSERT_EQ(check.results.size(), 2u);

    const Worst pass = LargestDeviation(
        taps, 0.0, 0.2, [](double f) { return f == 0.0 ? 1.0 : CicCompensation(8, 1, 4, f); });
    const Worst stop = LargestDeviation(taps, 0.3, 0.5, [](double) { return 0.0; });
    EXPECT_NEAR(check.results[0].achieved, pass.error, 1e-9 * pass.error);
    EXPECT_NEAR(check.results[1].achieved, stop.error, 1e-9 * stop.error);
    // The compensator rises by 30 % across its band: measured flat its
    // deviation would be that rise, not the ripple.
    EXPECT_LT(pass.error, 0.01);
    // An equiripple design's deviations of equal weights are equal.
    EXPECT_NEAR(pass.error / stop.error, 1.0, 0.02);

    // A dB target is a deviation of the band's value, as on a flat band.
    std::string error;
    EXPECT_EQ(check.results[0].target.deviation,
              ParseTargetDeviation("0.1dB", 1.0, error)->deviation);
    EXPECT_TRUE(check.AllMet());

    // Just below the achieved deviation the verdict names the worst point.
    char target[32];
    std::snprintf(target, sizeof target, "%.6g", pass.error * 0.999);
    const RequirementCheck missed = CheckRequirements(CicCompensator(target, ""), taps, 0);
    ASSERT_EQ(missed.results.size(), 1u);
    EXPECT_FALSE(missed.AllMet());
    EXPECT_DOUBLE_EQ(missed.results[0].worstFrequency, pass.frequency);
    char frequency[32];
    std::snprintf(frequency, sizeof frequency, "%.4g", pass.frequency);
    EXPECT_NE(missed.Verdict().find(std::string("Band 1 misses ") + target), std::string::npos)
        << missed.Verdict();
    EXPECT_NE(missed.Verdict().find(std::string("at f = ") + frequency), std::string::npos)
        << missed.Verdict();
}

INSTANTIATE_TEST_SUITE_P(Designers, ShapedRequirementTest,
                         testing::Values(EquirippleMethod::kClassic, EquirippleMethod::kLong),
                         [](const testing::TestParamInfo<EquirippleMethod>& info) {
                             return std::string(info.param == EquirippleMethod::kClassic ? "Classic"
                                                                                         : "Long");
                         });

// The segment of `mask` holding f, the first of two that meet there.
const MaskSegment* SegmentAt(const PlotMask& mask, double f) {
    for (const MaskSegment& segment : mask.segments) {
        if (f >= segment.lowerEdge && f <= segment.upperEdge) {
            return &segment;
        }
    }
    return nullptr;
}

TEST(ShapedMaskTest, FollowsTheDroopWithinAFractionOfTheDeviation) {
    const RemezSpec spec = CicCompensator("0.01", "0.02");
    const std::vector<double> taps = Designed(spec, EquirippleMethod::kClassic);
    for (const int bitWidth : {0, 12}) {
        SCOPED_TRACE(bitWidth);
        RequirementCheck check = CheckRequirements(spec, taps, 0);
        check.bitWidth = bitWidth;  // the limits in the units of integer taps
        const double unit = std::ldexp(1.0, bitWidth);
        const PlotMask mask = RequirementMask(check);

        // The pass band in consecutive pieces from edge to edge, then the
        // flat stop band in one.
        ASSERT_GE(mask.segments.size(), 65u);
        const size_t pieces = mask.segments.size() - 1;
        EXPECT_EQ(mask.segments.front().lowerEdge, 0.0);
        EXPECT_EQ(mask.segments[pieces - 1].upperEdge, 0.2);
        for (size_t i = 1; i < pieces; ++i) {
            EXPECT_EQ(mask.segments[i].lowerEdge, mask.segments[i - 1].upperEdge);
        }
        const MaskSegment& stop = mask.segments.back();
        EXPECT_EQ(stop.lowerEdge, 0.3);
        EXPECT_EQ(stop.upperEdge, 0.5);
        EXPECT_EQ(stop.high.atLowerEdge, 0.02 * unit);
        EXPECT_EQ(stop.high.atUpperEdge, 0.02 * unit);
        EXPECT_EQ(stop.low.atLowerEdge, -0.02 * unit);

        for (const double f : {0.0, 0.013, 0.05, 0.1, 0.1234, 0.17, 0.199, 0.2}) {
            SCOPED_TRACE(f);
            const double desired = f == 0.0 ? 1.0 : CicCompensation(8, 1, 4, f);
            const MaskSegment* segment = SegmentAt(mask, f);
            ASSERT_NE(segment, nullptr);
            EXPECT_NEAR(LimitAt(*segment, segment->high, f), (desired + 0.01) * unit,
                        0.01 / 64 * unit);
            EXPECT_NEAR(LimitAt(*segment, segment->low, f), (desired - 0.01) * unit,
                        0.01 / 64 * unit);
        }
        EXPECT_EQ(mask.verdict, check.Verdict());
    }
}

TEST(ShapedMaskTest, LinearBandIsOneStraightSegment) {
    RemezSpec spec;
    spec.filterType = 0;
    spec.filterLength = 41;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.28, 0.5, 0.0, 10.0};
    spec.shapes[0] = "linear 0.5";
    spec.targets = {"0.05", "0.005"};
    const std::vector<double> taps = Designed(spec, EquirippleMethod::kClassic);
    const RequirementCheck check = CheckRequirements(spec, taps, 0);
    ASSERT_EQ(check.results.size(), 2u);
    const Worst pass =
        LargestDeviation(taps, 0.0, 0.2, [](double f) { return 1.0 - 0.5 * f / 0.2; });
    EXPECT_NEAR(check.results[0].achieved, pass.error, 1e-9 * pass.error);

    const PlotMask mask = RequirementMask(check);
    ASSERT_EQ(mask.segments.size(), 2u);
    const MaskSegment& taper = mask.segments[0];
    EXPECT_DOUBLE_EQ(taper.high.atLowerEdge, 1.05);
    EXPECT_DOUBLE_EQ(taper.high.atUpperEdge, 0.55);
    EXPECT_DOUBLE_EQ(taper.low.atLowerEdge, 0.95);
    EXPECT_DOUBLE_EQ(taper.low.atUpperEdge, 0.45);
}

// A shape with a zero far inside the band desires values beyond any axis; the
// mask still ends after its most pieces.
TEST(ShapedMaskTest, SteepShapeStopsAtTheMostPieces) {
    RemezSpec spec = CicCompensator("0.001", "");
    spec.shapes[0] = "cic 8 2 4";
    spec.bands[0].upperEdge = 0.4999;
    const RequirementCheck check = RequirementsOf(spec);
    ASSERT_EQ(check.results.size(), 1u);
    const PlotMask mask = RequirementMask(check);
    EXPECT_EQ(mask.segments.size(), 4096u);
    EXPECT_EQ(mask.segments.back().upperEdge, 0.4999);
}

// The shapes the check reads are those of the text; the differentiator keeps
// its relative slope.
TEST(ShapedRequirementTest, DesireCarriesTheBandsShape) {
    const RequirementCheck check = RequirementsOf(CicCompensator("0.01", "0.01"));
    ASSERT_EQ(check.results.size(), 2u);
    const BandDesire& pass = check.results[0].bands[0].desire;
    EXPECT_EQ(pass.shape, (BandShape{BandShapeKind::kCic, {8, 1, 4}}));
    EXPECT_DOUBLE_EQ(pass.Desired(0.2), CicCompensation(8, 1, 4, 0.2));
    EXPECT_TRUE(check.results[1].bands[0].desire.shape.IsFlat());

    const BandDesire slope =
        EquirippleBandDesire(2, {0.0, 0.45, 1.0, 1.0}, BandShape{BandShapeKind::kLinear, {2}});
    EXPECT_TRUE(slope.relativeSlope);
    EXPECT_TRUE(slope.shape.IsFlat());
    EXPECT_DOUBLE_EQ(slope.Desired(0.3), 0.3);
}

}  // namespace

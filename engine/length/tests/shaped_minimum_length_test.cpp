// The shortest filter with the least-squares method and with shaped bands: the
// length found meets the targets and the two lengths below it miss them, each
// measured here by a plain sum against the shape's closed form.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "length/equiripple_minimum_length.h"
#include "length/minimum_bitwidth.h"
#include "plain_response_check.h"
#include "spec/design_values.h"

namespace {

using std::numbers::pi;

// The pass band's desired response: 1 (flat), or the inverse droop of a CIC
// decimator with R = 8, M = 1, N = 4 at its output rate,
// |H(0) / H(f)| = |(R M) sin(pi f / R) / sin(pi M f)|^N.
double Flat(double /*f*/) {
    return 1.0;
}

double CicCompensation(double f) {
    constexpr double kRate = 8.0;
    constexpr double kStages = 4.0;
    if (f == 0.0) {
        return 1.0;
    }
    return std::pow(std::fabs(kRate * std::sin(pi * f / kRate) / std::sin(pi * f)), kStages);
}

struct ShortestRow {
    const char* name;
    DesignMethod method;
    const char* passShape;  // "" flat
    std::function<double(double)> passDesired;
};

void PrintTo(const ShortestRow& row, std::ostream* out) {
    *out << row.name;
}

// Lowpass 0-0.2 / 0.3-0.5, 0.1 dB in the pass band, 60 dB in the stop band.
RemezSpec Lowpass(const ShortestRow& row) {
    RemezSpec spec;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    spec.targets[0] = "0.1dB";
    spec.targets[1] = "60dB";
    spec.method = row.method;
    spec.shapes[0] = row.passShape;
    return spec;
}

// The largest of |A(f) - desired(f)| / target over both bands, on a grid of 128
// points per tap and the edges (four times as dense as the search's grid and
// holding it): above 1 where a target is missed.
double WorstRatio(const std::vector<double>& taps, const ShortestRow& row) {
    const double passTarget = std::pow(10.0, 0.1 / 20.0) - 1.0;
    constexpr double kStopTarget = 1e-3;
    int points = 64;
    while (points < 256 * static_cast<int>(taps.size())) {
        points *= 2;
    }
    double worst = 0.0;
    const auto consider = [&](double f) {
        const double a = PlainAmplitude(taps, true, f);
        if (f <= 0.2) {
            worst = std::max(worst, std::fabs(a - row.passDesired(f)) / passTarget);
        } else if (f >= 0.3) {
            worst = std::max(worst, std::fabs(a) / kStopTarget);
        }
    };
    for (int k = 0; k <= points / 2; ++k) {
        consider(static_cast<double>(k) / points);
    }
    for (const double edge : {0.2, 0.3}) {
        consider(edge);
    }
    return worst;
}

class ShapedShortestTest : public testing::TestWithParam<ShortestRow> {};

TEST_P(ShapedShortestTest, MeetsAtTheLengthFoundAndMissesOneAndTwoTapsShorter) {
    const ShortestRow& row = GetParam();
    const RemezSpec spec = Lowpass(row);
    std::string error;
    const std::optional<EquirippleLengthRequest> request = EquirippleLengthRequestOf(spec, error);
    ASSERT_TRUE(request) << error;
    const EquirippleLengthResult result = FindEquirippleMinimumLength(*request);
    ASSERT_EQ(result.error, "");
    ASSERT_TRUE(result.search.shortest);
    const int shortest = *result.search.shortest;
    for (const int length : {shortest, shortest - 1, shortest - 2}) {
        SCOPED_TRACE(std::to_string(length) + " taps");
        RemezSpec designed = spec;
        designed.filterLength = length;
        designed.bands = result.bands;  // the search's weights
        DesignRequest design;
        design.spec = designed;
        design.method = CandidateMethod(*request, length);
        const Result<DesignedValues> taps = DesignValues(design);
        ASSERT_TRUE(taps) << taps.Message();
        const double worst = WorstRatio(taps->values, row);
        if (length == shortest) {
            // A denser grid than the search's may find the ripple a hair higher.
            EXPECT_LE(worst, 1.0 + 1e-3);
        } else {
            EXPECT_GT(worst, 1.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lowpasses, ShapedShortestTest,
    testing::Values(ShortestRow{"equiripple_cic_compensator", DesignMethod::kEquiripple,
                                "cic 8 1 4", &CicCompensation},
                    ShortestRow{"least_squares_flat", DesignMethod::kLeastSquares, "", &Flat},
                    ShortestRow{"least_squares_cic_compensator", DesignMethod::kLeastSquares,
                                "cic 8 1 4", &CicCompensation}),
    [](const testing::TestParamInfo<ShortestRow>& info) { return info.param.name; });

// Fewest bits of a least-squares CIC compensator: its integer taps, scaled
// back, meet the shaped targets, and one bit fewer misses them.
TEST(ShapedFewestBits, LeastSquaresCicCompensatorMeetsAtTheBitWidthFoundAndMissesBelow) {
    const ShortestRow row{"", DesignMethod::kLeastSquares, "cic 8 1 4", &CicCompensation};
    RemezSpec spec = Lowpass(row);
    spec.filterLength = 45;
    spec.bands[1].weight = 5.7564;  // the pass band's target over the stop band's
    const MinimumBitWidthResult result = FindMinimumBitWidth(spec);
    ASSERT_EQ(result.error, "");
    ASSERT_TRUE(result.bitWidth);
    ASSERT_GT(*result.bitWidth, result.lowerBound);  // a bit width below was checked
    DesignRequest design;
    design.spec = spec;
    const Result<DesignedValues> floatTaps = DesignValues(design);
    ASSERT_TRUE(floatTaps) << floatTaps.Message();
    for (const int bitWidth : {*result.bitWidth, *result.bitWidth - 1}) {
        SCOPED_TRACE(std::to_string(bitWidth) + " bits");
        std::vector<double> scaledBack = QuantizedTaps(floatTaps->values, bitWidth);
        for (double& tap : scaledBack) {
            tap = std::ldexp(tap, -bitWidth);
        }
        const double worst = WorstRatio(scaledBack, row);
        if (bitWidth == *result.bitWidth) {
            EXPECT_LE(worst, 1.0 + 1e-3);
        } else {
            EXPECT_GT(worst, 1.0);
        }
    }
}

// Least squares needs more taps than the exchange for the same peak targets:
// the least-squares search is not the equiripple one under another name.
TEST(ShapedShortest, LeastSquaresNeedsMoreTapsThanTheExchange) {
    std::string error;
    ShortestRow row{"", DesignMethod::kEquiripple, "", &Flat};
    const EquirippleLengthResult equiripple =
        FindEquirippleMinimumLength(*EquirippleLengthRequestOf(Lowpass(row), error));
    row.method = DesignMethod::kLeastSquares;
    const EquirippleLengthResult leastSquares =
        FindEquirippleMinimumLength(*EquirippleLengthRequestOf(Lowpass(row), error));
    ASSERT_TRUE(equiripple.search.shortest && leastSquares.search.shortest);
    EXPECT_GT(*leastSquares.search.shortest, *equiripple.search.shortest);
    EXPECT_EQ(leastSquares.longest, kLongMaxLength);
}

}  // namespace

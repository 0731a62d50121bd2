// Targets, the shortest length and the fewest bits of half-band and Nyquist
// designs: each claim measured here by a plain sum of cosines against the
// bands the filter really has (a half-band highpass's pass band is its band 2,
// although the table is typed as a lowpass's).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "length/equiripple_minimum_length.h"
#include "length/minimum_bitwidth.h"
#include "length/requirement_check.h"
#include "length/requirement_mask.h"
#include "plain_response_check.h"
#include "spec/design_values.h"

namespace {

struct KindRow {
    const char* name;
    const char* kind;
    double passEdge;  // band 1 from 0
    double stopEdge;  // band 2 to 0.5
    bool highpass;    // band 1 desired 0 and band 2 desired 1 as designed
    const char* target1;
    const char* target2;
    int stride;  // spacing of the lengths the kind allows
};

void PrintTo(const KindRow& row, std::ostream* out) {
    *out << row.name;
}

RemezSpec KindSpec(const KindRow& row, int length) {
    RemezSpec spec;
    spec.filterLength = length;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, row.passEdge, 1.0, 1.0};
    spec.bands[1] = {row.stopEdge, 0.5, 0.0, 1.0};
    spec.kind = row.kind;
    spec.targets[0] = row.target1;
    spec.targets[1] = row.target2;
    return spec;
}

// The largest deviation per band of `taps` from the band's real desired value
// (band 1: 0 for a highpass, else 1; band 2 the other), on 128 points per tap
// and the edges: a finer grid than the engine's, summed here.
std::vector<double> PlainDeviations(const std::vector<double>& taps, const KindRow& row) {
    const double desired1 = row.highpass ? 0.0 : 1.0;
    std::vector<double> worst(2, 0.0);
    const auto consider = [&](double f) {
        const double a = PlainAmplitude(taps, true, f);
        if (f <= row.passEdge) {
            worst[0] = std::max(worst[0], std::fabs(a - desired1));
        }
        if (f >= row.stopEdge) {
            worst[1] = std::max(worst[1], std::fabs(a - (1.0 - desired1)));
        }
    };
    const int points = 256 * static_cast<int>(taps.size());
    for (int k = 0; k <= points / 2; ++k) {
        consider(static_cast<double>(k) / points);
    }
    consider(row.passEdge);
    consider(row.stopEdge);
    return worst;
}

// The deviations the targets allow, converted here: a dB target on a band of
// desired 0 an attenuation, on a band of desired 1 a ripple.
double Allowed(const char* target, double desired) {
    const std::string text = target;
    if (text.size() < 2 || text.substr(text.size() - 2) != "dB") {
        return std::stod(text);
    }
    const double db = std::stod(text.substr(0, text.size() - 2));
    return desired == 0.0 ? std::pow(10.0, -db / 20.0) : std::pow(10.0, db / 20.0) - 1.0;
}

// The largest deviation over target of the two bands, above 1 where one misses.
double WorstRatio(const std::vector<double>& taps, const KindRow& row) {
    const double desired1 = row.highpass ? 0.0 : 1.0;
    const std::vector<double> worst = PlainDeviations(taps, row);
    return std::max(worst[0] / Allowed(row.target1, desired1),
                    worst[1] / Allowed(row.target2, 1.0 - desired1));
}

std::vector<double> Designed(const RemezSpec& spec) {
    DesignRequest request;
    request.spec = spec;
    Result<DesignedValues> designed = DesignValues(request);
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? designed->values : std::vector<double>{};
}

const KindRow kHalfbandHighpass{
    "halfband_highpass", "halfband highpass", 0.2, 0.3, true, "40dB", "0.02", 4};

const KindRow kKindRows[] = {
    {"halfband_lowpass", "halfband", 0.2, 0.3, false, "0.001", "60dB", 4},
    kHalfbandHighpass,
    {"nyquist_4_0_2", "nyquist 4 0.2", 0.1, 0.15, false, "0.5dB", "45dB", 2},
};

// The shortest length the search finds is one the kind allows, meets the
// targets, and the allowed length a stride shorter misses them; every length
// the search designed is one the kind allows.
class KindShortestTest : public testing::TestWithParam<KindRow> {};

TEST_P(KindShortestTest, MeetsAtTheLengthFoundAndMissesAStrideShorter) {
    const KindRow& row = GetParam();
    const RemezSpec spec = KindSpec(row, 0);
    std::string error;
    const std::optional<EquirippleLengthRequest> request = EquirippleLengthRequestOf(spec, error);
    ASSERT_TRUE(request) << error;
    const EquirippleLengthResult result = FindEquirippleMinimumLength(*request);
    ASSERT_EQ(result.error, "");
    ASSERT_TRUE(result.search.shortest);
    const int shortest = *result.search.shortest;
    for (const auto& [length, trial] : result.search.trials) {
        EXPECT_EQ(length % row.stride, 3 % row.stride) << length << " taps were designed";
        EXPECT_TRUE(trial.designed) << length;
    }
    if (row.stride == 4) {
        // A half-band's weights are not the search's: its table stays as typed.
        EXPECT_EQ(result.bands[0].weight, 1.0);
        EXPECT_EQ(result.bands[1].weight, 1.0);
    }
    for (const int length : {shortest, shortest - row.stride}) {
        SCOPED_TRACE(std::to_string(length) + " taps");
        RemezSpec designed = spec;
        designed.filterLength = length;
        designed.bands = result.bands;
        const double worst = WorstRatio(Designed(designed), row);
        if (length == shortest) {
            EXPECT_LE(worst, 1.0 + 1e-3);
        } else {
            EXPECT_GT(worst, 1.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindShortestTest, testing::ValuesIn(kKindRows),
                         [](const testing::TestParamInfo<KindRow>& info) {
                             return info.param.name;
                         });

// A half-band highpass is typed as a lowpass table but judged on its real
// bands: band 1's "40dB" is an attenuation (desired 0), band 2's "0.02" a
// deviation from 1, and the verdict, the achieved values and the mask say so.
TEST(KindTargetTest, HalfbandHighpassIsJudgedOnItsRealBands) {
    const RemezSpec spec = KindSpec(kHalfbandHighpass, 23);
    const std::vector<double> taps = Designed(spec);
    ASSERT_EQ(taps.size(), 23U);
    const std::vector<double> plain = PlainDeviations(taps, kHalfbandHighpass);
    ASSERT_LT(plain[0], 0.01);  // the design meets both targets
    ASSERT_LT(plain[1], 0.02);

    const RequirementCheck check = CheckRequirements(spec, taps, 0);
    ASSERT_EQ(check.error, "");
    ASSERT_EQ(check.results.size(), 2U);
    EXPECT_TRUE(check.AllMet()) << check.Verdict();
    EXPECT_EQ(check.results[0].name, "Band 1");
    EXPECT_EQ(check.results[0].target.unit, TargetUnit::kAttenuationDb);
    EXPECT_NEAR(check.results[0].target.deviation, 0.01, 1e-15);
    for (size_t band = 0; band < 2; ++band) {
        // The check's grid is coarser than the plain sum's.
        EXPECT_NEAR(check.results[band].achieved, plain[band], 1e-4 * plain[band]) << band;
    }
    // Equal deviations in both bands: band 1's 0.01 (40 dB) is the closer
    // target, its margin an attenuation above 40 dB.
    const std::string verdict = check.Verdict();
    EXPECT_EQ(verdict.rfind("Meets all targets; smallest margin ", 0), 0U) << verdict;
    EXPECT_NE(verdict.find(" dB (band 1)"), std::string::npos) << verdict;
    EXPECT_NEAR(check.results[0].Margin(), -20.0 * std::log10(plain[0]) - 40.0, 1e-3);

    const PlotMask mask = RequirementMask(check);
    ASSERT_EQ(mask.segments.size(), 2U);
    EXPECT_LE(mask.segments[0].low.atLowerEdge, 0.0);  // band 1 around 0
    EXPECT_NEAR(mask.segments[0].high.atLowerEdge, 0.01, 1e-12);
    EXPECT_NEAR(mask.segments[1].low.atLowerEdge, 0.98, 1e-12);  // band 2 around 1
    EXPECT_NEAR(mask.segments[1].high.atLowerEdge, 1.02, 1e-12);

    // The same taps judged as a lowpass table would be miss band 1 by far.
    RemezSpec asLowpass = spec;
    asLowpass.kind = "";
    EXPECT_FALSE(CheckRequirements(asLowpass, taps, 0).AllMet());
}

// Fewest bits of a half-band highpass: the integer taps scaled back meet its
// real bands' targets, and one bit fewer misses them.
TEST(KindTargetTest, HalfbandHighpassFewestBitsMeetsAndOneFewerMisses) {
    const RemezSpec spec = KindSpec(kHalfbandHighpass, 23);
    const MinimumBitWidthResult result = FindMinimumBitWidth(spec);
    ASSERT_EQ(result.error, "");
    ASSERT_TRUE(result.bitWidth);
    ASSERT_GT(*result.bitWidth, result.lowerBound);
    const std::vector<double> floatTaps = Designed(spec);
    for (const int bitWidth : {*result.bitWidth, *result.bitWidth - 1}) {
        SCOPED_TRACE(std::to_string(bitWidth) + " bits");
        std::vector<double> scaledBack = QuantizedTaps(floatTaps, bitWidth);
        for (double& tap : scaledBack) {
            tap = std::ldexp(tap, -bitWidth);
        }
        const double worst = WorstRatio(scaledBack, kHalfbandHighpass);
        if (bitWidth == *result.bitWidth) {
            EXPECT_LE(worst, 1.0 + 1e-3);
        } else {
            EXPECT_GT(worst, 1.0);
        }
    }
}

}  // namespace

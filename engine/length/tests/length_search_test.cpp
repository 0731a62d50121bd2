// The verified search: on made-up trial functions (its logic, non-monotone cases)
// and on a table of real specifications, checked with a response computed here.

#include "length/length_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <numbers>
#include <sstream>
#include <vector>

#include "length/equiripple_minimum_length.h"
#include "length/kaiser_minimum_length.h"
#include "spec/target_deviation.h"
#include "report/design_log.h"
#include "remez/remez_designer.h"
#include "window/window_designer.h"

namespace {

LengthTrialFunction FakeTrials(std::function<bool(int)> meets) {
    return [meets](int length) {
        LengthTrial trial;
        trial.length = length;
        trial.designed = true;
        trial.converged = true;
        trial.worstRatio = meets(length) ? 0.5 : 2.0 + 1.0 / length;
        return trial;
    };
}

struct FakeRow {
    const char* name;
    std::vector<int> parities;
    int estimate;
    std::function<bool(int)> meets;
    std::optional<int> shortest;
};

class LengthSearchLogicTest : public testing::TestWithParam<FakeRow> {};

TEST_P(LengthSearchLogicTest, FindsTheVerifiedShortest) {
    const FakeRow& row = GetParam();
    const LengthSearchOutcome outcome =
        SearchShortestLength(row.estimate, {3, 512, row.parities}, FakeTrials(row.meets));
    EXPECT_EQ(outcome.shortest, row.shortest);
    if (row.shortest) {
        // The claim the result makes was checked by designs, not assumed.
        for (const int fewer : {1, 2}) {
            const int length = *row.shortest - fewer;
            const bool allowed = length >= 3 && std::count(row.parities.begin(), row.parities.end(),
                                                           length % 2) > 0;
            if (allowed) {
                ASSERT_TRUE(outcome.trials.count(length)) << length;
                EXPECT_FALSE(outcome.trials.at(length).Meets()) << length;
            }
        }
    }
    EXPECT_LT(outcome.DesignCount(), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthSearchLogicTest,
    testing::Values(
        FakeRow{"estimate_too_short", {0, 1}, 20, [](int n) { return n >= 57; }, 57},
        FakeRow{"estimate_too_long", {0, 1}, 300, [](int n) { return n >= 57; }, 57},
        FakeRow{"odd_only", {1}, 40, [](int n) { return n >= 56; }, 57},
        FakeRow{"even_wins", {0, 1}, 40,
                [](int n) { return n % 2 == 0 ? n >= 50 : n >= 55; }, 50},
        // Bisection lands on each parity's upper island; the check of one tap
        // fewer finds the shorter even length.
        FakeRow{"neighbour_of_other_parity_meets", {0, 1}, 47,
                [](int n) { return n % 2 == 1 ? n >= 45 : (n >= 50 || n == 44); }, 44},
        FakeRow{"shortest_allowed_length_meets", {1}, 40, [](int) { return true; }, 3},
        FakeRow{"nothing_up_to_512", {0, 1}, 100, [](int) { return false; }, std::nullopt},
        FakeRow{"only_the_longest", {0}, 10, [](int n) { return n == 512; }, 512}),
    [](const testing::TestParamInfo<FakeRow>& info) { return std::string(info.param.name); });

TEST(LengthSearchLogicTest, NothingMeetsReportsTheClosestDesign) {
    const LengthSearchOutcome outcome = SearchShortestLength(
        100, {3, 512, {1}}, FakeTrials([](int) { return false; }));
    EXPECT_FALSE(outcome.shortest);
    EXPECT_EQ(outcome.best, 511);  // the fake's ratio falls with the length
    EXPECT_FALSE(outcome.Best().Meets());
}

// --- Real specifications -------------------------------------------------------

// The amplitude response by a plain sum, here apart from the engine's transform.
double PlainAmplitude(const std::vector<double>& taps, bool symmetric, double f) {
    const double middle = (static_cast<double>(taps.size()) - 1.0) / 2.0;
    double sum = 0.0;
    for (size_t n = 0; n < taps.size(); ++n) {
        const double angle = 2.0 * std::numbers::pi * f * (static_cast<double>(n) - middle);
        sum += symmetric ? taps[n] * std::cos(angle) : -taps[n] * std::sin(angle);
    }
    return sum;
}

// Whether every target band stays within its target, on 16 points per tap or more
// and at the band edges.
bool MeetsOnFineGrid(const std::vector<double>& taps, bool symmetric,
                     const std::vector<TargetBand>& bands) {
    int points = 1;
    while (points < 32 * static_cast<int>(taps.size())) {
        points *= 2;
    }
    for (const TargetBand& band : bands) {
        std::vector<double> frequencies{band.lower, band.upper};
        for (int k = 0; k <= points / 2; ++k) {
            const double f = static_cast<double>(k) / points;
            if (f >= band.lower && f <= band.upper) {
                frequencies.push_back(f);
            }
        }
        for (const double f : frequencies) {
            if (band.desire.relativeSlope && f == 0.0) {
                continue;
            }
            const double a = PlainAmplitude(taps, symmetric, f);
            const double error = band.desire.relativeSlope ? std::abs(a - band.desire.value * f) / f
                                                           : std::abs(a - band.desire.value);
            if (!(error <= band.target * (1.0 + 1e-9))) {
                return false;
            }
        }
    }
    return true;
}

struct Band {
    double lower, upper, value;
    const char* target;  // nullptr: no target
};

struct SearchRow {
    const char* name;
    int type;  // RemezFilterType; 0: Kaiser window lowpass (bands[0].upper = cut-off ...)
    std::vector<Band> bands;
};

std::vector<double> DesignRemez(const EquirippleLengthRequest& request,
                                const EquirippleLengthResult& result, int length) {
    CRemezDesigner designer;
    designer.SetParameters(request.parameters.type, length, request.parameters.bandCount,
                           request.parameters.gridDensity);
    for (int slot = 0; slot < 10; ++slot) {
        const BandSpec& b = result.bands[static_cast<size_t>(slot)];
        designer.SetBand(slot + 1, b.lowerEdge, b.upperEdge, b.value, b.weight);
    }
    EXPECT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
    std::ostringstream text;
    DesignLog log(text);
    const double* taps = designer.Design(log, 0);
    return {taps, taps + length};
}

std::vector<double> DesignKaiser(const KaiserLengthRequest& request, int length) {
    CWindowDesigner designer;
    designer.SetParameters(request.filterType, length, 6, request.cutOffFrequency,
                           request.lowFrequency, request.highFrequency, 0, 0, 0,
                           request.attenuationDb);
    EXPECT_TRUE(designer.Validate(true));
    std::ostringstream text;
    DesignLog log(text);
    const double* taps = designer.Design(log, 0);
    return {taps, taps + length};
}

struct Checked {
    int estimate;
    std::optional<int> shortest;
    int designs;
};

class MinimumLengthTableTest : public testing::TestWithParam<SearchRow> {
protected:
    static void TearDownTestSuite() {
        std::cout << "estimate missed the verified minimum in " << missed_ << " of " << cases_
                  << " cases\n";
    }
    static void Record(const char* name, const Checked& checked) {
        ++cases_;
        missed_ += checked.shortest != checked.estimate ? 1 : 0;
        std::cout << name << ": estimate " << checked.estimate << ", verified minimum "
                  << checked.shortest.value_or(0) << ", " << checked.designs << " designs\n";
    }
    static inline int cases_ = 0;
    static inline int missed_ = 0;
};

TEST_P(MinimumLengthTableTest, FoundLengthMeetsAndOneShorterOfEachParityDoesNot) {
    const SearchRow& row = GetParam();
    std::vector<TargetBand> bands;
    std::function<std::vector<double>(int)> design;
    std::vector<int> parities;
    bool symmetric = row.type != 2 && row.type != 3;
    Checked checked{};
    EquirippleLengthRequest remez;
    EquirippleLengthResult remezResult;
    KaiserLengthRequest kaiser;
    KaiserLengthResult kaiserResult;
    if (row.type == 0) {
        kaiser.filterType = 1;
        kaiser.cutOffFrequency = row.bands[0].lower;
        kaiser.transitionWidth = row.bands[0].upper;
        kaiser.attenuationDb = row.bands[0].value;
        kaiserResult = FindKaiserMinimumLength(kaiser);
        ASSERT_EQ(kaiserResult.error, "");
        bands = kaiserResult.targetBands;
        parities = {1};
        design = [&](int n) { return DesignKaiser(kaiser, n); };
        checked = {kaiserResult.estimate, kaiserResult.search.shortest,
                   kaiserResult.search.DesignCount()};
    } else {
        remez.parameters = {row.type, 35, static_cast<int>(row.bands.size()), 16};
        for (size_t i = 0; i < row.bands.size(); ++i) {
            const Band& b = row.bands[i];
            remez.bands[i] = {b.lower, b.upper, b.value, 1.0};
            if (b.target != nullptr) {
                std::string error;
                remez.targets[i] = ParseTargetDeviation(b.target, b.value, error)->deviation;
            }
        }
        remezResult = FindEquirippleMinimumLength(remez);
        ASSERT_EQ(remezResult.error, "");
        bands = remezResult.targetBands;
        parities = AllowedParities(symmetric, bands);
        design = [&](int n) { return DesignRemez(remez, remezResult, n); };
        checked = {remezResult.estimate, remezResult.search.shortest,
                   remezResult.search.DesignCount()};
    }
    ASSERT_TRUE(checked.shortest) << "no length up to 512 met the targets";
    const int found = *checked.shortest;
    EXPECT_TRUE(MeetsOnFineGrid(design(found), symmetric, bands)) << found;
    for (const int fewer : {1, 2}) {
        const int length = found - fewer;
        if (length >= 3 && std::count(parities.begin(), parities.end(), length % 2) > 0) {
            EXPECT_FALSE(MeetsOnFineGrid(design(length), symmetric, bands)) << length;
        }
    }
    Record(row.name, checked);
}

INSTANTIATE_TEST_SUITE_P(
    Specifications, MinimumLengthTableTest,
    testing::Values(
        SearchRow{"worked_example_lowpass", 1, {{0.0, 0.2, 1.0, "0.1dB"}, {0.25, 0.5, 0.0, "60dB"}}},
        SearchRow{"highpass_odd_only", 1, {{0.0, 0.15, 0.0, "50dB"}, {0.2, 0.5, 1.0, "0.5dB"}}},
        SearchRow{"three_band_bandpass",
                  1,
                  {{0.0, 0.1, 0.0, "40dB"}, {0.15, 0.3, 1.0, "0.5dB"}, {0.35, 0.5, 0.0, "40dB"}}},
        SearchRow{"multiband_with_a_dont_care_band",
                  1,
                  {{0.0, 0.08, 1.0, "0.01"},
                   {0.12, 0.2, 0.0, "0.001"},
                   {0.24, 0.3, 1.0, "0.01"},
                   {0.34, 0.4, 0.0, nullptr},
                   {0.44, 0.5, 1.0, "0.05"}}},
        SearchRow{"hilbert_transformer", 3, {{0.05, 0.45, 1.0, "0.01"}}},
        SearchRow{"differentiator_relative_slope", 2, {{0.0, 0.4, 1.0, "0.005"}}},
        // Kaiser lowpass: cut-off 0.2, transition width 0.05, 60 dB.
        SearchRow{"kaiser_lowpass", 0, {{0.2, 0.05, 60.0, nullptr}}}),
    [](const testing::TestParamInfo<SearchRow>& info) { return std::string(info.param.name); });

TEST(MinimumLengthRefusalTest, RequestsThatCannotBeSearchedSaySo) {
    EquirippleLengthRequest hilbert;
    hilbert.parameters = {3, 35, 1, 16};
    hilbert.bands[0] = {0.0, 0.4, 1.0, 1.0};  // the response is 0 at frequency 0
    hilbert.targets[0] = 0.01;
    EXPECT_NE(FindEquirippleMinimumLength(hilbert).error.find("no length can meet"),
              std::string::npos);

    EquirippleLengthRequest untargeted;
    untargeted.parameters = {1, 35, 2, 16};
    untargeted.bands[0] = {0.0, 0.2, 1.0, 1.0};
    untargeted.bands[1] = {0.3, 0.5, 0.0, 1.0};
    EXPECT_EQ(FindEquirippleMinimumLength(untargeted).error, "no band has a target");

    untargeted.targets[4] = 0.01;
    EXPECT_NE(FindEquirippleMinimumLength(untargeted).error.find("band 5"), std::string::npos);

    KaiserLengthRequest kaiser{1, 0.02, 0.0, 0.0, 60.0, 0.05};  // passband vanishes
    EXPECT_EQ(FindKaiserMinimumLength(kaiser).error, "the transition width leaves a band empty");
}

TEST(MinimumLengthSearchTest, UnreachableTargetsStopAt512WithTheClosestDesign) {
    EquirippleLengthRequest request;
    request.parameters = {1, 35, 2, 16};
    request.bands[0] = {0.0, 0.2, 1.0, 1.0};
    request.bands[1] = {0.201, 0.5, 0.0, 1.0};
    request.targets[0] = 1e-4;
    request.targets[1] = 1e-7;
    const EquirippleLengthResult result = FindEquirippleMinimumLength(request);
    ASSERT_EQ(result.error, "");
    EXPECT_FALSE(result.search.shortest);
    EXPECT_FALSE(result.search.Best().Meets());
    EXPECT_EQ(result.search.Best().deviations.size(), 2u);
    EXPECT_TRUE(result.search.trials.count(511) && result.search.trials.count(512));
}

TEST(TargetWeightsTest, SmallestTargetWeighsOneOthersAsStoredInAFirFile) {
    std::array<std::optional<double>, 10> targets{};
    targets[0] = 0.005756;
    targets[1] = 0.001;
    targets[3] = 0.003;
    const std::array<double, 10> weights = TargetWeights(targets);
    EXPECT_DOUBLE_EQ(weights[0], 0.173732);  // 0.001 / 0.005756 to 6 digits
    EXPECT_DOUBLE_EQ(weights[1], 1.0);
    EXPECT_DOUBLE_EQ(weights[2], 0.0);  // no target: don't-care
    EXPECT_DOUBLE_EQ(weights[3], 0.333333);
}

}  // namespace

// The verified searches: on made-up trial functions (their logic, non-monotone
// cases, cancellation) and the equiripple search on a table of real
// specifications, checked with a response computed apart from the engine.

#include "length/length_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <stop_token>
#include <vector>

#include "length/equiripple_minimum_length.h"
#include "plain_response_check.h"
#include "spec/design_values.h"
#include "spec/target_deviation.h"

namespace {

// The predicate is copied into the returned function, so a caller may pass a temporary lambda. A
// miss gets the ratio 2 + 1 / length, which falls as the length grows: of several misses the
// longest is the closest, which gives the tests a known `best`.
LengthTrialFunction FakeTrials(const std::function<bool(int)>& meets) {
    return [meets](int length) {
        LengthTrial trial;
        trial.length = length;
        trial.designed = true;
        trial.converged = true;
        trial.worstRatio = meets(length) ? 0.5 : 2.0 + 1.0 / length;
        return trial;
    };
}

// One made-up landscape for the bracketing search: `meets` is asked about any length, while only
// lengths whose remainder by 2 is in `parities` may be designed. An empty `shortest` means that no
// allowed length meets.
struct FakeRow {
    const char* name;
    std::vector<int> parities;
    int estimate;
    std::function<bool(int)> meets;
    std::optional<int> shortest;
};

class LengthSearchLogicTest : public testing::TestWithParam<FakeRow> {};

// Runs the search on a row's landscape and then looks into the recorded trials: a correct answer
// alone is not enough, the search must also have designed the allowed lengths just below it.
TEST_P(LengthSearchLogicTest, FindsTheVerifiedShortest) {
    const FakeRow& row = GetParam();
    const LengthSearchOutcome outcome =
        SearchShortestLength(row.estimate, {3, 512, row.parities}, FakeTrials(row.meets));
    EXPECT_EQ(outcome.shortest, row.shortest);
    // One and two taps fewer cover the next shorter length of both parities. For 57 with both
    // parities these are 56 and 55; with odd lengths only, 56 is passed over and 55 remains.
    if (row.shortest) {
        // The claim the result makes was checked by designs, not assumed.
        for (const int fewer : {1, 2}) {
            const int length = *row.shortest - fewer;
            // The lower limit matters where the answer is 3 itself: 2 and 1 lie outside the range
            // searched, so there is no shorter design to ask for.
            const bool allowed =
                length >= 3 && std::count(row.parities.begin(), row.parities.end(), length % 2) > 0;
            if (allowed) {
                // This has to end the test on a failure, because at() below throws for a length
                // that was not designed.
                ASSERT_TRUE(outcome.trials.count(length)) << length;
                EXPECT_FALSE(outcome.trials.at(length).Meets()) << length;
            }
        }
    }
    // The range holds 510 lengths, so this limit fails a search that walks through them instead of
    // bracketing from the estimate.
    EXPECT_LT(outcome.DesignCount(), 30);
}

// The rows vary the side the estimate errs on, the parities and the ends of the range. In
// "odd_only" the predicate already holds at 56, but the first odd length from there is 57; in
// "only_the_longest" the search must climb from 10 to the last length without stepping past it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LengthSearchLogicTest,
    testing::Values(
        FakeRow{"estimate_too_short", {0, 1}, 20, [](int n) { return n >= 57; }, 57},
        FakeRow{"estimate_too_long", {0, 1}, 300, [](int n) { return n >= 57; }, 57},
        FakeRow{"odd_only", {1}, 40, [](int n) { return n >= 56; }, 57},
        FakeRow{"even_wins", {0, 1}, 40, [](int n) { return n % 2 == 0 ? n >= 50 : n >= 55; }, 50},
        // Bisection lands on each parity's upper island; the check of one tap
        // fewer finds the shorter even length.
        FakeRow{"neighbour_of_other_parity_meets",
                {0, 1},
                47,
                [](int n) { return n % 2 == 1 ? n >= 45 : (n >= 50 || n == 44); },
                44},
        FakeRow{"shortest_allowed_length_meets", {1}, 40, [](int) { return true; }, 3},
        FakeRow{"nothing_up_to_512", {0, 1}, 100, [](int) { return false; }, std::nullopt},
        FakeRow{"only_the_longest", {0}, 10, [](int n) { return n == 512; }, 512}),
    [](const testing::TestParamInfo<FakeRow>& info) { return std::string(info.param.name); });

TEST(LengthSearchLogicTest, NothingMeetsReportsTheClosestDesign) {
    const LengthSearchOutcome outcome =
        SearchShortestLength(100, {3, 512, {1}}, FakeTrials([](int) { return false; }));
    EXPECT_FALSE(outcome.shortest);
    // With odd lengths only, 511 is the last one in the range, and its ratio 2 + 1 / 511 is the
    // smallest a miss can get here.
    EXPECT_EQ(outcome.best, 511);  // the fake's ratio falls with the length
    EXPECT_FALSE(outcome.Best().Meets());
}

// Deviations that rise and fall with the length by any amount (window designs):
// meets at 45 only, then from 55 on.
bool IslandBelow(int n) {
    return n == 45 || n >= 55;
}

TEST(LengthSearchUpwardTest, FindsTheFirstMeetingLengthWhereBisectionStopsAbove) {
    const LengthRange oddOnly{3, 512, {1}};
    // Starts from 60, above both meeting regions, so the search comes down on the region from 55
    // and never sees the single length 45.
    const LengthSearchOutcome bisected = SearchShortestLength(60, oddOnly, FakeTrials(IslandBelow));
    EXPECT_EQ(bisected.shortest, 55);  // 53 and 51 miss, so it stops there

    // The second search takes a lower bound, not an estimate: it starts at 11 and stops at the
    // first length that meets, so it can't step over the one at 45.
    const LengthSearchOutcome upward =
        SearchEveryLengthUpward(11, oddOnly, FakeTrials(IslandBelow));
    EXPECT_EQ(upward.shortest, 45);
    // Every odd length from the lower bound was designed, and nothing else.
    std::vector<int> designed;
    // The vectors are compared in order, so this also needs `trials` to be iterated by ascending
    // length.
    for (const auto& [length, trial] : upward.trials) {
        designed.push_back(length);
    }
    std::vector<int> expected;
    for (int n = 11; n <= 45; n += 2) {
        expected.push_back(n);
    }
    EXPECT_EQ(designed, expected);
}

TEST(LengthSearchUpwardTest, BothParitiesAndNothingUpTo512) {
    // The lower bound 1 lies below the range and is raised to its first length, 3; the count of 38
    // designs, 40 - 3 + 1, shows it.
    const LengthSearchOutcome both =
        SearchEveryLengthUpward(1, {3, 512, {0, 1}}, FakeTrials([](int n) { return n == 40; }));
    EXPECT_EQ(both.shortest, 40);
    EXPECT_EQ(both.DesignCount(), 38);  // 3 to 40

    const LengthSearchOutcome none =
        SearchEveryLengthUpward(500, {3, 512, {0}}, FakeTrials([](int) { return false; }));
    EXPECT_FALSE(none.shortest);
    // Running out of lengths and being stopped both leave `shortest` empty; this flag tells them
    // apart.
    EXPECT_FALSE(none.cancelled);
    EXPECT_EQ(none.best, 512);         // the fake's ratio falls with the length
    EXPECT_EQ(none.DesignCount(), 7);  // 500, 502, ..., 512
}

// Searches up to 65536 taps bracket from the estimate as short ones do: a
// filter of about 16,000 taps from an estimate a few per cent off takes tens of
// designs, not thousands. The odd lengths meet from 16,001 on, the even ones
// from 16,010 on.
struct LongSearchRow {
    const char* name;
    int estimate;
};

class LongLengthSearchTest : public testing::TestWithParam<LongSearchRow> {};

// The even lengths start to meet 9 taps after the odd ones, so the answer is odd and a search that
// settled on the even parity would report 16010.
TEST_P(LongLengthSearchTest, TakesTensOfDesignsFromAGoodEstimate) {
    const LengthSearchOutcome outcome = SearchShortestLength(
        GetParam().estimate, {3, 65536, {0, 1}},
        FakeTrials([](int n) { return n % 2 == 1 ? n >= 16001 : n >= 16010; }));
    EXPECT_EQ(outcome.shortest, 16001);
    // 9 designs from the exact estimate, 33 from 3 % off, 41 from 10 % off.
    EXPECT_LE(outcome.DesignCount(), 45);
}

INSTANTIATE_TEST_SUITE_P(Estimates, LongLengthSearchTest,
                         testing::Values(LongSearchRow{"exact", 16001},
                                         LongSearchRow{"three_per_cent_short", 15520},
                                         LongSearchRow{"three_per_cent_long", 16480},
                                         LongSearchRow{"ten_per_cent_short", 14400}),
                         [](const testing::TestParamInfo<LongSearchRow>& info) {
                             return std::string(info.param.name);
                         });

// A stop requested during the fourth design: that design is the last one.
struct CancelRow {
    const char* name;
    // Wraps a search with its start and range fixed, so that the two searches, which begin from
    // different things, run through the same tests.
    std::function<LengthSearchOutcome(const LengthTrialFunction&, std::stop_token)> search;
};

class LengthSearchCancelTest : public testing::TestWithParam<CancelRow> {};

// The stop is requested from inside a trial, which makes the moment exact without a second thread.
// The searches start at 20 and 3 and nothing below 301 meets, so four designs can't reach an
// answer first.
TEST_P(LengthSearchCancelTest, StopsDesigningOnceAStopIsRequested) {
    std::stop_source source;
    int designs = 0;
    const LengthTrialFunction trial = [&](int length) {
        if (++designs == 4) {
            source.request_stop();
        }
        // The fourth design is still returned complete, therefore it counts among the outcome's
        // trials.
        return FakeTrials([](int n) { return n >= 301; })(length);
    };
    const LengthSearchOutcome outcome = GetParam().search(trial, source.get_token());
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.shortest);
    EXPECT_EQ(designs, 4);
    EXPECT_EQ(outcome.DesignCount(), 4);

    // A token stopped before the call must prevent even the first design; `best` then keeps 0,
    // which is no length at all.
    std::stop_source stopped;
    stopped.request_stop();
    const LengthSearchOutcome none = GetParam().search(trial, stopped.get_token());
    EXPECT_TRUE(none.cancelled);
    EXPECT_EQ(none.DesignCount(), 0);
    EXPECT_EQ(none.best, 0);
}

// A stop that cuts the third design short (the trial returns nothing): that
// design is not among the trials, and the search designs nothing more.
TEST_P(LengthSearchCancelTest, DropsTheDesignTheStopCutShort) {
    std::stop_source source;
    int designs = 0;
    // The return type is written out because the two returns, nullopt and a trial, have different
    // types and none could be deduced.
    const LengthTrialFunction trial = [&](int length) -> std::optional<LengthTrial> {
        if (++designs == 3) {
            source.request_stop();
            return std::nullopt;
        }
        return FakeTrials([](int n) { return n >= 301; })(length);
    };
    const LengthSearchOutcome outcome = GetParam().search(trial, source.get_token());
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.shortest);
    // Three calls but two recorded trials: the call that returned nothing leaves no entry.
    EXPECT_EQ(designs, 3);
    EXPECT_EQ(outcome.DesignCount(), 2);
    // `best` must name a design that was finished, since callers use it to look up the closest
    // trial.
    EXPECT_TRUE(outcome.trials.contains(outcome.best));
}

// From 3 with odd lengths only, the upward search designs 3, 5, 7 and 9 before the stop of the
// first test takes effect.
INSTANTIATE_TEST_SUITE_P(
    Searches, LengthSearchCancelTest,
    testing::Values(CancelRow{"bisection",
                              [](const LengthTrialFunction& trial, std::stop_token stop) {
                                  return SearchShortestLength(20, {3, 512, {0, 1}}, trial, stop);
                              }},
                    CancelRow{"every_length_upward",
                              [](const LengthTrialFunction& trial, std::stop_token stop) {
                                  return SearchEveryLengthUpward(3, {3, 512, {1}}, trial, stop);
                              }}),
    [](const testing::TestParamInfo<CancelRow>& info) { return std::string(info.param.name); });

// --- Real specifications -------------------------------------------------------

struct Band {
    // The edges are normalised frequencies up to 0.5, and `value` also decides how a dB target is
    // read: as an attenuation at 0, as a ripple at 1.
    double lower, upper, value;
    const char* target;  // nullptr: no target
};

struct SearchRow {
    const char* name;
    int type;  // RemezFilterType
    std::vector<Band> bands;
};

// Designs one length again through DesignValues, outside the search, so that the result can be
// judged without the search's own measurements. The bands come from `result`, not from `request`,
// because they hold the weights the search designed with.
std::vector<double> DesignRemez(const EquirippleLengthRequest& request,
                                const EquirippleLengthResult& result, int length) {
    RemezSpec spec;
    // The request counts filter types from 1, the specification from 0.
    spec.filterType = request.parameters.type - 1;
    spec.filterLength = length;
    spec.bandCount = request.parameters.bandCount;
    spec.gridDensity = request.parameters.gridDensity;
    spec.bands = result.bands;
    DesignRequest design;
    design.spec = spec;
    Result<DesignedValues> designed = DesignValues(design);
    // Message() is read only when the design failed; the caller then gets an empty vector and the
    // failure is already recorded.
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? std::move(designed->values) : std::vector<double>{};
}

struct Checked {
    int estimate;
    std::optional<int> shortest;
    int designs;
};

// The counters are static because each row runs in a fixture object of its own; they add up over
// the rows run in one process.
class MinimumLengthTableTest : public testing::TestWithParam<SearchRow> {
protected:
    // Runs once after the last row, when the counts are final.
    static void TearDownTestSuite() {
        std::cout << "estimate missed the verified minimum in " << missed_ << " of " << cases_
                  << " cases\n";
    }
    static void Record(const char* name, const Checked& checked) {
        ++cases_;
        // An optional is compared with a plain number here, so an empty one would count as a miss
        // of the estimate too.
        missed_ += checked.shortest != checked.estimate ? 1 : 0;
        std::cout << name << ": estimate " << checked.estimate << ", verified minimum "
                  << checked.shortest.value_or(0) << ", " << checked.designs << " designs\n";
    }
    static inline int cases_ = 0;
    static inline int missed_ = 0;
};

// Searches a row's shortest length, then designs that length and its shorter neighbours afresh and
// measures them on the separate fine grid. The search's answer is thus confirmed from both sides:
// it meets, and the lengths right below it don't.
TEST_P(MinimumLengthTableTest, FoundLengthMeetsAndOneShorterOfEachParityDoesNot) {
    const SearchRow& row = GetParam();
    // Types 2 and 3, the differentiator and the Hilbert transformer in the table, have
    // antisymmetric taps; the measurement needs to know which sum to take.
    const bool symmetric = row.type != 2 && row.type != 3;
    EquirippleLengthRequest request;
    request.parameters = {row.type, 35, static_cast<int>(row.bands.size()), 16};
    for (size_t i = 0; i < row.bands.size(); ++i) {
        const Band& b = row.bands[i];
        request.bands[i] = {b.lower, b.upper, b.value, 1.0};
        // A band without a target keeps an empty entry and is not held to anything. With a target,
        // "60dB" on a band of value 0 becomes the deviation 0.001.
        if (b.target != nullptr) {
            std::string error;
            request.targets[i] = ParseTargetDeviation(b.target, b.value, error)->deviation;
        }
    }
    const EquirippleLengthResult result = FindEquirippleMinimumLength(request);
    ASSERT_EQ(result.error, "");
    // Uses the engine's own rule for the parities that can work. In "highpass_odd_only" the band
    // of value 1 reaches 0.5, where an even symmetric response is 0, so the length one tap shorter
    // is not tested.
    const std::vector<int> parities = AllowedParities(symmetric, result.targetBands);
    const auto design = [&](int n) { return DesignRemez(request, result, n); };
    ASSERT_TRUE(result.search.shortest) << "no length up to 512 met the targets";
    const int found = *result.search.shortest;
    EXPECT_TRUE(MeetsOnFineGrid(design(found), symmetric, result.targetBands)) << found;
    for (const int fewer : {1, 2}) {
        const int length = found - fewer;
        if (length >= 3 && std::count(parities.begin(), parities.end(), length % 2) > 0) {
            EXPECT_FALSE(MeetsOnFineGrid(design(length), symmetric, result.targetBands)) << length;
        }
    }
    // Comes last, so a row that ended early at an ASSERT is not in the printed statistics.
    Record(row.name, {result.estimate, result.search.shortest, result.search.DesignCount()});
}

// The Hilbert transformer's band stops short of 0 and 0.5, where antisymmetric responses can be
// forced to 0. The differentiator may start at 0, because the value it wants there is 0 as well.
INSTANTIATE_TEST_SUITE_P(
    Specifications, MinimumLengthTableTest,
    testing::Values(
        SearchRow{
            "worked_example_lowpass", 1, {{0.0, 0.2, 1.0, "0.1dB"}, {0.25, 0.5, 0.0, "60dB"}}},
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
        SearchRow{"differentiator_relative_slope", 2, {{0.0, 0.4, 1.0, "0.005"}}}),
    [](const testing::TestParamInfo<SearchRow>& info) { return std::string(info.param.name); });

TEST(MinimumLengthRefusalTest, RequestsThatCannotBeSearchedSaySo) {
    EquirippleLengthRequest hilbert;
    hilbert.parameters = {3, 35, 1, 16};
    hilbert.bands[0] = {0.0, 0.4, 1.0, 1.0};  // the response is 0 at frequency 0
    // Within 0.01 of 1 can't be reached at frequency 0, where an antisymmetric response is 0 at
    // any length, so both parities drop out.
    hilbert.targets[0] = 0.01;
    EXPECT_NE(FindEquirippleMinimumLength(hilbert).error.find("no length can meet"),
              std::string::npos);

    EquirippleLengthRequest untargeted;
    untargeted.parameters = {1, 35, 2, 16};
    untargeted.bands[0] = {0.0, 0.2, 1.0, 1.0};
    untargeted.bands[1] = {0.3, 0.5, 0.0, 1.0};
    EXPECT_EQ(FindEquirippleMinimumLength(untargeted).error, "no band has a target");

    // Index 4 is band 5 in messages, while the request has two bands: a target on a band not in
    // use is an error, not something to ignore.
    untargeted.targets[4] = 0.01;
    EXPECT_NE(FindEquirippleMinimumLength(untargeted).error.find("band 5"), std::string::npos);
}

// The lowpass 0-0.2 / 0.201-0.5 held to 1e-4 and 1e-7: several thousand taps.
EquirippleLengthRequest NarrowLowpass(std::optional<EquirippleMethod> method) {
    EquirippleLengthRequest request;
    request.parameters = {1, 35, 2, 16};
    request.bands[0] = {0.0, 0.2, 1.0, 1.0};
    request.bands[1] = {0.201, 0.5, 0.0, 1.0};
    request.targets[0] = 1e-4;
    request.targets[1] = 1e-7;
    // Empty leaves the choice of designer to the length of each candidate.
    request.method = method;
    return request;
}

// The targets need several thousand taps and the classic designer's search ends at 512, so the
// outcome has to be a closest miss.
TEST(MinimumLengthSearchTest, UnreachableTargetsStopAt512WithTheClosestDesign) {
    const EquirippleLengthResult result =
        FindEquirippleMinimumLength(NarrowLowpass(EquirippleMethod::kClassic));
    ASSERT_EQ(result.error, "");
    EXPECT_FALSE(result.search.shortest);
    EXPECT_FALSE(result.search.Best().Meets());
    EXPECT_EQ(result.search.Best().deviations.size(), 2u);
    // Giving up is justified only after the longest length of each parity has missed, hence both
    // 511 and 512.
    EXPECT_TRUE(result.search.trials.count(511) && result.search.trials.count(512));

    // The message names the closest design and the band it misses most.
    const LengthTrial& closest = result.search.Best();
    // The bands are compared by deviation over target, not by deviation: 2e-6 in band 2 is 20
    // times its target, while 2e-4 in band 1 is only twice its own.
    const int worst = closest.deviations[1] / 1e-7 > closest.deviations[0] / 1e-4 ? 2 : 1;
    const std::string message = NoEquirippleLengthMessage(result);
    // Searching backwards from position 0 finds the text only at the very start, so this checks a
    // prefix; the figures after it depend on the design.
    EXPECT_EQ(message.rfind("No length up to 512 taps meets the targets: the closest, " +
                                std::to_string(result.search.best) + " taps, misses them by ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find(" dB in band " + std::to_string(worst) + " (deviation "),
              std::string::npos)
        << message;
}

// Which designer designs a candidate: the one named, or by the length, and
// how far each search goes.
TEST(MinimumLengthSearchTest, CandidatesGoToTheDesignerOfTheirLength) {
    const EquirippleLengthRequest automatic = NarrowLowpass(std::nullopt);
    // 512 and 513 are the two sides of the switch between the designers.
    EXPECT_EQ(CandidateMethod(automatic, 512), EquirippleMethod::kClassic);
    EXPECT_EQ(CandidateMethod(automatic, 513), EquirippleMethod::kLong);
    EXPECT_EQ(LongestSearchedLength(automatic), 65536);
    const EquirippleLengthRequest classic = NarrowLowpass(EquirippleMethod::kClassic);
    // A named method wins over the length, even at 4000, which the classic search would not try:
    // the range is kept by LongestSearchedLength.
    EXPECT_EQ(CandidateMethod(classic, 4000), EquirippleMethod::kClassic);
    EXPECT_EQ(LongestSearchedLength(classic), 512);
    const EquirippleLengthRequest longOnly = NarrowLowpass(EquirippleMethod::kLong);
    EXPECT_EQ(CandidateMethod(longOnly, 35), EquirippleMethod::kLong);
    EXPECT_EQ(LongestSearchedLength(longOnly), 65536);
}

// The estimate is clamped to the search's range: 512 for the classic designer,
// 65536 where the long one takes over.
TEST(MinimumLengthSearchTest, EstimateIsClampedToTheSearchedRange) {
    // Herrmann's formula for 1e-4 and 1e-7 over 0.001: D = 6.63605, f = 12.5495,
    // D / 0.001 - 0.001 f + 1 = 6637.04, rounded up.
    EXPECT_EQ(EquirippleLengthEstimate(NarrowLowpass(std::nullopt)), 6638);
    EXPECT_EQ(EquirippleLengthEstimate(NarrowLowpass(EquirippleMethod::kClassic)), 512);
    // A transition of 0.00001 and a stop deviation of 1e-300 put the formula at about 204.6 /
    // 0.00001, some 20 million taps, far beyond the range.
    EquirippleLengthRequest beyond = NarrowLowpass(EquirippleMethod::kLong);
    beyond.bands[1].lowerEdge = 0.20001;
    beyond.targets[1] = 1e-300;
    EXPECT_EQ(EquirippleLengthEstimate(beyond), 65536);
}

TEST(MinimumLengthSearchTest, TheAlternateDesignerIsRefused) {
    const EquirippleLengthResult result =
        FindEquirippleMinimumLength(NarrowLowpass(EquirippleMethod::kAlternate));
    EXPECT_EQ(result.error,
              "the shortest length is searched with the classic or the long designer, not the "
              "alternate one");
    // The refusal comes before the first design.
    EXPECT_TRUE(result.search.trials.empty());
}

// Up to 512 taps the search by length is the classic search, design for design.
TEST(MinimumLengthSearchTest, ByLengthBelow512IsTheClassicSearch) {
    EquirippleLengthRequest automatic = NarrowLowpass(std::nullopt);
    // The wider transition and milder stop target bring Herrmann's formula to 3.8975 / 0.05 - 0.58
    // + 1 = 78.4, about 79 taps, well inside the classic designer's range.
    automatic.bands[1].lowerEdge = 0.25;
    automatic.targets[1] = 1e-3;
    EquirippleLengthRequest classic = automatic;
    classic.method = EquirippleMethod::kClassic;
    const EquirippleLengthResult byLength = FindEquirippleMinimumLength(automatic);
    const EquirippleLengthResult named = FindEquirippleMinimumLength(classic);
    ASSERT_EQ(byLength.error, "");
    ASSERT_TRUE(named.search.shortest);
    EXPECT_LT(*named.search.shortest, 512);
    EXPECT_EQ(byLength.search.shortest, named.search.shortest);
    EXPECT_EQ(byLength.estimate, named.estimate);
    // Equal counts, together with each length of one search being found in the other, prove that
    // both designed the same set of lengths.
    ASSERT_EQ(byLength.search.DesignCount(), named.search.DesignCount());
    for (const auto& [length, trial] : named.search.trials) {
        ASSERT_TRUE(byLength.search.trials.contains(length)) << length;
        // The deviations are compared exactly, without a tolerance: the same designer must have
        // had the same input.
        EXPECT_EQ(byLength.search.trials.at(length).deviations, trial.deviations) << length;
    }
}

// The message names the range searched.
TEST(MinimumLengthSearchTest, NoLengthMessageNamesTheLongestSearched) {
    // The result is filled in by hand, as a search that really got to 65536 taps would take far
    // too long for a test of the text.
    EquirippleLengthResult result;
    result.longest = 65536;
    // The only target band has number 2, so the message must take the band's own number and not
    // its position in the list.
    result.targetBands = {{2, 0.201, 0.5, {0.0, false}, 1e-7}};
    LengthTrial closest;
    closest.length = 65536;
    closest.designed = true;
    closest.converged = true;
    closest.deviations = {2e-7};
    // Has to agree with the deviation and target given: 2e-7 / 1e-7 = 2, and 20 log10(2) = 6.02 dB
    // is the miss in the message.
    closest.worstRatio = 2.0;
    result.search.trials.emplace(65536, closest);
    result.search.best = 65536;
    EXPECT_EQ(NoEquirippleLengthMessage(result),
              "No length up to 65536 taps meets the targets: the closest, 65536 taps, misses "
              "them by 6.02 dB in band 2 (deviation 2.0000E-07 against 1.0000E-07).");
}

TEST(MinimumLengthSearchTest, RequestOfASpecificationReadsEachTargetForItsBand) {
    RemezSpec spec;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.25, 0.5, 0.0, 1.0};
    spec.targets[0] = "0.1dB";  // a ripple: the band's value is 1
    spec.targets[1] = "60dB";   // an attenuation: the band's value is 0
    std::string error;
    const std::optional<EquirippleLengthRequest> request = EquirippleLengthRequestOf(spec, error);
    ASSERT_TRUE(request) << error;
    // A ripple of 0.1 dB gives (r - 1) / (r + 1) with r = 10^(0.1 / 20) = 1.01158, which is
    // 0.0057564.
    EXPECT_NEAR(*request->targets[0], 5.7564e-3, 1e-7);
    EXPECT_DOUBLE_EQ(*request->targets[1], 1e-3);
    // A band without target text gets an empty target, not a deviation of 0.
    EXPECT_FALSE(request->targets[2]);
    spec.targets[1] = "loud";
    EXPECT_FALSE(EquirippleLengthRequestOf(spec, error));
    // The message quotes the text that could not be read, so that the user can find it.
    EXPECT_NE(error.find("loud"), std::string::npos);
}

// A weight is the smallest target divided by the band's own, so the tightest band gets 1 and
// looser ones less.
TEST(TargetWeightsTest, SmallestTargetWeighsOneOthersAsStoredInAFirFile) {
    std::array<std::optional<double>, 10> targets{};
    targets[0] = 0.005756;
    targets[1] = 0.001;
    targets[3] = 0.003;
    const std::array<double, 10> weights = TargetWeights(targets);
    EXPECT_DOUBLE_EQ(weights[0], 0.173732);  // 0.001 / 0.005756 to 6 digits
    EXPECT_DOUBLE_EQ(weights[1], 1.0);
    EXPECT_DOUBLE_EQ(weights[2], 0.0);  // no target: don't-care
    // 0.001 / 0.003 rounded to six digits; the comparison is tight enough that an unrounded third
    // would fail.
    EXPECT_DOUBLE_EQ(weights[3], 0.333333);
}

}  // namespace

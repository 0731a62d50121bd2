// The shortest window design: the length found meets the targets on a response
// computed apart from the engine, every shorter length misses, and what cannot be
// searched or met is said in words.

#include "length/window_minimum_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plain_response_check.h"
#include "spec/design_values.h"
#include "spec/spec_file_lines.h"

namespace {

// List indices of WindowSpec::filterType and WindowSpec::windowType.
enum FilterIndex { kLowpass, kHighpass, kBandpass, kBandstop };
enum WindowIndex {
    kRectangle,
    kTriangle,
    kHamming,
    kGeneralizedHamming,
    kHanning,
    kKaiser,
    kChebyshev
};

// A specification: f1 is the cut-off (lowpass, highpass) or the low frequency,
// f2 the high frequency.
WindowSpec Spec(int filterType, int windowType, double f1, double f2, WindowTargets targets,
                double alpha = 0.5) {
    WindowSpec spec;
    spec.filterType = filterType;
    spec.windowType = windowType;
    spec.cutOffFrequency = f1;
    spec.lowFrequency = f1;
    spec.highFrequency = f2;
    spec.hammingAlpha = alpha;
    spec.targets = std::move(targets);
    return spec;
}

std::vector<double> DesignTaps(WindowSpec spec, int length) {
    spec.filterLength = length;
    DesignRequest request;
    request.spec = spec;
    Result<DesignedValues> designed = DesignValues(request);
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? std::move(designed->values) : std::vector<double>{};
}

// Lengths the search designs: odd ones, and even ones for a bandpass only (the
// designer raises an even lowpass or highpass, and an even bandstop's response is
// 0 at 0.5, inside its pass band).
bool Searched(const WindowSpec& spec, int length) {
    return spec.filterType == kBandpass || length % 2 == 1;
}

struct FoundRow {
    const char* name;
    WindowSpec spec;
    int shortest;
};

class WindowMinimumLengthTest : public testing::TestWithParam<FoundRow> {};

TEST_P(WindowMinimumLengthTest, FirstMeetingLengthFromASafeLowerBound) {
    const FoundRow& row = GetParam();
    const WindowLengthResult result = FindWindowMinimumLength(row.spec);
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.search.shortest, row.shortest);
    EXPECT_EQ(result.spec.filterLength, row.shortest);
    EXPECT_TRUE(result.windowsThatMeet.empty());
    const std::vector<TargetBand>& bands = result.targetBands;
    EXPECT_TRUE(MeetsOnFineGrid(DesignTaps(result.spec, row.shortest), true, bands));

    // Every searched length below it, from the lower bound, was designed and misses;
    // the one just below misses on the plain sum as well.
    int below = 0;
    for (int length = result.lowerBound; length < row.shortest; ++length) {
        if (Searched(row.spec, length)) {
            ASSERT_TRUE(result.search.trials.count(length)) << length;
            EXPECT_FALSE(result.search.trials.at(length).Meets()) << length;
            below = length;
        }
    }
    if (below != 0) {
        EXPECT_FALSE(MeetsOnFineGrid(DesignTaps(result.spec, below), true, bands)) << below;
    }
    // The lengths the lower bound skips cannot meet.
    for (int length = 3; length < result.lowerBound; ++length) {
        if (Searched(row.spec, length)) {
            EXPECT_FALSE(MeetsOnFineGrid(DesignTaps(result.spec, length), true, bands)) << length;
        }
    }
}

// Lengths as found on this designer; each is checked above, not taken on trust.
INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowMinimumLengthTest,
    testing::Values(
        // Misses by 0.3 % at 77 and 81 taps and by 4 % at 79 and 83.
        FoundRow{"kaiser_lowpass", Spec(kLowpass, kKaiser, 0.25, 0, {"0.05", "60dB", ""}), 85},
        FoundRow{"kaiser_pass_stricter_than_stop",
                 Spec(kLowpass, kKaiser, 0.25, 0, {"0.05", "40dB", "0.01dB"}), 93},
        FoundRow{"kaiser_bandpass", Spec(kBandpass, kKaiser, 0.1, 0.3, {"0.05", "60dB", "0.1dB"}),
                 74},
        FoundRow{"rectangle", Spec(kLowpass, kRectangle, 0.25, 0, {"0.05", "20dB", ""}), 19},
        FoundRow{"rectangle_bandpass", Spec(kBandpass, kRectangle, 0.1, 0.3, {"0.1", "20dB", ""}),
                 25},
        FoundRow{"triangle", Spec(kLowpass, kTriangle, 0.25, 0, {"0.05", "20dB", ""}), 43},
        FoundRow{"hamming", Spec(kLowpass, kHamming, 0.25, 0, {"0.05", "40dB", ""}), 61},
        FoundRow{"hamming_highpass", Spec(kHighpass, kHamming, 0.2, 0, {"0.04", "50dB", "0.05dB"}),
                 85},
        FoundRow{"generalized_hamming",
                 Spec(kLowpass, kGeneralizedHamming, 0.25, 0, {"0.05", "30dB", ""}, 0.6), 49},
        FoundRow{"hanning", Spec(kLowpass, kHanning, 0.25, 0, {"0.05", "40dB", ""}), 61},
        FoundRow{"hanning_bandstop", Spec(kBandstop, kHanning, 0.1, 0.3, {"0.08", "40dB", ""}), 37},
        // The target's transition width is the window's: its main lobe is twice as
        // wide, so the length must bring the side lobes far below the target.
        FoundRow{"chebyshev", Spec(kLowpass, kChebyshev, 0.25, 0, {"0.05", "60dB", ""}), 223}),
    [](const testing::TestParamInfo<FoundRow>& info) { return std::string(info.param.name); });

LengthTrial KaiserTrial(const WindowLengthResult& result, int length) {
    const std::vector<double> taps = DesignTaps(result.spec, length);
    return MeasureTrial(taps, true, true, result.targetBands);
}

TEST(WindowMinimumLengthTest, KaiserDeviationRisesAndFallsWithTheLength) {
    const WindowLengthResult result =
        FindWindowMinimumLength(Spec(kLowpass, kKaiser, 0.25, 0, {"0.05", "60dB", ""}));
    ASSERT_EQ(result.search.shortest, 85);
    // Worst deviation over the target: about 1.003 at 77 and 81, 1.04 at 79 and
    // 83, 0.972 at 85 (the peaks of the finer grids come closer to the continuous
    // response's).
    const auto ratio = [&](int length) { return result.search.trials.at(length).worstRatio; };
    for (const int length : {77, 81}) {
        EXPECT_GT(ratio(length), 1.0) << length;
        EXPECT_LT(ratio(length), 1.005) << length;
    }
    for (const int length : {79, 83}) {
        EXPECT_NEAR(ratio(length), 1.04, 0.005) << length;
    }
    EXPECT_NEAR(ratio(85), 0.972, 0.001);
}

TEST(WindowMinimumLengthTest, FindsTheShortestKaiserLengthWhereBisectionStopsAbove) {
    const WindowLengthResult result =
        FindWindowMinimumLength(Spec(kLowpass, kKaiser, 0.1, 0, {"0.05", "60dB", ""}));
    ASSERT_EQ(result.search.shortest, 83);
    EXPECT_EQ(result.estimate, 74);
    // The same designs searched by bracketing and bisection from Kaiser's
    // estimate: 87 and 85 miss, so it settles on 89.
    const LengthSearchOutcome bisected = SearchShortestLength(
        *result.estimate, {3, 512, {1}}, [&](int n) { return KaiserTrial(result, n); });
    EXPECT_EQ(bisected.shortest, 89);
}

TEST(WindowMinimumLengthTest, TargetsSetTheParameterOfTheirWindowOnly) {
    const WindowSpec kaiser = Spec(kLowpass, kKaiser, 0.25, 0, {"0.05", "40dB", "0.01dB"});
    const double passRipple = std::pow(10.0, 0.01 / 20.0);
    const double passDeviation = (passRipple - 1.0) / (passRipple + 1.0);
    const WindowLengthResult kaiserResult = FindWindowMinimumLength(kaiser);
    // The stricter deviation, as a .wfir file keeps it (64.7969 dB).
    EXPECT_EQ(kaiserResult.spec.kaiserAttenuation,
              AsStoredInSpecFile(-20.0 * std::log10(passDeviation)));
    EXPECT_EQ(kaiserResult.spec.chebyshevTransition, kaiser.chebyshevTransition);

    WindowSpec chebyshev = Spec(kLowpass, kChebyshev, 0.25, 0, {"0.1", "40dB", ""});
    const WindowLengthResult chebyshevResult = FindWindowMinimumLength(chebyshev);
    EXPECT_EQ(chebyshevResult.spec.chebyshevTransition, 0.1);
    EXPECT_EQ(chebyshevResult.spec.kaiserAttenuation, chebyshev.kaiserAttenuation);

    const WindowLengthResult hamming =
        FindWindowMinimumLength(Spec(kLowpass, kHamming, 0.25, 0, {"0.1", "40dB", ""}));
    EXPECT_EQ(hamming.spec.kaiserAttenuation, chebyshev.kaiserAttenuation);
    EXPECT_EQ(hamming.spec.chebyshevTransition, chebyshev.chebyshevTransition);
    EXPECT_FALSE(hamming.estimate);  // Kaiser's formula is for the Kaiser window
}

std::stop_token StoppedAtOnce() {
    std::stop_source source;
    source.request_stop();
    return source.get_token();
}

// The message, around the closest design's length and miss (their last digits
// follow the fine grid's points; "misses them by ... dB" is rounded enough to be
// the same on any of the grids).
struct UnmetRow {
    const char* name;
    WindowSpec spec;
    std::vector<int> windowsThatMeet;
    std::string messageStart;  // up to the closest design's length
    std::string messageMiss;   // from " taps" to the deviation, which follows it
    std::string messageEnd;    // from the target on
};

class WindowLengthUnmetTest : public testing::TestWithParam<UnmetRow> {};

TEST_P(WindowLengthUnmetTest, SaysSoAndNamesTheWindowsThatMeet) {
    const UnmetRow& row = GetParam();
    const WindowLengthResult result = FindWindowMinimumLength(row.spec);
    ASSERT_EQ(result.error, "");
    EXPECT_FALSE(result.search.shortest);
    EXPECT_FALSE(result.search.cancelled);
    EXPECT_EQ(result.spec.filterLength, result.search.best);
    EXPECT_EQ(result.windowsThatMeet, row.windowsThatMeet);
    const std::string message = NoWindowLengthMessage(result);
    const std::string closest = std::to_string(result.search.best);
    EXPECT_EQ(message.substr(0, row.messageStart.size() + closest.size() + row.messageMiss.size()),
              row.messageStart + closest + row.messageMiss);
    EXPECT_TRUE(message.ends_with(row.messageEnd)) << message;
    EXPECT_GE(result.search.best, 501);
    // Each window named meets the targets at one of the two longest lengths, with
    // the parameter the targets set for it.
    for (const int window : result.windowsThatMeet) {
        WindowSpec other = row.spec;
        other.windowType = window;
        const WindowSpec designed = FindWindowMinimumLength(other, StoppedAtOnce()).spec;
        EXPECT_TRUE(MeetsOnFineGrid(DesignTaps(designed, 509), true, result.targetBands) ||
                    MeetsOnFineGrid(DesignTaps(designed, 511), true, result.targetBands))
            << window;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowsTooWeak, WindowLengthUnmetTest,
    testing::Values(
        UnmetRow{"hamming_at_80dB",
                 Spec(kLowpass, kHamming, 0.25, 0, {"0.05", "80dB", ""}),
                 {kGeneralizedHamming, kHanning, kKaiser, kChebyshev},
                 "No length up to 511 taps meets the targets with the Hamming window: the "
                 "closest, ",
                 " taps, misses them by 15.62 dB in the stop band 0.275 to 0.5 (deviation ",
                 " against 1.0000E-04). Windows that meet them at 509 or 511 taps: Generalized "
                 "Hamming, Hanning, Kaiser, Chebyshev."},
        UnmetRow{"rectangle_at_60dB",
                 Spec(kLowpass, kRectangle, 0.25, 0, {"0.05", "60dB", ""}),
                 {kHamming, kGeneralizedHamming, kHanning, kKaiser, kChebyshev},
                 "No length up to 511 taps meets the targets with the Rectangle window: the "
                 "closest, ",
                 " taps, misses them by 17.86 dB in the stop band 0.275 to 0.5 (deviation ",
                 " against 1.0000E-03). Windows that meet them at 509 or 511 taps: Hamming, "
                 "Generalized Hamming, Hanning, Kaiser, Chebyshev."},
        UnmetRow{"kaiser_with_too_narrow_a_transition",
                 Spec(kLowpass, kKaiser, 0.25, 0, {"0.005", "80dB", ""}),
                 {},
                 "No length up to 511 taps meets the targets with the Kaiser window: the "
                 "closest, ",
                 " taps, misses them by 57.24 dB in the pass band 0 to 0.2475 (deviation ",
                 " against 1.0000E-04). No other window meets them at 509 or 511 taps "
                 "either."}),
    [](const testing::TestParamInfo<UnmetRow>& info) { return std::string(info.param.name); });

struct RefusedRow {
    const char* name;
    WindowSpec spec;
    const char* error;
};

class WindowLengthRefusalTest : public testing::TestWithParam<RefusedRow> {};

TEST_P(WindowLengthRefusalTest, RefusesBeforeAnyDesign) {
    const WindowLengthResult result = FindWindowMinimumLength(GetParam().spec);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.search.DesignCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, WindowLengthRefusalTest,
    testing::Values(
        RefusedRow{"no_transition", Spec(kLowpass, kKaiser, 0.25, 0, {"", "60dB", ""}),
                   "a window design's targets need a transition width (target \"transition\")"},
        RefusedRow{"no_stop_target", Spec(kLowpass, kKaiser, 0.25, 0, {"0.05", "", "0.1dB"}),
                   "a window design's targets need a stop-band deviation (target \"stop\")"},
        RefusedRow{"transition_in_dB", Spec(kLowpass, kKaiser, 0.25, 0, {"1dB", "60dB", ""}),
                   "transition target \"1dB\" must be a width above 0 (\"0.05\")"},
        RefusedRow{"transition_of_half_the_band",
                   Spec(kLowpass, kHamming, 0.25, 0, {"0.5", "60dB", ""}),
                   "the transition width must be between 0 and 0.5"},
        RefusedRow{"pass_band_vanishes", Spec(kLowpass, kHamming, 0.02, 0, {"0.05", "60dB", ""}),
                   "the transition width leaves a band empty"},
        // The transition target becomes the Chebyshev window's own, which the
        // designer checks.
        RefusedRow{"chebyshev_transition_below_its_range",
                   Spec(kLowpass, kChebyshev, 0.25, 0, {"0.01", "60dB", ""}),
                   "Transition Width must be between 0.02...0.47"},
        RefusedRow{"band_edges_the_designer_refuses",
                   Spec(kBandpass, kHamming, 0.3, 0.1, {"0.05", "60dB", ""}),
                   "Low Frequency must be between 0...High Frequncy"}),
    [](const testing::TestParamInfo<RefusedRow>& info) { return std::string(info.param.name); });

TEST(WindowMinimumLengthTest, ACancelledSearchDesignsNothingMore) {
    const WindowLengthResult result = FindWindowMinimumLength(
        Spec(kLowpass, kHamming, 0.25, 0, {"0.05", "80dB", ""}), StoppedAtOnce());
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.search.cancelled);
    EXPECT_EQ(result.search.DesignCount(), 0);
    EXPECT_TRUE(result.windowsThatMeet.empty());
}

}  // namespace

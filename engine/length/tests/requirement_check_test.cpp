// A finished design against the targets of its specification, and the mask its
// plot draws, both against a response computed here by the direct sum.

#include "length/requirement_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "length/requirement_mask.h"
#include "length/tests/specification_design.h"
#include "plot/plot_data.h"
#include "plot/plot_mask.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

// A checked frequency range and what it asks of the amplitude response.
struct Range {
    double lower;
    double upper;
    double value;  // amplitude, or slope when relativeSlope
    bool relativeSlope = false;
};

struct CheckRow {
    const char* name;
    std::variant<RemezSpec, WindowSpec> spec;
    int bitWidth;
    std::vector<std::vector<Range>> ranges;  // per target, as the check must find them
    std::vector<bool> met;                   // per target
    std::string verdict;
    bool breachOnBins;  // whether some of the plot's bins break a limit
};

void PrintTo(const CheckRow& row, std::ostream* out) {
    *out << row.name;
}

RemezSpec Equiripple(int type, int length, const std::vector<BandSpec>& bands,
                     const std::vector<std::string>& targets) {
    RemezSpec spec;
    spec.filterType = type - 1;
    spec.filterLength = length;
    spec.bandCount = static_cast<int>(bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
        spec.bands[i] = bands[i];
        spec.targets[i] = i < targets.size() ? targets[i] : "";
    }
    return spec;
}

// The worked lowpass, 35 taps, bands 0 to 0.2 and 0.3 to 0.5, weights 1.
RemezSpec Lowpass35(const std::string& passTarget, const std::string& stopTarget) {
    return Equiripple(1, 35, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}},
                      {passTarget, stopTarget});
}

// A Kaiser lowpass, cut-off 0.25, 60 dB, checked outside transitions of 0.05.
WindowSpec KaiserLowpass(int length, const std::string& passTarget) {
    WindowSpec spec;
    spec.filterType = 0;
    spec.windowType = 5;
    spec.filterLength = length;
    spec.cutOffFrequency = 0.25;
    spec.kaiserAttenuation = 60.0;
    spec.targets = {"0.05", "60dB", passTarget};
    return spec;
}

// `spec` at the sampling rate `rateHz`: the same design, its frequencies in hertz.
template <class Spec>
Spec AtRate(Spec spec, double rateHz) {
    spec.sampleRate = rateHz;
    return spec;
}

// The amplitude response by the direct sum in long double, taps scaled back.
class DirectResponse {
public:
    DirectResponse(const std::vector<double>& taps, bool symmetric, int bitWidth)
        : symmetric_(symmetric) {
        for (const double tap : taps) {
            taps_.push_back(std::ldexp(static_cast<long double>(tap), -bitWidth));
        }
    }

    // A(f) of the check's convention (see RealisedResponse).
    double Amplitude(double f) const {
        const long double middle = (taps_.size() - 1) / 2.0L;
        long double sum = 0.0L;
        for (size_t n = 0; n < taps_.size(); ++n) {
            const long double angle = 2.0L * std::numbers::pi_v<long double> * f * (n - middle);
            sum += symmetric_ ? taps_[n] * std::cos(angle) : -taps_[n] * std::sin(angle);
        }
        return static_cast<double>(sum);
    }

    // |H(f)|, the magnitude the plot shows.
    double Magnitude(double f) const {
        long double re = 0.0L;
        long double im = 0.0L;
        for (size_t n = 0; n < taps_.size(); ++n) {
            const long double angle = -2.0L * std::numbers::pi_v<long double> * f * n;
            re += taps_[n] * std::cos(angle);
            im += taps_[n] * std::sin(angle);
        }
        return static_cast<double>(std::sqrt(re * re + im * im));
    }

    static double Error(const Range& range, double f, double a) {
        return range.relativeSlope ? std::abs(a - range.value * f) / f : std::abs(a - range.value);
    }

    // The frequencies the search checks, rising: k / P inside the range (P the
    // smallest power of two of at least 64 taps, so 32 points per tap) and both edges.
    std::vector<double> CheckedFrequencies(const Range& range) const {
        int points = 1;
        while (points < 64 * static_cast<int>(taps_.size())) {
            points *= 2;
        }
        std::vector<double> frequencies{range.lower};
        for (int k = 0; k <= points / 2; ++k) {
            const double f = static_cast<double>(k) / points;
            if (f > range.lower && f < range.upper) {
                frequencies.push_back(f);
            }
        }
        frequencies.push_back(range.upper);
        std::erase_if(frequencies, [&](double f) { return range.relativeSlope && f == 0.0; });
        return frequencies;
    }

private:
    std::vector<long double> taps_;
    bool symmetric_;
};

class RequirementCheckTest : public testing::TestWithParam<CheckRow> {};

TEST_P(RequirementCheckTest, MeasuresVerdictAndMaskAsTheDirectSumDoes) {
    const CheckRow& row = GetParam();
    const std::vector<double> taps = DesignTaps(row.spec, row.bitWidth);
    const bool symmetric = !std::holds_alternative<RemezSpec>(row.spec) ||
                           std::get<RemezSpec>(row.spec).filterType == 0;
    const RequirementCheck check = std::visit(
        [&](const auto& spec) { return CheckRequirements(spec, taps, row.bitWidth); }, row.spec);
    ASSERT_EQ(check.error, "");
    ASSERT_EQ(check.results.size(), row.ranges.size());
    const DirectResponse direct(taps, symmetric, row.bitWidth);

    for (size_t r = 0; r < row.ranges.size(); ++r) {
        const RequirementResult& result = check.results[r];
        SCOPED_TRACE(result.name);
        double largest = 0.0;
        ASSERT_EQ(result.bands.size(), row.ranges[r].size());
        for (size_t b = 0; b < row.ranges[r].size(); ++b) {
            const Range& range = row.ranges[r][b];
            EXPECT_DOUBLE_EQ(result.bands[b].lower, range.lower);
            EXPECT_DOUBLE_EQ(result.bands[b].upper, range.upper);
            for (const double f : direct.CheckedFrequencies(range)) {
                largest = std::max(largest, DirectResponse::Error(range, f, direct.Amplitude(f)));
            }
        }
        EXPECT_NEAR(result.achieved, largest, 1e-9 * largest);
        EXPECT_EQ(result.Met(), row.met[r]);
        EXPECT_EQ(largest <= result.target.deviation, row.met[r]);
        // The worst frequency is one where the direct sum finds that error.
        const Range* holding = nullptr;
        for (const Range& range : row.ranges[r]) {
            if (result.worstFrequency >= range.lower && result.worstFrequency <= range.upper) {
                holding = &range;
            }
        }
        ASSERT_NE(holding, nullptr) << result.worstFrequency;
        EXPECT_NEAR(DirectResponse::Error(*holding, result.worstFrequency,
                                          direct.Amplitude(result.worstFrequency)),
                    largest, 1e-9 * largest);
    }
    EXPECT_EQ(check.AllMet(), std::find(row.met.begin(), row.met.end(), false) == row.met.end());
    EXPECT_EQ(check.Verdict(), row.verdict);

    // The mask: each checked range with its limits, and the plot's bins (i / 2048)
    // that break them, from the magnitude by the direct sum; all in the plotted
    // taps' units (integer taps of b bits are 2^b times the scaled-back ones).
    const double unit = std::ldexp(1.0, row.bitWidth);
    const PlotMask mask = RequirementMask(check);
    EXPECT_EQ(mask.verdict, row.verdict);
    std::vector<std::pair<Range, double>> limits;  // range, deviation
    for (size_t r = 0; r < row.ranges.size(); ++r) {
        for (const Range& range : row.ranges[r]) {
            limits.emplace_back(range, check.results[r].target.deviation);
        }
    }
    ASSERT_EQ(mask.segments.size(), limits.size());
    for (size_t i = 0; i < limits.size(); ++i) {
        const auto& [range, deviation] = limits[i];
        const MaskSegment& segment = mask.segments[i];
        EXPECT_EQ(segment.lowerEdge, range.lower);
        EXPECT_EQ(segment.upperEdge, range.upper);
        for (const double f : {range.lower, range.upper}) {
            const double scale = (range.relativeSlope ? f : 1.0) * unit;
            EXPECT_DOUBLE_EQ(LimitAt(segment, segment.high, f),
                             (std::abs(range.value) + deviation) * scale);
            EXPECT_DOUBLE_EQ(LimitAt(segment, segment.low, f),
                             (std::abs(range.value) - deviation) * scale);
        }
    }
    constexpr int kBins = 1024;
    std::vector<double> re(kBins);
    std::vector<double> im(kBins, 0.0);
    std::vector<bool> expected(kBins, false);
    for (int i = 0; i < kBins; ++i) {
        const double f = i / 2048.0;
        re[i] = direct.Magnitude(f) * unit;  // the display needs only the magnitude
        for (const auto& [range, deviation] : limits) {
            // Limits of 0 or below break nothing (see BreachingBins).
            const double scale = (range.relativeSlope ? f : 1.0) * unit;
            const double high = (std::abs(range.value) + deviation) * scale;
            const double low = (std::abs(range.value) - deviation) * scale;
            if (f >= range.lower && f <= range.upper &&
                ((high > 0.0 && re[i] > high) || (low > 0.0 && re[i] < low))) {
                expected[i] = true;
            }
        }
    }
    EXPECT_EQ(std::find(expected.begin(), expected.end(), true) != expected.end(),
              row.breachOnBins);
    for (const bool decibels : {true, false}) {
        PlotData data;
        data.SetData(re.data(), im.data(), kBins);
        data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                                 .display2 = DisplayKind::kNone,
                                 .y1Scale = decibels ? AxisScale::kLogarithmic : AxisScale::kLinear,
                                 .xMax = kBins - 1});
        data.ComputeDisplay();
        EXPECT_EQ(BreachingBins(mask, data.Channel(1)), expected)
            << (decibels ? "decibels" : "linear");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RequirementCheckTest,
    testing::Values(
        CheckRow{"met",
                 Lowpass35("0.1dB", "40dB"),
                 0,
                 {{{0.0, 0.2, 1.0}}, {{0.3, 0.5, 0.0}}},
                 {true, true},
                 "Meets all targets; smallest margin 0.08823 dB (band 1)",
                 false},
        // The design reaches 63.25 dB, its peak next to the band edge.
        CheckRow{"missed_by_a_little",
                 Lowpass35("0.1dB", "63.3dB"),
                 0,
                 {{{0.0, 0.2, 1.0}}, {{0.3, 0.5, 0.0}}},
                 {true, false},
                 "Band 2 misses 63.3 dB by 0.0462 dB at f = 0.3059",
                 true},
        // The plot's bins reach only 63.27 dB: that peak lies between them, and
        // the check still sees it.
        CheckRow{"missed_in_a_narrow_stretch_between_the_plots_bins",
                 Lowpass35("0.1dB", "63.26dB"),
                 0,
                 {{{0.0, 0.2, 1.0}}, {{0.3, 0.5, 0.0}}},
                 {true, false},
                 "Band 2 misses 63.26 dB by 0.006204 dB at f = 0.3059",
                 false},
        // 8-bit taps, measured as the filter they stand for.
        CheckRow{"integer_taps_scaled_back",
                 Lowpass35("", "41.4dB"),
                 8,
                 {{{0.3, 0.5, 0.0}}},
                 {false},
                 "Band 2 misses 41.4 dB by 0.01528 dB at f = 0.4595",
                 true},
        CheckRow{
            "dont_care_band_between_two_targets",
            Equiripple(1, 41, {{0.0, 0.1, 0.0, 1.0}, {0.15, 0.3, 1.0, 1.0}, {0.35, 0.5, 0.0, 1.0}},
                       {"38dB", "", "0.0116"}),
            0,
            {{{0.0, 0.1, 0.0}}, {{0.35, 0.5, 0.0}}},
            {true, false},
            "Band 3 misses 0.0116 by 9.593e-05 at f = 0.3582",
            true},
        CheckRow{"differentiator_relative_slope",
                 Equiripple(2, 32, {{0.0, 0.45, 1.0, 1.0}}, {"0.0001"}),
                 0,
                 {{{0.0, 0.45, 1.0, true}}},
                 {true},
                 "Meets all targets; smallest margin 6.66e-05 (band 1)",
                 false},
        // Without a pass target the pass band is held to the stop deviation; it
        // comes as close to it as the stop band does, which is named first.
        CheckRow{"window_met",
                 KaiserLowpass(85, ""),
                 0,
                 {{{0.275, 0.5, 0.0}}, {{0.0, 0.225, 1.0}}},
                 {true, true},
                 "Meets all targets; smallest margin 0.2491 dB (stop band)",
                 false},
        CheckRow{"window_missed",
                 KaiserLowpass(83, "0.02dB"),
                 0,
                 {{{0.275, 0.5, 0.0}}, {{0.0, 0.225, 1.0}}},
                 {false, true},
                 "Stop band misses 60 dB by 0.3432 dB at f = 0.2753",
                 true},
        // With a rate the design is the same and the miss is named in hertz.
        CheckRow{"missed_at_48_kHz",
                 AtRate(Lowpass35("0.1dB", "63.3dB"), 48000.0),
                 0,
                 {{{0.0, 0.2, 1.0}}, {{0.3, 0.5, 0.0}}},
                 {true, false},
                 "Band 2 misses 63.3 dB by 0.0462 dB at f = 14.68 kHz",
                 true},
        CheckRow{"window_missed_at_44100_hz",
                 AtRate(KaiserLowpass(83, "0.02dB"), 44100.0),
                 0,
                 {{{0.275, 0.5, 0.0}}, {{0.0, 0.225, 1.0}}},
                 {false, true},
                 "Stop band misses 60 dB by 0.3432 dB at f = 12.14 kHz",
                 true},
        CheckRow{"met_at_a_rate_as_without",
                 AtRate(Lowpass35("0.1dB", "40dB"), 48000.0),
                 0,
                 {{{0.0, 0.2, 1.0}}, {{0.3, 0.5, 0.0}}},
                 {true, true},
                 "Meets all targets; smallest margin 0.08823 dB (band 1)",
                 false}),
    [](const testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// What makes targets uncheckable, before anything is designed.
TEST(RequirementCheckTest, RefusesTargetsItCannotCheck) {
    struct Refusal {
        std::variant<RemezSpec, WindowSpec> spec;
        std::string error;
    };
    RemezSpec unused = Lowpass35("0.1dB", "");
    unused.targets[2] = "0.01";
    WindowSpec noTransition = KaiserLowpass(85, "");
    noTransition.targets.transition = "";
    WindowSpec tooWide = KaiserLowpass(85, "");
    tooWide.targets.transition = "0.6";  // wider than the pass band
    for (const Refusal& refusal :
         {Refusal{unused, "band 3 has a target but only 2 bands are in use"},
          Refusal{Lowpass35("1 dB", ""),
                  "target \"1 dB\" is not a number, a ripple (\"0.1dB\") or an attenuation "
                  "(\"60dB\")"},
          Refusal{noTransition,
                  "a window design's targets need a transition width (target \"transition\")"},
          Refusal{tooWide, "the transition width 0.6 leaves a band empty"}}) {
        const RequirementCheck check =
            std::visit([](const auto& spec) { return RequirementsOf(spec); }, refusal.spec);
        EXPECT_EQ(check.error, refusal.error);
        EXPECT_TRUE(check.results.empty());
    }
    // A transition width alone asks nothing of the response.
    WindowSpec transitionOnly = KaiserLowpass(85, "");
    transitionOnly.targets.stop = "";
    const RequirementCheck none = RequirementsOf(transitionOnly);
    EXPECT_EQ(none.error, "");
    EXPECT_TRUE(none.results.empty());
    EXPECT_EQ(none.Verdict(), "");
}

TEST(RequirementCheckTest, ResponseThatIsNotFiniteMisses) {
    std::vector<double> taps(35, 0.0);
    taps[17] = NAN;
    const RequirementCheck check = CheckRequirements(Lowpass35("0.1dB", "40dB"), taps, 0);
    ASSERT_EQ(check.results.size(), 2u);
    EXPECT_FALSE(check.results[0].Met());
    EXPECT_EQ(check.Verdict(), "Band 1 misses 0.1 dB: the response is not finite");
}

// The achieved figure in the target's unit, and the margin's sign.
TEST(RequirementCheckTest, StatesAchievedInTheTargetsUnit) {
    RequirementResult result;
    result.target = {0.001, "60dB", TargetUnit::kAttenuationDb};
    result.achieved = 0.0005;
    EXPECT_EQ(result.AchievedText(), "66.02 dB");
    EXPECT_NEAR(result.Margin(), 6.0206, 1e-4);
    result.target = {0.0057564, "0.1dB", TargetUnit::kRippleDb};
    result.achieved = 0.0115;  // a ripple of 0.1998 dB
    EXPECT_EQ(result.AchievedText(), "0.1998 dB");
    EXPECT_LT(result.Margin(), 0.0);
    result.target = {0.01, "0.01", TargetUnit::kLinear};
    EXPECT_EQ(result.AchievedText(), "0.0115");
    EXPECT_NEAR(result.Margin(), -0.0015, 1e-15);
}

}  // namespace

// The fewest bits against designs made at each bit width by the designers
// themselves: the answer meets, every bit width below it misses.

#include "length/minimum_bitwidth.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <sstream>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "length/requirement_check.h"
#include "length/tests/specification_design.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

bool MeetsAt(const AnySpec& spec, int bitWidth) {
    const std::vector<double> taps = DesignTaps(spec, bitWidth);
    return std::visit([&](const auto& s) { return CheckRequirements(s, taps, bitWidth).AllMet(); },
                      spec);
}

MinimumBitWidthResult Find(const AnySpec& spec, std::stop_token stop = {}) {
    return std::visit([&](const auto& s) { return FindMinimumBitWidth(s, stop); }, spec);
}

// The lowpass of the worked example (bands 0 to 0.2 and 0.25 to 0.5, grid 16)
// with the weights its targets give.
RemezSpec Lowpass(int length, const std::string& passTarget, const std::string& stopTarget) {
    RemezSpec spec;
    spec.filterType = 0;
    spec.filterLength = length;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 0.17372};
    spec.bands[1] = {0.25, 0.5, 0.0, 1.0};
    spec.targets[0] = passTarget;
    spec.targets[1] = stopTarget;
    return spec;
}

RemezSpec Hilbert(int length, const std::string& target) {
    RemezSpec spec;
    spec.filterType = 2;
    spec.filterLength = length;
    spec.bandCount = 1;
    spec.bands[0] = {0.05, 0.45, 1.0, 1.0};
    spec.targets[0] = target;
    return spec;
}

WindowSpec KaiserLowpass(int length, const std::string& stopTarget) {
    WindowSpec spec;
    spec.filterType = 0;
    spec.windowType = 5;
    spec.filterLength = length;
    spec.cutOffFrequency = 0.25;
    spec.kaiserAttenuation = 60.0;
    spec.targets = {"0.05", stopTarget, ""};
    return spec;
}

struct FewestBitsRow {
    const char* name;
    AnySpec spec;
    std::optional<int> fewest;
    bool missesOneAbove;  // truncation lands unluckily at fewest + 1
};

void PrintTo(const FewestBitsRow& row, std::ostream* out) {
    *out << row.name;
}

class FewestBitsTest : public testing::TestWithParam<FewestBitsRow> {};

TEST_P(FewestBitsTest, AnswerMeetsAndEveryFewerBitWidthMisses) {
    const FewestBitsRow& row = GetParam();
    const MinimumBitWidthResult result = Find(row.spec);
    ASSERT_EQ(result.error, "");
    EXPECT_FALSE(result.cancelled);
    ASSERT_EQ(result.bitWidth, row.fewest);
    const int missesBelow = row.fewest.value_or(33);
    for (int bitWidth = 1; bitWidth < missesBelow; ++bitWidth) {
        EXPECT_FALSE(MeetsAt(row.spec, bitWidth)) << "bit width " << bitWidth;
    }
    EXPECT_LE(result.lowerBound, missesBelow);
    if (row.fewest) {
        EXPECT_TRUE(MeetsAt(row.spec, *row.fewest));
        EXPECT_EQ(MeetsAt(row.spec, *row.fewest + 1), !row.missesOneAbove);
    }
}

// The search quantizes one float design; the designer quantizes its own at each
// bit width. Both must give the same integers.
TEST_P(FewestBitsTest, QuantizedFloatTapsAreTheDesignersTaps) {
    const AnySpec& spec = GetParam().spec;
    const std::vector<double> floatTaps = DesignTaps(spec, 0);
    for (int bitWidth = 0; bitWidth <= 32; ++bitWidth) {
        EXPECT_EQ(QuantizedTaps(floatTaps, bitWidth), DesignTaps(spec, bitWidth))
            << "bit width " << bitWidth;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, FewestBitsTest,
    testing::Values(
        FewestBitsRow{"worked lowpass at its shortest length", Lowpass(58, "0.1dB", "60dB"), 16,
                      false},
        // Found by scanning lengths with targets 0.1 % above the float design's
        // deviations: 19 bits meet, 20 and 21 miss, 22 meet again.
        FewestBitsRow{"truncation at one more bit misses", Lowpass(56, "0.00629029", "0.00111427"),
                      19, true},
        // At 1 bit every tap truncates to 0, a filter that meets a stop band
        // alone; at 2 bits the first nonzero taps break it.
        FewestBitsRow{"the zero filter meets a stop band target", Lowpass(58, "", "60dB"), 1, true},
        FewestBitsRow{"Hilbert transformer, odd antisymmetric", Hilbert(31, "0.01"), 9, false},
        FewestBitsRow{"Kaiser window lowpass", KaiserLowpass(85, "60dB"), 16, false},
        FewestBitsRow{"float design misses: no bit width meets", Lowpass(40, "0.1dB", "60dB"),
                      std::nullopt, false}),
    [](const testing::TestParamInfo<FewestBitsRow>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The bound is safe: the zero filter misses, so no bit width at which every tap
// truncates to 0 meets; and it is that bit width and no more.
TEST(MinimumBitWidthLowerBound, IsTheFirstBitWidthWithANonzeroTap) {
    const RemezSpec spec = Lowpass(58, "0.1dB", "60dB");
    const std::vector<double> floatTaps = DesignTaps(spec, 0);
    const int bound = MinimumBitWidthLowerBound(spec, floatTaps);
    ASSERT_GT(bound, 1);
    EXPECT_EQ(QuantizedTaps(floatTaps, bound - 1), std::vector<double>(floatTaps.size(), 0.0));
    EXPECT_NE(QuantizedTaps(floatTaps, bound), std::vector<double>(floatTaps.size(), 0.0));
}

TEST(FindMinimumBitWidth, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    const MinimumBitWidthResult result =
        FindMinimumBitWidth(Lowpass(58, "0.1dB", "60dB"), stop.get_token());
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.bitWidth, std::nullopt);
}

TEST(FindMinimumBitWidth, RefusesWhatCannotBeSearched) {
    EXPECT_EQ(FindMinimumBitWidth(Lowpass(58, "", "")).error, "no target is set");
    // A transition width alone asks nothing of the response.
    EXPECT_EQ(FindMinimumBitWidth(KaiserLowpass(85, "")).error, "no target is set");
    RemezSpec refused = Lowpass(58, "0.1dB", "60dB");
    refused.bands[1].lowerEdge = 0.1;  // overlaps band 1
    EXPECT_NE(FindMinimumBitWidth(refused).error, "");
}

}  // namespace

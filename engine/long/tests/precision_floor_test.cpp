#include "long/precision_floor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "remez/fir_designer.h"

namespace {

struct SearchCase {
    const char* name;
    int length;
    int limit;  // the longest usable length; 0: none
    int designs;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class ShorterLengthSearch : public testing::TestWithParam<SearchCase> {};

// Where the usable lengths are those up to a limit, the search finds the
// limit's length of the same parity in a few designs, and tries only lengths
// of that parity below the full one.
TEST_P(ShorterLengthSearch, FindsTheLongestUsableLength) {
    const SearchCase& c = GetParam();
    const LengthSearch search = LongestUsableShorterLength(c.length, [&](int m) {
        EXPECT_EQ(m % 2, c.length % 2);
        EXPECT_LT(m, c.length);
        EXPECT_GE(m, 3);
        return m <= c.limit ? LengthVerdict::kUsable : LengthVerdict::kUnusable;
    });
    EXPECT_FALSE(search.stopped);
    int expected = c.limit % 2 == c.length % 2 ? c.limit : c.limit - 1;
    if (expected < (c.length % 2 == 1 ? 3 : 4)) {
        expected = 0;
    }
    EXPECT_EQ(search.length, expected);
    EXPECT_EQ(search.designs, c.designs);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ShorterLengthSearch,
    testing::Values(SearchCase{"even1000", 1000, 168, 9}, SearchCase{"even65536", 65536, 168, 15},
                    SearchCase{"odd1001", 1001, 169, 9},
                    SearchCase{"odd_limit_even_length", 1000, 169, 9},
                    SearchCase{"just_below", 170, 168, 7}, SearchCase{"none_usable", 101, 0, 5},
                    SearchCase{"shortest", 5, 3, 1}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// A stop ends the search at once, with no length.
TEST(ShorterLengthSearchStop, EndsAtTheStop) {
    int calls = 0;
    const LengthSearch search = LongestUsableShorterLength(1000, [&](int m) {
        ++calls;
        if (calls == 5) {
            return LengthVerdict::kStopped;
        }
        return m <= 168 ? LengthVerdict::kUsable : LengthVerdict::kUnusable;
    });
    EXPECT_TRUE(search.stopped);
    EXPECT_EQ(calls, 5);
}

// Giving up ends the search at once, with no length and no stop.
TEST(ShorterLengthSearchStop, EndsWhenGivenUp) {
    int calls = 0;
    const LengthSearch search = LongestUsableShorterLength(65536, [&](int m) {
        ++calls;
        return m <= 32768 ? LengthVerdict::kGiveUp : LengthVerdict::kUnusable;
    });
    EXPECT_FALSE(search.stopped);
    EXPECT_EQ(search.length, 0);
    EXPECT_EQ(calls, 1);
}

// The estimate of the full length's optimum from a shorter one's.
TEST(PrecisionFloorEstimate, TellsPrecisionFromOtherFailures) {
    const RemezParameters lowpass{kBandpass, 1000, 2, 16};
    const BandSpec bands[] = {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}};
    const LongProblem problem = MakeLongProblem(lowpass, bands, {});
    EXPECT_NEAR(PrecisionFloor(problem), 1e3 * 2.220446e-16, 1e-18);
    EXPECT_TRUE(MayBeBelowFloor(problem, 124, 3.15e-10));
    const RemezParameters narrow{kBandpass, 65536, 2, 16};
    const BandSpec narrowBands[] = {{0.0, 0.2, 1.0, 1.0}, {0.20007, 0.5, 0.0, 1.0}};
    EXPECT_FALSE(MayBeBelowFloor(MakeLongProblem(narrow, narrowBands, {}), 32768, 5.3e-3));
    EXPECT_TRUE(BelowFloor(std::nan(""), 1e-13));
    EXPECT_TRUE(BelowFloor(0.0, 1e-13));
    EXPECT_TRUE(BelowFloor(1e-209, 1e-13));
    EXPECT_FALSE(BelowFloor(2.4e-13, 2.2e-13));
}

}  // namespace

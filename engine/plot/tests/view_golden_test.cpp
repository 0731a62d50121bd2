// The zeros and the group delay of designed filters against numpy and scipy:
// the golden files hold the taps (as tapforge-cli exports them), numpy.roots of
// them and scipy.signal.group_delay, made by tools/make_view_goldens.py.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "analysis/group_delay.h"
#include "analysis/polynomial_roots.h"
#include "analysis/tests/zero_checks.h"
#include "plot/viewed_design.h"

namespace {

struct ViewGolden {
    std::vector<double> taps;
    std::vector<std::complex<double>> zeros;
    std::vector<std::pair<int, double>> delays;  // bin, samples
};

ViewGolden ReadGolden(const std::string& name) {
    std::ifstream in(std::filesystem::path(TAPFORGE_SOURCE_DIR) / "engine" / "plot" / "tests" /
                     "golden" / "views" / (name + ".txt"));
    ViewGolden golden;
    std::string word;
    size_t count = 0;
    while (in >> word) {
        if (word == "#") {
            std::getline(in, word);
        } else if (word == "taps" && in >> count) {
            golden.taps.resize(count);
            for (double& tap : golden.taps) {
                in >> tap;
            }
        } else if (word == "zeros" && in >> count) {
            for (size_t i = 0; i < count; ++i) {
                double re = 0.0, im = 0.0;
                in >> re >> im;
                golden.zeros.emplace_back(re, im);
            }
        } else if (word == "delay" && in >> count) {
            for (size_t i = 0; i < count; ++i) {
                int bin = 0;
                double delay = 0.0;
                in >> bin >> delay;
                golden.delays.emplace_back(bin, delay);
            }
        }
    }
    return golden;
}

struct DesignRow {
    const char* name;
};

class ViewGoldenTest : public testing::TestWithParam<DesignRow> {};

TEST_P(ViewGoldenTest, ZerosAgreeWithNumpyPairUpAndRebuildTheTaps) {
    const ViewGolden golden = ReadGolden(GetParam().name);
    ASSERT_FALSE(golden.taps.empty());
    const std::vector<std::complex<double>> zeros = FilterZeros(golden.taps);
    ASSERT_EQ(zeros.size(), golden.zeros.size());
    // Each of numpy's zeros has one of ours beside it; the two sets have the
    // same size, and a zero of ours used twice would leave another unmatched.
    std::vector<bool> used(zeros.size(), false);
    for (const std::complex<double>& expected : golden.zeros) {
        size_t nearest = 0;
        for (size_t i = 1; i < zeros.size(); ++i) {
            if (!used[i] && (used[nearest] ||
                             std::abs(zeros[i] - expected) < std::abs(zeros[nearest] - expected))) {
                nearest = i;
            }
        }
        EXPECT_FALSE(used[nearest]);
        EXPECT_LT(std::abs(zeros[nearest] - expected), 1e-6) << expected;
        used[nearest] = true;
    }
    ExpectReciprocalPairs(zeros);
    if (zeros.size() + 1 == golden.taps.size()) {  // no negligible end taps left out
        ExpectRebuildsTaps(golden.taps, zeros);
    }
}

TEST_P(ViewGoldenTest, GroupDelayAgreesWithScipyAndIsHalfTheOrder) {
    const ViewGolden golden = ReadGolden(GetParam().name);
    ViewedDesign design({golden.taps, 0, ""});
    const std::vector<double>& delay = design.Delay();
    ASSERT_EQ(delay.size(), static_cast<size_t>(kViewBins));
    ASSERT_FALSE(golden.delays.empty());
    const double halfOrder = (static_cast<double>(golden.taps.size()) - 1.0) / 2.0;
    for (const auto& [bin, expected] : golden.delays) {
        // Deep in a stop band D / H carries the rounding of |H| down there.
        EXPECT_NEAR(delay[static_cast<size_t>(bin)], expected, 1e-6) << "bin " << bin;
        EXPECT_NEAR(delay[static_cast<size_t>(bin)], halfOrder, 1e-6) << "bin " << bin;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ViewGoldenTest,
                         // Every row is linear phase: its zeros pair up and its
                         // delay is flat.
                         // hilbert_128's end taps are 6e-9 of the largest, which a
                         // loosely balanced companion matrix gets wrong.
                         testing::Values(DesignRow{"lowpass"}, DesignRow{"hilbert"},
                                         DesignRow{"hilbert_128"}, DesignRow{"differentiator"},
                                         DesignRow{"lowpass_12_bits"},
                                         DesignRow{"kaiser_bandpass"}),
                         [](const testing::TestParamInfo<DesignRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

// The response table and the float design's columns of a filter longer than
// the 2048 points of the response's transform, written in the test's own
// process from a pipeline outcome of 5000 taps (no designer of that length is
// needed): each bin is the response of every tap, as a direct sum gives it.

#include "response_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::complex<double> DirectResponse(const std::vector<double>& taps, long double f) {
    long double re = 0.0L;
    long double im = 0.0L;
    for (std::size_t n = 0; n < taps.size(); ++n) {
        const long double turns = std::fmod(static_cast<long double>(n) * f, 1.0L);
        const long double angle = -2.0L * std::numbers::pi_v<long double> * turns;
        re += taps[n] * std::cos(angle);
        im += taps[n] * std::sin(angle);
    }
    return {static_cast<double>(re), static_cast<double>(im)};
}

std::vector<double> RandomTaps(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> tap(-1.0, 1.0);
    std::vector<double> taps(5000);
    for (double& value : taps) {
        value = tap(random);
    }
    return taps;
}

class ResponseOutputTest : public testing::TestWithParam<int> {};

// Rows of bin,frequency,real,imaginary,magnitude,magnitude_db,phase and the
// float design's magnitude (in units of 2^10) after them.
TEST_P(ResponseOutputTest, EveryBinHoldsAllTapsOfA5000TapFilter) {
    const int points = GetParam();
    const fs::path csv =
        fs::temp_directory_path() /
        ("tapforge_response_" + std::to_string(::getpid()) + "_" + std::to_string(points) + ".csv");
    CliOptions options;
    options.responsePath = csv.string();
    options.responsePoints = points;
    options.bitWidth = 10;
    DesignPipelineOutcome outcome;
    outcome.values = RandomTaps(1);
    outcome.floatTwin = RandomTaps(2);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(WriteResponseFiles(options, outcome, {out, err}), kExitDesigned) << err.str();

    std::ifstream in(csv);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        rows.push_back(line);
    }
    fs::remove(csv);
    ASSERT_EQ(rows.size(), static_cast<size_t>(points) + 1);
    EXPECT_EQ(rows[0],
              "bin,frequency,real,imaginary,magnitude,magnitude_db,phase,float_magnitude,"
              "float_magnitude_db");
    for (const int k : {0, 7, points / 3, points - 1}) {
        double v[9];
        ASSERT_EQ(std::sscanf(rows[static_cast<size_t>(k) + 1].c_str(),
                              "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3],
                              &v[4], &v[5], &v[6], &v[7], &v[8]),
                  9);
        const long double f = static_cast<long double>(k) / (2.0L * points);
        const std::complex<double> expected = DirectResponse(outcome.values, f);
        EXPECT_EQ(v[0], k);
        EXPECT_EQ(v[1], static_cast<double>(f));
        EXPECT_NEAR(v[2], expected.real(), 1e-9) << "bin " << k;
        EXPECT_NEAR(v[3], expected.imag(), 1e-9) << "bin " << k;
        EXPECT_NEAR(v[7], std::abs(DirectResponse(outcome.floatTwin, f)) * 1024.0, 1e-6)
            << "bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ResponseOutputTest, testing::Values(1024, 8192),
                         [](const testing::TestParamInfo<int>& info) {
                             return "points_" + std::to_string(info.param);
                         });

}  // namespace

// Random valid window specifications through the whole design: every result
// must be a sound filter and a well-formed log, whatever the mix of type,
// window, length, frequencies and bit width. Runs under the sanitizers too.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "report/design_log.h"
#include "window/window_designer.h"

namespace {

// One drawn specification: the arguments of SetParameters plus the bit width and the return-window
// flag. The Chebyshev ripple has no field because the designer ignores it; the test passes 0.0.
struct RandomSpec {
    int filterType;
    int length;
    int windowType;
    double cutOff;
    double low;
    double high;
    double transitionWidth;
    double alpha;
    double kaiserDb;
    int bitWidth;
    bool returnWindow;
};

// The text goes into SCOPED_TRACE, so a failed check names its specification. The stream prints
// six significant digits, so to reproduce a run exactly, replay the seed instead of copying these
// numbers.
std::string Describe(const RandomSpec& s) {
    std::ostringstream out;
    out << "type " << s.filterType << " length " << s.length << " window " << s.windowType << " fc "
        << s.cutOff << " fl " << s.low << " fh " << s.high << " dF " << s.transitionWidth
        << " alpha " << s.alpha << " A " << s.kaiserDb << " bits " << s.bitWidth
        << (s.returnWindow ? " window mode" : "");
    return out.str();
}

// Each draw advances the shared generator, so adding, removing or reordering one changes the
// specifications of all later runs.
RandomSpec Draw(std::mt19937& random) {
    const auto uniform = [&random](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto integer = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    RandomSpec s{};
    s.filterType = integer(1, 4);
    // Mostly short filters, now and then a long one, the limits included.
    const int pick = integer(0, 9);
    s.length = pick == 0 ? 1024 : pick == 1 ? 3 : pick < 4 ? integer(3, 1024) : integer(3, 80);
    s.windowType = integer(1, 7);
    // One draw in ten lands exactly on 0 or 0.5, the inclusive limits that Validate accepts.
    s.cutOff = integer(0, 9) == 0 ? 0.5 * integer(0, 1) : uniform(0.0, 0.5);
    s.low = uniform(0.0, 0.49);
    // low stays below 0.49, so low + 1e-3 stays below 0.5: the range is never empty and high is
    // strictly above low, as Validate demands.
    s.high = integer(0, 9) == 0 ? 0.5 : uniform(s.low + 1e-3, 0.5);
    s.transitionWidth = uniform(0.02, 0.47);
    // Validate checks neither alpha nor the Kaiser attenuation, so values outside the usual ranges
    // are still valid specifications.
    s.alpha = uniform(-0.5, 1.5);
    s.kaiserDb = uniform(-20.0, 120.0);
    s.bitWidth = integer(0, 3) == 0 ? 0 : integer(1, 32);
    s.returnWindow = integer(0, 3) == 0;
    return s;
}

TEST(WindowRandom, RandomValidSpecificationsGiveSoundFiltersAndLogs) {
    std::mt19937 random(20261215u);
    for (int run = 0; run < 400; ++run) {
        const RandomSpec s = Draw(random);
        SCOPED_TRACE(Describe(s));
        // A new designer for each run, since Design may be called at most once per object.
        CWindowDesigner designer;
        designer.SetParameters(s.filterType, s.length, s.windowType, s.cutOff, s.low, s.high, 0.0,
                               s.transitionWidth, s.alpha, s.kaiserDb);
        designer.SetReturnWindow(s.returnWindow);
        ASSERT_TRUE(designer.Validate(true)) << designer.GetErrorText();
        std::ostringstream out;
        DesignLog log(out);
        const double* result = designer.Design(log, s.bitWidth);
        const std::string report = out.str();

        // Only an even lowpass or highpass grows, by one.
        const bool raised = s.length % 2 == 0 && s.filterType <= 2;
        const int length = s.length + (raised ? 1 : 0);
        // The notice has to be the very first text of the log; find returns another value than 0
        // when it is absent.
        EXPECT_EQ(report.find(";ORDER MUST BE ODD") == 0, raised);

        // Symmetric, finite values, zeros after them.
        for (int k = 0; k < length; ++k) {
            ASSERT_TRUE(std::isfinite(result[k])) << "value " << k;
            ASSERT_EQ(result[k], result[length - 1 - k]) << "value " << k;
        }
        // The array is sized from the requested length: 1024 raised to 1025 leaves 1029 - 1025 = 4
        // zeros, an unraised length leaves 5.
        for (int k = length; k < s.length + 5; ++k) {
            ASSERT_EQ(result[k], 0.0) << "entry " << k;
        }

        // Report lines begin with ';' up to the separator; then one coefficient per line.
        const std::string separator = ";###############################################\r\n;\r\n";
        const size_t trailer = report.find(separator);
        ASSERT_NE(trailer, std::string::npos);
        std::istringstream lines(report.substr(0, trailer));
        // getline splits at '\n' and leaves the '\r' at the end of the line, which proves the line
        // ending was "\r\n".
        for (std::string line; std::getline(lines, line);) {
            ASSERT_EQ(line.front(), ';') << line;
            ASSERT_EQ(line.back(), '\r') << line;
        }
        std::istringstream coefficients(report.substr(trailer + separator.size()));
        std::vector<double> taps;
        for (std::string line; std::getline(coefficients, line);) {
            ASSERT_EQ(line.back(), '\r');
            taps.push_back(std::stod(line));
        }
        ASSERT_EQ(static_cast<int>(taps.size()), length);
        // Both spellings are needed: %f prints a NaN in lower case, %E in upper case.
        EXPECT_EQ(report.find("nan"), std::string::npos);
        EXPECT_EQ(report.find("NAN"), std::string::npos);

        // Quantized taps are whole numbers summing to the logged sum.
        if (s.bitWidth > 0) {
            long long sum = 0;
            for (double tap : taps) {
                ASSERT_EQ(tap, std::trunc(tap));
                sum += static_cast<long long>(tap);
            }
            EXPECT_NE(report.find("SUM OF FILTER TAPS = " + std::to_string(sum) + "\r\n"),
                      std::string::npos);
            // The trailer lists the taps in both modes, but in window mode the returned array
            // holds the window, so only the tap mode can be compared.
            if (!s.returnWindow) {
                EXPECT_EQ(std::vector<double>(result, result + length), taps);
            }
        } else {
            EXPECT_EQ(report.find("BITWIDTH"), std::string::npos);
        }

        // The measurement: one block per band, the triangle unmeasured.
        const int bands = s.windowType == 2 ? 0 : s.filterType <= 2 ? 2 : 3;
        int blocks = 0;
        for (size_t at = report.find("BAND CUTOFF = "); at != std::string::npos;
             at = report.find("BAND CUTOFF = ", at + 1)) {
            ++blocks;
        }
        EXPECT_EQ(blocks, bands);
    }
}

}  // namespace

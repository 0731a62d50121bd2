// The progress line of a long design or of a signal's filtering: what a
// terminal shows, and that nothing reaches a standard error that is no terminal.

#include "terminal_progress.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace {

constexpr double kNoSpread = std::numeric_limits<double>::quiet_NaN();

// Reports as a design run tells them, then the end of the design.
std::string Shown(bool terminal) {
    std::ostringstream err;
    TerminalProgress progress(err, terminal);
    const ProgressCallback report = progress.Callback();
    report({DesignStage::kExchange, 9, 100, 0.125});
    report({DesignStage::kExchange, 10, 100, 2.5e-5});
    // A stage other than the exchange changes nothing on the line.
    report({DesignStage::kLengthSearch, 3, 40, kNoSpread});
    // A second design (the float twin) starts again at pass 1: the shorter
    // line clears the end of the longer one.
    report({DesignStage::kExchange, 1, 100, 0.5});
    report({DesignStage::kExchange, 2, 100, kNoSpread});
    progress.Finish();
    return err.str();
}

TEST(TerminalProgress, OverwritesOneLineAndEndsIt) {
    EXPECT_EQ(Shown(true),
              "\rLong design: pass 9, q 1.2500E-01"
              "\rLong design: pass 10, q 2.5000E-05"
              "\rLong design: pass 1, q 5.0000E-01 "
              "\rLong design: pass 2              "
              "\n");
}

TEST(TerminalProgress, WritesNothingWhereNoTerminalShowsIt) {
    EXPECT_EQ(Shown(false), "");
}

// Thousands of frames of a signal: a share of its length when the file says
// it, else the frames so far.
TEST(TerminalProgress, ShowsHowMuchOfASignalIsFiltered) {
    std::ostringstream err;
    TerminalProgress progress(err, true);
    const ProgressCallback report = progress.Callback();
    report({DesignStage::kSignalFilter, 1, 3, kNoSpread});
    report({DesignStage::kSignalFilter, 3, 3, kNoSpread});
    report({DesignStage::kSignalFilter, 1200, 0, kNoSpread});
    progress.Finish();
    EXPECT_EQ(err.str(),
              "\rFiltering: 33 %"
              "\rFiltering: 100 %"
              "\rFiltering: 1200 thousand frames"
              "\n");
}

TEST(TerminalProgress, EndsNoLineItDidNotStart) {
    std::ostringstream err;
    TerminalProgress progress(err, true);
    progress.Finish();
    EXPECT_EQ(err.str(), "");
}

}  // namespace

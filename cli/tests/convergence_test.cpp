// A design whose exchange does not converge is designed and written as any
// other, and says so in one line on standard error and exit status 6.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// The classic exchange runs out of its 25 passes on these four bands (the
// multiband69_pass_limit row of the engine's scipy corpus).
const char* const kClassicPassLimitFir =
    "T#1\nL#69\nG#8\nB#4\nBand 1#  0 0.1 0 10\nBand 2#  0.15 0.2 1 1\n"
    "Band 3#  0.25 0.3 0 10\nBand 4#  0.35 0.5 1 1\n";
// Five taps for three bands: the alternate exchange runs 100 passes without
// its extremal errors agreeing.
const char* const kAlternatePassLimitFir =
    "T#1\nL#5\nG#14\nB#3\nBand 1#  0.035 0.148 1 2\nBand 2#  0.364 0.408 0.5 2\n"
    "Band 3#  0.411 0.434 0.5 1\n";

struct ConvergenceRow {
    const char* name;
    const char* fir;  // nullptr: the example lowpass, which converges
    bool alternate;
    std::vector<std::string> options;
    int status;
    // What standard error must hold: the not-converged line ("" when it must
    // not appear) and a line of the target check, if any.
    std::string line;
    std::string targetLine;
};

void PrintTo(const ConvergenceRow& row, std::ostream* out) {
    *out << row.name;
}

class ConvergenceTest : public TapforgeCliTest,
                        public testing::WithParamInterface<ConvergenceRow> {};

TEST_P(ConvergenceTest, ExitStatusAndLineSayWhetherTheDesignConverged) {
    const ConvergenceRow& row = GetParam();
    fs::path spec = kLowpassFir;
    if (row.fir != nullptr) {
        spec = Path("design.fir");
        WriteFile(spec, row.fir);
    }
    const fs::path log = Path("design.log");
    std::vector<std::string> arguments{"--log", log.string()};
    if (row.alternate) {
        arguments.emplace_back("--alternate");
    }
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    arguments.push_back(spec.string());

    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, row.status);
    const std::string written = ReadFileBytes(log);
    ExpectSameLog(written, EngineRemezLog(spec, row.alternate, 0));
    if (row.line.empty()) {
        EXPECT_EQ(run.err.find("did not converge"), std::string::npos) << run.err;
        return;
    }
    EXPECT_NE(run.err.find(row.line + "\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("did not converge"), run.err.rfind("did not converge")) << run.err;
    if (!row.targetLine.empty()) {
        EXPECT_NE(run.err.find(row.targetLine + "\n"), std::string::npos) << run.err;
    }
    // The classic log lists each exchange pass; the line counts the same passes.
    if (!row.alternate) {
        const int listed = CountOccurrences(written, ";DEVIATION = ");
        EXPECT_NE(row.line.find(", " + std::to_string(listed) + " passes,"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ConvergenceTest,
    testing::Values(
        ConvergenceRow{"classic_pass_limit",
                       kClassicPassLimitFir,
                       false,
                       {},
                       6,
                       "Design did not converge: classic, 25 passes, deviation 1.5721E-03",
                       ""},
        ConvergenceRow{"alternate_pass_limit",
                       kAlternatePassLimitFir,
                       true,
                       {},
                       6,
                       "Design did not converge: alternate, 100 passes, deviation 5.5423E-02",
                       ""},
        ConvergenceRow{"converged", nullptr, false, {}, 0, "", ""},
        // 6 wins over 5; the missed target is still reported.
        ConvergenceRow{"pass_limit_and_missed_target",
                       kClassicPassLimitFir,
                       false,
                       {"--target", "2=0.0001dB"},
                       6,
                       "Design did not converge: classic, 25 passes, deviation 1.5721E-03",
                       "Band 2: deviation 5.7207E-03, target 5.7565E-06 (0.0001dB), missed"}),
    [](const testing::TestParamInfo<ConvergenceRow>& info) {
        return std::string(info.param.name);
    });

}  // namespace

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
// The corpus's other design at the classic's pass limit: ten bands, 512 taps
// (ten_bands512_pass_limit). scipy returns its taps without a word.
const char* const kClassicTenBandsFir =
    "T#1\nL#512\nG#16\nB#10\nBand 1#  0 0.041 1 1\nBand 2#  0.051 0.092 0 1\n"
    "Band 3#  0.102 0.143 1 1\nBand 4#  0.153 0.194 0 1\nBand 5#  0.204 0.245 1 1\n"
    "Band 6#  0.255 0.296 0 1\nBand 7#  0.306 0.347 1 1\n"
    "Band 8#  0.357 0.39799999999999996 0 1\nBand 9#  0.408 0.44899999999999995 1 1\n"
    "Band 0#  0.45899999999999996 0.49999999999999994 0 1\n";
// Five taps for three bands: the alternate exchange runs 100 passes without
// its extremal errors agreeing.
const char* const kAlternatePassLimitFir =
    "T#1\nL#5\nG#14\nB#3\nBand 1#  0.035 0.148 1 2\nBand 2#  0.364 0.408 0.5 2\n"
    "Band 3#  0.411 0.434 0.5 1\n";

// What the log must be: the engine's at a bit width, written (by a design of
// another length than the file's), or not written at all.
enum class LogKind { kEngines, kWritten, kNone };

struct ConvergenceRow {
    const char* name;
    const char* fir;  // nullptr: the example lowpass, which converges
    bool alternate;
    std::vector<std::string> options;
    int status;
    LogKind log;
    int logBitWidth;  // for kEngines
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
    EXPECT_EQ(fs::exists(log), row.log != LogKind::kNone);
    const std::string written = row.log == LogKind::kNone ? "" : ReadFileBytes(log);
    if (row.log == LogKind::kEngines) {
        ExpectSameLog(written, EngineRemezLog(spec, row.alternate, row.logBitWidth));
    }
    EXPECT_EQ(CountOccurrences(run.err, "Design did not converge:"), row.line.empty() ? 0 : 1)
        << run.err;
    if (row.line.empty()) {
        return;
    }
    EXPECT_NE(run.err.find(row.line + "\n"), std::string::npos) << run.err;
    if (!row.targetLine.empty()) {
        EXPECT_NE(run.err.find(row.targetLine + "\n"), std::string::npos) << run.err;
    }
    // The classic log lists each exchange pass; the line counts the same passes.
    if (!row.alternate && row.log != LogKind::kNone) {
        const int listed = CountOccurrences(written, ";DEVIATION = ");
        EXPECT_NE(row.line.find(", " + std::to_string(listed) + " passes,"), std::string::npos);
    }
}

const std::string kClassicLine =
    "Design did not converge: classic, 25 passes, deviation 1.5721E-03";

// The picture says it too, in its verdict line: the targets' verdict, met here,
// stays on standard error but gives way in the plot, whose limits stay drawn.
TEST_F(TapforgeCliTest, PlotVerdictSaysTheDesignDidNotConverge) {
    const fs::path spec = Path("design.fir");
    WriteFile(spec, kClassicPassLimitFir);
    const fs::path plot = Path("design.svg");
    const CliRun run = Run({"--plot", plot.string(), "--target", "2=1dB", "--log",
                            Path("design.log").string(), spec.string()});
    EXPECT_EQ(run.status, 6);
    const std::string metVerdict = "Meets all targets; smallest margin 0.9006 dB (band 2)";
    EXPECT_NE(run.err.find(metVerdict + "\n"), std::string::npos) << run.err;
    const std::string picture = ReadFileBytes(plot);
    EXPECT_NE(picture.find(">" + kClassicLine + "</text>"), std::string::npos);
    EXPECT_EQ(picture.find(metVerdict), std::string::npos);
    EXPECT_NE(picture.find("class=\"limit\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ConvergenceTest,
    testing::Values(
        ConvergenceRow{"classic_pass_limit",
                       kClassicPassLimitFir,
                       false,
                       {},
                       6,
                       LogKind::kEngines,
                       0,
                       kClassicLine,
                       ""},
        ConvergenceRow{"classic_pass_limit_ten_bands_512_taps",
                       kClassicTenBandsFir,
                       false,
                       {},
                       6,
                       LogKind::kEngines,
                       0,
                       "Design did not converge: classic, 25 passes, deviation 5.2019E-05",
                       ""},
        ConvergenceRow{"alternate_pass_limit",
                       kAlternatePassLimitFir,
                       true,
                       {},
                       6,
                       LogKind::kEngines,
                       0,
                       "Design did not converge: alternate, 100 passes, deviation 5.5423E-02",
                       ""},
        ConvergenceRow{"converged", nullptr, false, {}, 0, LogKind::kEngines, 0, "", ""},
        // 6 wins over 5; the missed target is still reported.
        ConvergenceRow{"pass_limit_and_missed_target",
                       kClassicPassLimitFir,
                       false,
                       {"--target", "2=0.0001dB"},
                       6,
                       LogKind::kEngines,
                       0,
                       kClassicLine,
                       "Band 2: deviation 5.7207E-03, target 5.7565E-06 (0.0001dB), missed"},
        // The searches answer with the status of their final design...
        ConvergenceRow{"minimum_bitwidth_final_design",
                       kClassicPassLimitFir,
                       false,
                       {"--minimum-bitwidth", "--target", "2=1dB"},
                       6,
                       LogKind::kEngines,
                       7,
                       kClassicLine,
                       "minimum bit width: 7"},
        ConvergenceRow{"minimum_length_final_design",
                       kClassicPassLimitFir,
                       false,
                       {"--minimum-length", "--target", "1=40dB", "--target", "2=0.5dB"},
                       6,
                       LogKind::kWritten,
                       0,
                       "Design did not converge: classic, 10 passes, deviation 4.1134E-04",
                       "Minimum: 33 taps (odd length); not meeting the targets: 32 31"},
        // ...and 4, nothing meets, wins over 6: there is no final design.
        ConvergenceRow{"minimum_bitwidth_nothing_meets",
                       kClassicPassLimitFir,
                       false,
                       {"--minimum-bitwidth", "--target", "2=0.0001dB"},
                       4,
                       LogKind::kNone,
                       0,
                       "",
                       ""}),
    [](const testing::TestParamInfo<ConvergenceRow>& info) {
        return std::string(info.param.name);
    });

}  // namespace

// The fewest bits whose integer taps meet the targets (--minimum-bitwidth).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "length/minimum_bitwidth.h"
#include "spec/fir_file.h"
#include "spec/wfir_file.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// The worked lowpass at its shortest length, 58 taps, with its targets' weights.
const std::string kShortestLowpassFir =
    "T#1\nL#58\nG#16\nB#2\nBand  1#  0  0.2  1  0.17372\nBand  2#  0.25  0.5  0  1\n";

// A Kaiser lowpass, cut-off 0.25, 60 dB, at the 85 taps its targets need.
const std::string kKaiserWfir = "T#1\nL#85\nW#6\nC#0.25\nK#60\n";

// One search: a specification file and the targets given beside it. The extension of fileName
// decides which reader and which engine search are used, so it must fit the text in file.
struct FewestBitsRow {
    const char* name;
    std::string fileName;
    std::string file;
    // Each without the option's name, as in "2=60dB"; the test puts "--target" before each one.
    std::vector<std::string> targets;  // --target arguments
};

// Shows the row's name in a failure. The suite below has no name generator, so its tests are
// numbered and this is the only place the name appears.
void PrintTo(const FewestBitsRow& row, std::ostream* out) {
    *out << row.name;
}

// What the engine finds for the specification file with the command line's targets.
int EngineFewestBits(const fs::path& specFile, const std::vector<std::string>& targets) {
    std::ifstream in(specFile, std::ios::binary);
    MinimumBitWidthResult result;
    // The two kinds of specification have their own types and their own overload of
    // FindMinimumBitWidth.
    if (specFile.extension() == ".fir") {
        RemezSpec spec;
        ReadFirFile(in, spec);
        for (const std::string& target : targets) {
            // Takes a one-digit band: "2=60dB" gives index '2' - '1' = 1 and the text "60dB".
            // Targets of the file that are not named here stay, so band 1 keeps its 0.1dB.
            spec.targets[static_cast<size_t>(target[0] - '1')] = target.substr(2);
        }
        result = FindMinimumBitWidth(spec);
    } else {
        WindowSpec spec;
        ReadWfirFile(in, spec);
        // In the order transition, stop, pass, with no pass target. The values are fixed here and
        // not taken from targets, so a .wfir row must give the same ones.
        spec.targets = {"0.05", "60dB", ""};
        result = FindMinimumBitWidth(spec);
    }
    EXPECT_EQ(result.error, "");
    // -1 stands for no bit width found, which the caller's check for a value above 0 turns into a
    // failure.
    return result.bitWidth.value_or(-1);
}

class MinimumBitWidthTest : public TapforgeCliTest,
                            public testing::WithParamInterface<FewestBitsRow> {};

// The expected width is not written down but searched by the engine on the same file, so the test
// holds the command line to the engine's answer, then holds the search's log to that of an
// ordinary design.
TEST_P(MinimumBitWidthTest, LogsTheDesignAtTheFewestBitsThatMeet) {
    const FewestBitsRow& row = GetParam();
    WriteFile(Path(row.fileName), row.file);
    std::vector<std::string> targetArguments;
    for (const std::string& target : row.targets) {
        targetArguments.insert(targetArguments.end(), {"--target", target});
    }
    std::vector<std::string> arguments = {"--minimum-bitwidth", "--log",
                                          Path("fewest.log").string()};
    arguments.insert(arguments.end(), targetArguments.begin(), targetArguments.end());
    arguments.push_back(Path(row.fileName).string());
    const CliRun run = Run(arguments);

    const int fewest = EngineFewestBits(Path(row.fileName), row.targets);
    // Stops before -1 could be passed on as a bit width.
    ASSERT_GT(fewest, 0);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The width must be the first line; the report on the targets follows it.
    EXPECT_TRUE(run.err.starts_with("minimum bit width: " + std::to_string(fewest) + "\n"))
        << run.err;
    EXPECT_NE(run.err.find("Meets all targets"), std::string::npos) << run.err;

    // The same bytes as a plain design at that bit width.
    arguments = {"--bitwidth", std::to_string(fewest), "--log", Path("plain.log").string()};
    // The plain run gets the same targets, so the two command lines differ only in how the bit
    // width is chosen.
    arguments.insert(arguments.end(), targetArguments.begin(), targetArguments.end());
    arguments.push_back(Path(row.fileName).string());
    ASSERT_EQ(Run(arguments).status, 0);
    // Compared byte for byte, with no tolerance: the search must end in the very design that
    // --bitwidth gives.
    EXPECT_EQ(ReadFileBytes(Path("fewest.log")), ReadFileBytes(Path("plain.log")));
}

INSTANTIATE_TEST_SUITE_P(SpecFiles, MinimumBitWidthTest,
                         testing::Values(
                             // The file's 40 dB is replaced by the command line's 60 dB.
                             FewestBitsRow{
                                 "fir_file_targets_replaced_by_the_command_line",
                                 "lowpass.fir",
                                 kShortestLowpassFir + "#Target 1 0.1dB\n#Target 2 40dB\n",
                                 {"2=60dB"}},
                             FewestBitsRow{"wfir_targets_from_the_command_line",
                                           "kaiser.wfir",
                                           kKaiserWfir,
                                           {"transition=0.05", "stop=60dB"}}));

// The same bands and targets need 58 taps, so 40 cannot be rescued by more bits.
TEST_F(TapforgeCliTest, MinimumBitWidthWritesNothingWhenNoBitWidthMeets) {
    // 40 taps miss 60 dB even with floating-point taps.
    WriteFile(Path("lowpass.fir"),
              "T#1\nL#40\nG#16\nB#2\nBand  1#  0  0.2  1  0.17372\n"
              "Band  2#  0.25  0.5  0  1\n#Target 1 0.1dB\n#Target 2 60dB\n");
    const CliRun run = Run({"--minimum-bitwidth", "--log", Path("fewest.log").string(), "--export",
                            Path("taps.csv").string(), Path("lowpass.fir").string()});
    // Status 4 means that the search ran and found nothing, apart from 1 for a refused
    // specification and 2 for a usage error.
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, "no bit width up to 32 meets the targets\n");
    EXPECT_EQ(run.out, "");
    // Both outputs were asked for, and neither may appear: a file left here would look like a
    // design that meets its targets.
    EXPECT_FALSE(fs::exists(Path("fewest.log")));
    EXPECT_FALSE(fs::exists(Path("taps.csv")));
}

// The first two rows clash by their options alone. The third needs a file that exists, because
// SPECFILE may hold the targets and must be read before they can be called missing.
INSTANTIATE_TEST_SUITE_P(
    MinimumBitWidth, UsageErrorTest,
    testing::Values(
        // Even a bit width of 0 is a choice the search would overrule.
        UsageRow{"with_bitwidth",
                 {"--minimum-bitwidth", "--bitwidth", "0", "a.fir"},
                 "--minimum-bitwidth chooses the bit width: not with --bitwidth"},
        UsageRow{"with_minimum_length",
                 {"--minimum-length", "--minimum-bitwidth", "a.wfir"},
                 "--minimum-bitwidth and --minimum-length exclude each other"},
        // The example file has no "#Target" line.
        UsageRow{"without_a_target",
                 {"--minimum-bitwidth", kLowpassFir.string()},
                 "--minimum-bitwidth needs a target: --target BAND=VALUE|NAME=VALUE or a "
                 "\"#Target\" line in SPECFILE"}));

}  // namespace

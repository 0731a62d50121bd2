// The shortest filter that meets per-band targets (--minimum-length).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "spec/fir_file.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

const std::string kWorkedExampleFir =
    "T#1\nL#35\nG#16\nB#2\nBand  1#  0  0.2  1  1\nBand  2#  0.25  0.5  0  1\n";

// The numbers of a CSV export's second column.
std::vector<std::string> CsvTaps(const std::string& csv) {
    std::istringstream in(csv);
    std::vector<std::string> taps;
    std::string line;
    std::getline(in, line);  // the header row
    while (std::getline(in, line)) {
        taps.push_back(line.substr(line.find(',') + 1));
    }
    return taps;
}

TEST_F(TapforgeCliTest, MinimumLengthDesignsTheWorkedExampleAndSavesItsSpecification) {
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir);
    const CliRun run =
        Run({"--minimum-length", "--target", "1=0.1dB", "--target", "2=60dB", "--save-spec",
             Path("shortest.fir").string(), "--log", Path("shortest.log").string(), "--export",
             Path("taps.csv").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("Estimate: 55 taps (Herrmann, Rabiner and Chan)\n"
                            "Minimum: 58 taps (even length); not meeting the targets: 57 56\n"
                            "Band 1: deviation ",
                            0),
              0u)
        << run.err;
    EXPECT_NE(run.err.find(", target 5.7564E-03 (0.1dB), met\nBand 2: deviation "),
              std::string::npos);
    EXPECT_NE(run.err.find(", target 1.0000E-03 (60dB), met\nDesigns: "), std::string::npos);

    // The saved specification designs exactly the logged filter in the desktop program.
    RemezSpec saved;
    std::ifstream in(Path("shortest.fir"), std::ios::binary);
    ReadFirFile(in, saved);
    EXPECT_EQ(saved.filterLength, 58);
    EXPECT_DOUBLE_EQ(saved.bands[0].weight, 0.17372);
    EXPECT_DOUBLE_EQ(saved.bands[1].weight, 1.0);
    const std::string log = ReadFileBytes(Path("shortest.log"));
    EXPECT_EQ(log, EngineRemezLog(Path("shortest.fir"), false, 0));
    EXPECT_EQ(CsvTaps(ReadFileBytes(Path("taps.csv"))), CoefficientLines(log));
}

TEST_F(TapforgeCliTest, MinimumLengthTakesTheFileTargetsUnlessTheCommandLineReplacesThem) {
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir + "#Target 1 0.1dB\n#Target 2 40dB\n");
    const CliRun replaced = Run({"--minimum-length", "--target", "2=60dB", "--save-spec",
                                 Path("shortest.fir").string(), "--log",
                                 Path("a.log").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_NE(replaced.err.find("Minimum: 58 taps"), std::string::npos) << replaced.err;
    const std::string saved = ReadFileBytes(Path("shortest.fir"));
    EXPECT_TRUE(saved.ends_with("\n#Target 1 0.1dB\n#Target 2 60dB\n")) << saved;

    // The saved specification carries its targets: no --target needed.
    const CliRun fromFile = Run({"--minimum-length", "--log", Path("b.log").string(),
                                 Path("shortest.fir").string()});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.err, replaced.err);
}

TEST_F(TapforgeCliTest, MinimumLengthThatNothingMeetsGivesStatus4AndWritesNothing) {
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir);
    const CliRun run = Run({"--minimum-length", "--target", "1=1e-6", "--target", "2=200dB",
                            "--save-spec", Path("shortest.fir").string(), "--log",
                            Path("shortest.log").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(run.status, 4);
    EXPECT_NE(run.err.find("No length up to 512 meets the targets; the closest design has "),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("missed"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("shortest.fir")));
    EXPECT_FALSE(fs::exists(Path("shortest.log")));
}

TEST_F(TapforgeCliTest, MinimumLengthRefusesWhatNoLengthCanMeet) {
    WriteFile(Path("hilbert.fir"), "T#3\nB#1\nBand  1#  0  0.4  1  1\n");
    const CliRun run =
        Run({"--minimum-length", "--target", "1=0.01", Path("hilbert.fir").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("no length can meet the targets", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

// The options of the shortest-length search, and the export's one clash with another
// option: the export has no command line of its own to refuse apart from this.
INSTANTIATE_TEST_SUITE_P(
    MinimumLengthCommandLines, UsageErrorTest,
    testing::Values(UsageRow{"target_without_minimum_length",
                             {"--target", "1=0.01", "a.fir"},
                             "--target and --save-spec apply with --minimum-length only"},
                    // Known only once SPECFILE, which may hold targets, has been read.
                    UsageRow{"minimum_length_without_target",
                             {"--minimum-length", TAPFORGE_SOURCE_DIR "/examples/lowpass.fir"},
                             "--minimum-length needs a target: --target BAND=VALUE or a "
                             "\"#Target\" line in SPECFILE"},
                    UsageRow{"minimum_length_for_a_window_design",
                             {"--minimum-length", "--target", "1=0.01", "a.wfir"},
                             "--minimum-length applies to .fir files only"},
                    UsageRow{"minimum_length_with_the_alternate_designer",
                             {"--minimum-length", "--alternate", "--target", "1=0.01", "a.fir"},
                             "--minimum-length designs with the classic designer, not --alternate"},
                    UsageRow{"export_with_window_values",
                             {"--window-values", "--export", "w.csv", "a.wfir"},
                             "--export and --window-values exclude each other (the design "
                             "returns the window)"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

}  // namespace

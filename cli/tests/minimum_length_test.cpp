// The shortest filter that meets per-band targets (--minimum-length).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "length/window_minimum_length.h"
#include "spec/fir_file.h"
#include "spec/wfir_file.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// The starting point of the searches: 35 taps and equal weights, neither of which can meet 0.1 dB
// and 60 dB across the step from 0.2 to 0.25. The search replaces both.
const std::string kWorkedExampleFir =
    "T#1\nL#35\nG#16\nB#2\nBand  1#  0  0.2  1  1\nBand  2#  0.25  0.5  0  1\n";

// The numbers of a CSV export's second column.
std::vector<std::string> CsvTaps(const std::string& csv) {
    std::istringstream in(csv);
    std::vector<std::string> taps;
    std::string line;
    std::getline(in, line);  // the header row
    while (std::getline(in, line)) {
        // Takes all that follows the first comma, so the tap must be the last column. The number
        // stays text, which lets it be compared digit for digit with the log.
        taps.push_back(line.substr(line.find(',') + 1));
    }
    return taps;
}

// Follows one search through all its outputs: the report, the saved specification, the log and the
// export must all describe the same 58 taps.
TEST_F(TapforgeCliTest, MinimumLengthDesignsTheWorkedExampleAndSavesItsSpecification) {
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir);
    const CliRun run =
        Run({"--minimum-length", "--target", "1=0.1dB", "--target", "2=60dB", "--save-spec",
             Path("shortest.fir").string(), "--log", Path("shortest.log").string(), "--export",
             Path("taps.csv").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The two lengths below the answer are of both kinds, 57 odd and 56 even, since an odd length
    // can meet the targets where the next even one does not, and the reverse.
    EXPECT_EQ(run.err.rfind("Estimate: 55 taps (Herrmann, Rabiner and Chan)\n"
                            "Minimum: 58 taps (even length); not meeting the targets: 57 56\n"
                            "Band 1: deviation ",
                            0),
              0u)
        << run.err;
    // 0.1 dB is a ripple between 1 + d and 1 - d: with r = 10^(0.1/20) = 1.01158, d = (r - 1) / (r
    // + 1) = 5.7564E-03. The measured deviations are left out of the comparison.
    EXPECT_NE(run.err.find(", target 5.7564E-03 (0.1dB), met\nBand 2: deviation "),
              std::string::npos);
    // In the stop band the target is the level itself: 60 dB is 10^(-60/20) = 1.0000E-03.
    EXPECT_NE(run.err.find(", target 1.0000E-03 (60dB), met\nDesigns: "), std::string::npos);

    // The saved specification designs exactly the logged filter in the desktop program.
    RemezSpec saved;
    std::ifstream in(Path("shortest.fir"), std::ios::binary);
    ReadFirFile(in, saved);
    EXPECT_EQ(saved.filterLength, 58);
    // The weights follow from the targets, with the stricter band at 1: 1.0000E-03 / 5.7564E-03 =
    // 0.17372 for the pass band.
    EXPECT_DOUBLE_EQ(saved.bands[0].weight, 0.17372);
    EXPECT_DOUBLE_EQ(saved.bands[1].weight, 1.0);
    const std::string log = ReadFileBytes(Path("shortest.log"));
    // Equal as bytes, so the weight as rounded in the file must be the one the search designed
    // with; a weight of more digits would change the taps.
    EXPECT_EQ(log, EngineRemezLog(Path("shortest.fir"), false, 0));
    // The export and the log must print the same digits, not just nearly the same values.
    EXPECT_EQ(CsvTaps(ReadFileBytes(Path("taps.csv"))), CoefficientLines(log));
}

TEST_F(TapforgeCliTest, MinimumLengthTakesTheFileTargetsUnlessTheCommandLineReplacesThem) {
    // The 40 dB must lose to the command line's 60 dB, while band 1, not named there, keeps the
    // file's 0.1 dB. 58 taps is the answer for 0.1 dB and 60 dB.
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir + "#Target 1 0.1dB\n#Target 2 40dB\n");
    const CliRun replaced =
        Run({"--minimum-length", "--target", "2=60dB", "--save-spec", Path("shortest.fir").string(),
             "--log", Path("a.log").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_NE(replaced.err.find("Minimum: 58 taps"), std::string::npos) << replaced.err;
    const std::string saved = ReadFileBytes(Path("shortest.fir"));
    // The targets in force are saved, not those of the file that was read.
    EXPECT_TRUE(saved.ends_with("\n#Target 1 0.1dB\n#Target 2 60dB\n")) << saved;

    // The saved specification carries its targets: no --target needed.
    const CliRun fromFile =
        Run({"--minimum-length", "--log", Path("b.log").string(), Path("shortest.fir").string()});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    // The saved file now starts from 58 taps and other weights, yet the whole report is the same,
    // so the search must not depend on the length and weights it is given.
    EXPECT_EQ(fromFile.err, replaced.err);
}

// The classic designer's search ends at 512 taps and says so.
TEST_F(TapforgeCliTest, MinimumLengthThatNothingMeetsGivesStatus4AndWritesNothing) {
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir);
    // --engine classic is what sets the limit of 512 taps; left to choose, the search goes on with
    // the long designer. 200 dB asks for a deviation of 1e-10, far out of reach at these lengths.
    const CliRun run = Run({"--minimum-length", "--engine", "classic", "--target", "1=1e-6",
                            "--target", "2=200dB", "--save-spec", Path("shortest.fir").string(),
                            "--log", Path("shortest.log").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(run.status, 4);
    EXPECT_NE(run.err.find("No length up to 512 meets the targets; the closest design has "),
              std::string::npos)
        << run.err;
    // The closest design is still reported band by band, so the reader can see which target
    // failed.
    EXPECT_NE(run.err.find("missed"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("shortest.fir")));
    EXPECT_FALSE(fs::exists(Path("shortest.log")));
}

TEST_F(TapforgeCliTest, MinimumLengthRefusesWhatNoLengthCanMeet) {
    // A Hilbert transformer has antisymmetric taps, whose response is 0 at frequency 0. The band
    // starts there and wants 1 within 0.01, so more taps cannot help.
    WriteFile(Path("hilbert.fir"), "T#3\nB#1\nBand  1#  0  0.4  1  1\n");
    const CliRun run =
        Run({"--minimum-length", "--target", "1=0.01", Path("hilbert.fir").string()});
    // Status 1 and not 4: the request is refused as impossible, not searched without success.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("no length can meet the targets", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

// --- Window designs (.wfir) ------------------------------------------------------

// A Kaiser lowpass, cut-off 0.25; its length and attenuation are the search's.
const std::string kKaiserLowpassWfir = "T#1\nL#35\nW#6\nC#0.25\nK#30\n";

// The engine's search on a .wfir file as the program reads it.
WindowLengthResult EngineWindowSearch(const fs::path& specFile, const WindowTargets& targets) {
    WindowSpec spec;
    std::ifstream in(specFile, std::ios::binary);
    ReadWfirFile(in, spec);
    // Replaces all the targets read from the file, so a caller that expects some of them to stay
    // must pass them again.
    spec.targets = targets;
    return FindWindowMinimumLength(spec);
}

std::string Scientific(double value) {
    // Room enough: the longest finite value in this format, such as -1.7977E+308, takes 12
    // characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", value);
    return text;
}

TEST_F(TapforgeCliTest, MinimumLengthOfAKaiserWfirIsTheEnginesAndSavesItsSpecification) {
    WriteFile(Path("kaiser.wfir"), kKaiserLowpassWfir);
    const CliRun run =
        Run({"--minimum-length", "--target", "transition=0.05", "--target", "stop=60dB",
             "--save-spec", Path("shortest.wfir").string(), "--log", Path("shortest.log").string(),
             "--export", Path("taps.csv").string(), Path("kaiser.wfir").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The targets are transition, stop and pass. With no pass target the pass band is held to the
    // stop band's 60 dB, which the report states as "as the stop band: 60dB".
    const WindowLengthResult engine = EngineWindowSearch(Path("kaiser.wfir"), {"0.05", "60dB", ""});
    // Checked before Best() is read, and fixed as a number so that the engine and the program
    // cannot drift together unnoticed.
    ASSERT_EQ(engine.search.shortest, 85);
    const std::vector<double>& deviations = engine.search.Best().deviations;
    std::ostringstream expected;
    // The band edges lie half the transition width on each side of the cut-off: 0.25 - 0.025 =
    // 0.225 and 0.25 + 0.025 = 0.275. Only the deviations and the count of designs come from the
    // engine; the rest is written out, and the whole text is compared.
    expected << "Estimate: 74 taps (Kaiser, attenuation 60 dB); every length searched from the "
                "lower bound, 10 taps\n"
                "Minimum: 85 taps (odd length); not meeting the targets: every odd length from "
                "11 to 83\n"
             << "Pass band 0 to 0.225: deviation " << Scientific(deviations[0])
             << ", target 1.0000E-03 (as the stop band: 60dB), met\n"
             << "Stop band 0.275 to 0.5: deviation " << Scientific(deviations[1])
             << ", target 1.0000E-03 (60dB), met\n"
             << "Designs: " << engine.search.DesignCount() << '\n';
    EXPECT_EQ(run.err, expected.str());

    // The saved specification designs exactly the logged filter.
    EXPECT_EQ(ReadFileBytes(Path("shortest.wfir")),
              "T#1\nL#85\nW#6\nC#0.25      \nO#0.1       \nH#0.3       \nR#30        \n"
              "S#0.05      \nA#0.5       \nK#60        \n"
              "#Target transition 0.05\n#Target stop 60dB\n");
    const CliRun plain = Run({"--log", Path("plain.log").string(), Path("shortest.wfir").string()});
    EXPECT_EQ(plain.status, 0) << plain.err;
    const std::string log = ReadFileBytes(Path("shortest.log"));
    // The plain run reads only the saved file, so equal bytes show that the file holds all the
    // design needs.
    EXPECT_EQ(log, ReadFileBytes(Path("plain.log")));
    EXPECT_EQ(CsvTaps(ReadFileBytes(Path("taps.csv"))), CoefficientLines(log));
}

TEST_F(TapforgeCliTest, MinimumLengthOfAWfirTakesTheFileTargetsUnlessTheCommandLineReplacesThem) {
    // All three targets are in the file and only the stop target is replaced, so the merged set is
    // 0.05, 60dB and 0.01dB.
    WriteFile(Path("kaiser.wfir"), kKaiserLowpassWfir +
                                       "#Target transition 0.05\n#Target stop 40dB\n"
                                       "#Target pass 0.01dB\n");
    const CliRun replaced = Run({"--minimum-length", "--target", "stop=60dB", "--save-spec",
                                 Path("shortest.wfir").string(), "--log", Path("a.log").string(),
                                 Path("kaiser.wfir").string()});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    const WindowLengthResult engine =
        EngineWindowSearch(Path("kaiser.wfir"), {"0.05", "60dB", "0.01dB"});
    // shortest is empty when no length meets, and it is dereferenced just below.
    ASSERT_TRUE(engine.search.shortest);
    EXPECT_NE(replaced.err.find("Minimum: " + std::to_string(*engine.search.shortest) + " taps"),
              std::string::npos)
        << replaced.err;
    // The pass target is the stricter: it sets the attenuation.
    EXPECT_NE(replaced.err.find("(Kaiser, attenuation 64.7969 dB)"), std::string::npos)
        << replaced.err;
    const std::string saved = ReadFileBytes(Path("shortest.wfir"));
    // The attenuation the search worked out is saved in K# in place of 30, while the targets keep
    // their own texts.
    EXPECT_TRUE(saved.ends_with(
        "K#64.7969   \n#Target transition 0.05\n#Target stop 60dB\n#Target pass 0.01dB\n"))
        << saved;

    const CliRun fromFile =
        Run({"--minimum-length", "--log", Path("b.log").string(), Path("shortest.wfir").string()});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    // The saved 64.7969 must not feed back into the search: the attenuation is worked out again
    // from the targets, and the report stays the same.
    EXPECT_EQ(fromFile.err, replaced.err);
}

TEST_F(TapforgeCliTest, MinimumLengthOfAWfirThatNothingMeetsSaysWhichWindowsDo) {
    // The Hamming window has a fixed shape with no attenuation to set, so a longer filter narrows
    // the transition but does not bring the stop band down to 80 dB.
    WriteFile(Path("hamming.wfir"), "T#1\nW#3\nC#0.25\n");
    const CliRun run = Run({"--minimum-length", "--target", "transition=0.05", "--target",
                            "stop=80dB", "--save-spec", Path("shortest.wfir").string(), "--log",
                            Path("shortest.log").string(), Path("hamming.wfir").string()});
    EXPECT_EQ(run.status, 4);
    const WindowLengthResult engine =
        EngineWindowSearch(Path("hamming.wfir"), {"0.05", "80dB", ""});
    // The engine's message in place of the minimum, then the closest design's bands.
    std::string message(1, '\n');
    // The text comes from the engine, set between a line break and the first band's line, so it
    // must fill whole lines and be followed at once by the bands.
    message += NoWindowLengthMessage(engine);
    message += "\nPass band 0 to 0.225: ";
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Windows that meet them at 509 or 511 taps: Generalized Hamming, "
                           "Hanning, Kaiser, Chebyshev."),
              std::string::npos);
    // 80 dB is 10^(-80/20) = 1.0000E-04. The count of designs is fixed here, so a change in the
    // range of lengths searched shows up.
    EXPECT_NE(run.err.find(", target 1.0000E-04 (80dB), missed\nDesigns: 251\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(Path("shortest.wfir")));
    EXPECT_FALSE(fs::exists(Path("shortest.log")));
}

TEST_F(TapforgeCliTest, MinimumLengthOfAWfirRefusesWhatTheDesignerRefuses) {
    WriteFile(Path("chebyshev.wfir"), "T#1\nW#7\nC#0.25\n");
    const CliRun run = Run({"--minimum-length", "--target", "transition=0.01", "--target",
                            "stop=60dB", Path("chebyshev.wfir").string()});
    EXPECT_EQ(run.status, 1);
    // The transition target becomes the designer's transition width, and 0.01 is below its lower
    // limit of 0.02. The designer's message is printed alone, without the program's name in front.
    EXPECT_EQ(run.err, "Transition Width must be between 0.02...0.47\n");

    // Band numbers belong to .fir files. The name is refused although the second target is valid,
    // and before any search.
    const CliRun badName = Run({"--minimum-length", "--target", "2=60dB", "--target",
                                "transition=0.05", Path("chebyshev.wfir").string()});
    // Status 2, as for other wrong arguments, but the message is the whole output: no usage text
    // follows it.
    EXPECT_EQ(badName.status, 2);
    EXPECT_EQ(badName.err,
              "tapforge-cli: a window design's targets are transition, stop and "
              "pass, not \"2\"\n");
}

// The options of the shortest-length search, and the export's one clash with another
// option: the export has no command line of its own to refuse apart from this.
INSTANTIATE_TEST_SUITE_P(
    MinimumLengthCommandLines, UsageErrorTest,
    testing::Values(  // Known only once SPECFILE, which may hold targets, has been read.
        UsageRow{"minimum_length_without_target",
                 {"--minimum-length", TAPFORGE_SOURCE_DIR "/examples/lowpass.fir"},
                 "--minimum-length needs a target: --target BAND=VALUE or a "
                 "\"#Target\" line in SPECFILE"},
        UsageRow{"minimum_length_of_a_wfir_without_stop_target",
                 {"--minimum-length", "--target", "transition=0.05",
                  TAPFORGE_SOURCE_DIR "/examples/kaiser_bandpass.wfir"},
                 "--minimum-length needs a .wfir file's transition and stop targets: "
                 "--target transition=WIDTH --target stop=VALUE or \"#Target\" "
                 "lines in SPECFILE"},
        UsageRow{"minimum_length_with_window_values",
                 {"--minimum-length", "--window-values", "--target", "stop=60dB", "a.wfir"},
                 "--minimum-length designs the filter, not --window-values"},
        UsageRow{"minimum_length_with_the_alternate_designer",
                 {"--minimum-length", "--alternate", "--target", "1=0.01", "a.fir"},
                 "--minimum-length designs with the classic or the long designer, not "
                 "--alternate"},
        UsageRow{"export_with_window_values",
                 {"--window-values", "--export", "w.csv", "a.wfir"},
                 "--export and --window-values exclude each other (the design "
                 "returns the window)"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

}  // namespace

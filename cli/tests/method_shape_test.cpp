// The design method (--method, "#Method") and the band shapes (--shape,
// "#Shape") on the command line: what is refused, with which status and
// message, and that the designs are the engine's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "spec/fir_file.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// The lowpass of examples/lowpass.fir: 35 taps, 0-0.2 and 0.3-0.5.
const std::string kLowpassFir =
    "T#1\nL#35\nG#16\nB#2\nBand  1#  0 0.2 1 1\nBand  2#  0.3 0.5 0 1\n";

// The band must be written plainly from 1 to 10: "01" is refused although its value is 1, and the
// message repeats the whole argument as it was typed. The last two rows clash with least squares
// in both orders, --engine after --method and --alternate before it, so the check must not depend
// on which option comes first.
INSTANTIATE_TEST_SUITE_P(
    MethodAndShapeCommandLines, UsageErrorTest,
    testing::Values(
        UsageRow{"unknown_method",
                 {"--method", "minimax", "a.fir"},
                 "--method must be equiripple or least-squares, not \"minimax\""},
        UsageRow{"method_for_a_window_design",
                 {"--method", "equiripple", "a.wfir"},
                 "--method applies to .fir files only"},
        UsageRow{"shape_for_a_window_design",
                 {"--shape", "1=linear 0.5", "a.wfir"},
                 "--shape applies to .fir files only"},
        UsageRow{"shape_of_band_11",
                 {"--shape", "11=linear 0.5", "a.fir"},
                 "--shape must be BAND=TEXT with BAND from 1 to 10, not \"11=linear 0.5\""},
        UsageRow{"shape_of_band_0",
                 {"--shape", "0=linear 0.5", "a.fir"},
                 "--shape must be BAND=TEXT with BAND from 1 to 10, not \"0=linear 0.5\""},
        UsageRow{"shape_band_with_a_leading_zero",
                 {"--shape", "01=linear 0.5", "a.fir"},
                 "--shape must be BAND=TEXT with BAND from 1 to 10, not \"01=linear 0.5\""},
        UsageRow{"shape_without_a_band",
                 {"--shape", "linear 0.5", "a.fir"},
                 "--shape must be BAND=TEXT with BAND from 1 to 10, not \"linear 0.5\""},
        UsageRow{"least_squares_with_an_engine",
                 {"--method", "least-squares", "--engine", "long", "a.fir"},
                 "--engine chooses an equiripple designer: not with least squares (--method "
                 "least-squares)"},
        UsageRow{"least_squares_with_the_alternate_switch",
                 {"--alternate", "--method", "least-squares", "a.fir"},
                 "--alternate chooses an equiripple designer: not with least squares (--method "
                 "least-squares)"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

// A run of the lowpass with `fileLines` added to its file.
struct MethodShapeRow {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    // Added below the lowpass's own lines, so a later line can overrule an earlier one: "T#2" here
    // takes the place of the "T#1" at the top. Empty leaves the plain lowpass.
    std::string fileLines;
    std::vector<std::string> arguments;  // before --log and SPECFILE
    // 0 for a finished design, 1 for a specification that is refused, 2 for options that clash
    // with each other or with the file.
    int status;
    std::string err;  // standard error, whole; the usage follows a usage error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MethodShapeRow. Without it a failure would print the row as raw bytes.
void PrintTo(const MethodShapeRow& row, std::ostream* out) {
    *out << row.name;
}

// WithParamInterface adds GetParam() to a fixture that already exists, so the rows run with the
// same helpers as the plain TEST_F cases.
class MethodShapeRunTest : public TapforgeCliTest,
                           public testing::WithParamInterface<MethodShapeRow> {};

// The specification is written first and read by the program itself, so a row can set an option
// against a line of the file, which a test of the arguments alone could not do.
TEST_P(MethodShapeRunTest, ExitsWithItsStatusAndMessage) {
    const MethodShapeRow& row = GetParam();
    WriteFile(Path("a.fir"), kLowpassFir + row.fileLines);
    std::vector<std::string> arguments = row.arguments;
    // The log and the file go last, so the row's options stand together in front. With --log
    // given, a row of status 0 leaves its design in a.log and has nothing to print.
    arguments.insert(arguments.end(), {"--log", Path("a.log").string(), Path("a.fir").string()});
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, row.status);
    // A usage error is followed by the usage text, so only the start is compared. rfind with
    // position 0 can match at index 0 alone, which makes it a test for a prefix.
    if (row.status == 2) {
        EXPECT_EQ(run.err.rfind("tapforge-cli: " + row.err + "\nUsage: tapforge-cli ", 0), 0u)
            << run.err;
    } else {
        // Compared whole: an empty message in a row of status 0 means that the run must also be
        // silent, without a warning.
        EXPECT_EQ(run.err, row.err);
    }
    EXPECT_EQ(run.out, "");
}

// The message names where the method came from. Here it is the file's line, while the same clash
// made by the command line names "--method least-squares". Three rows share this text: the plain
// design and both searches.
const std::string kEngineWithFileMethod =
    "--engine chooses an equiripple designer: not with least squares (SPECFILE's \"#Method "
    "least-squares\" line)";

// The search rows carry a target because a search without one ends in a usage error before any
// shape is looked at. "linear" lacks its number and "cic 8" its last two, so both count as unknown
// shapes. Band 5 is beyond the file's two bands, and its bad text is accepted. The row with
// --method equiripple shows the option overruling the file's method, which makes --engine allowed
// again.
INSTANTIATE_TEST_SUITE_P(
    Runs, MethodShapeRunTest,
    testing::Values(
        MethodShapeRow{"engine_with_the_files_least_squares",
                       "#Method least-squares\n",
                       {"--engine", "classic"},
                       2,
                       kEngineWithFileMethod},
        MethodShapeRow{"alternate_with_the_files_least_squares",
                       "#Method least-squares\n",
                       {"--alternate"},
                       2,
                       "--alternate chooses an equiripple designer: not with least squares "
                       "(SPECFILE's \"#Method least-squares\" line)"},
        MethodShapeRow{"shortest_with_an_engine_and_the_files_least_squares",
                       "#Method least-squares\n",
                       {"--minimum-length", "--target", "2=40dB", "--engine", "long"},
                       2,
                       kEngineWithFileMethod},
        MethodShapeRow{"fewest_bits_with_an_engine_and_the_files_least_squares",
                       "#Method least-squares\n",
                       {"--minimum-bitwidth", "--target", "2=40dB", "--engine", "long"},
                       2,
                       kEngineWithFileMethod},
        MethodShapeRow{"method_option_in_place_of_the_files",
                       "#Method least-squares\n",
                       {"--method", "equiripple", "--engine", "classic"},
                       0,
                       ""},
        MethodShapeRow{"unknown_shape", "", {"--shape", "1=linear"}, 1, "Band 1: unknown shape\n"},
        MethodShapeRow{"unknown_shape_in_the_shortest_search",
                       "",
                       {"--minimum-length", "--target", "2=40dB", "--shape", "2=cic 8"},
                       1,
                       "Band 2: unknown shape\n"},
        MethodShapeRow{"unknown_shape_in_the_fewest_bits_search",
                       "",
                       {"--minimum-bitwidth", "--target", "2=40dB", "--shape", "2=cic 8"},
                       1,
                       "Band 2: unknown shape\n"},
        MethodShapeRow{"unknown_shape_of_a_band_not_in_use", "", {"--shape", "5=x"}, 0, ""},
        MethodShapeRow{"shape_with_the_alternate_designer",
                       "",
                       {"--shape", "1=linear 0.5", "--alternate"},
                       1,
                       "Shaped bands need the classic or the long designer\n"},
        MethodShapeRow{"files_shape_with_the_alternate_designer",
                       "#Shape 1 invsinc 1 4\n",
                       {"--alternate"},
                       1,
                       "Shaped bands need the classic or the long designer\n"},
        MethodShapeRow{"shape_on_a_differentiator",
                       "T#2\n",
                       {"--shape", "1=linear 0.5"},
                       1,
                       "Band 1: shapes apply to Bandpass and Hilbert-Transformer filters\n"},
        MethodShapeRow{"shape_with_a_zero_in_its_band",
                       "",
                       {"--shape", "2=cic 8 2 4"},  // sin(2 pi f) = 0 at f = 0.5
                       1,
                       "Band 2: the shape has a zero inside the band\n"}),
    [](const testing::TestParamInfo<MethodShapeRow>& info) { return info.param.name; });

// --shape replaces the file's line of its band, an empty text makes the band
// flat; each log is the engine's for the file that says the same.
TEST_F(TapforgeCliTest, ShapeOptionReplacesTheFilesShapeAndAnEmptyTextMakesTheBandFlat) {
    // The program is given shaped.fir in every case; flat.fir and linear.fir are only references
    // that say in the file what the options say on the command line.
    WriteFile(Path("shaped.fir"), kLowpassFir + "#Shape 1 invsinc 1 4\n");
    WriteFile(Path("flat.fir"), kLowpassFir);
    WriteFile(Path("linear.fir"), kLowpassFir + "#Shape 1 linear 0.5\n");
    // One run: the options put before --log, and the file whose engine design the run's log must
    // equal.
    struct Case {
        const char* name;
        std::vector<std::string> shape;
        fs::path sameAs;
    };
    // No option at all keeps the file's shape, while "1=" removes it, so an empty text is not the
    // same as a missing option. The doubled and trailing spaces in "1=linear  0.5 " must not
    // change the design. The last case gives band 1 twice, and the cic text must leave no trace.
    const std::vector<Case> cases = {
        {"the file's shape", {}, Path("shaped.fir")},
        {"flat", {"--shape", "1="}, Path("flat.fir")},
        {"replaced", {"--shape", "1=linear  0.5 "}, Path("linear.fir")},
        {"later option wins",
         {"--shape", "1=cic 8 1 4", "--shape", "1=linear 0.5"},
         Path("linear.fir")},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure in this turn of the loop; the cases share one test
        // and would otherwise look alike.
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.shape;
        arguments.insert(arguments.end(),
                         {"--log", Path("run.log").string(), Path("shaped.fir").string()});
        const CliRun run = Run(arguments);
        // Ends the test on a failed run. All cases log to the same run.log, so going on could
        // compare the log of the case before.
        ASSERT_EQ(run.status, 0) << run.err;
        ExpectSameLog(ReadFileBytes(Path("run.log")),
                      EngineEquirippleLog(c.sameAs, EquirippleMethod::kClassic, 0));
    }
    // The shape is designed: the shaped and the flat file give different taps.
    EXPECT_NE(
        CoefficientLines(EngineEquirippleLog(Path("shaped.fir"), EquirippleMethod::kClassic, 0)),
        CoefficientLines(EngineEquirippleLog(Path("flat.fir"), EquirippleMethod::kClassic, 0)));
}

// --save-spec keeps the method and the shapes the search designed with, and the
// saved file designs the logged filter.
TEST_F(TapforgeCliTest, SaveSpecWritesTheShapesOfTheCommandLine) {
    // The two shapes come from different places, band 2 from this file and band 1 from the command
    // line, so the saved file must hold the merged set.
    WriteFile(Path("lowpass.fir"), kLowpassFir + "#Shape 2 linear 0\n");
    const CliRun run =
        Run({"--minimum-length", "--target", "1=0.1dB", "--target", "2=60dB", "--shape",
             "1=invsinc 1 2", "--save-spec", Path("shortest.fir").string(), "--log",
             Path("shortest.log").string(), Path("lowpass.fir").string()});
    // Without a finished search there is no saved file or log to compare, so the test stops here.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string saved = ReadFileBytes(Path("shortest.fir"));
    // The shapes stand before the targets, each in the order of the bands, and the target texts
    // stay as typed: "0.1dB" is not turned into a number.
    EXPECT_TRUE(saved.ends_with(
        "\n#Shape 1 invsinc 1 2\n#Shape 2 linear 0\n#Target 1 0.1dB\n#Target 2 60dB\n"))
        << saved;
    // Designing again from the saved file alone shows that nothing the design needs was left
    // behind on the command line.
    ExpectSameLog(ReadFileBytes(Path("shortest.log")),
                  EngineEquirippleLog(Path("shortest.fir"), EquirippleMethod::kClassic, 0));
}

// A least-squares design from --method: the log is the least-squares
// designer's, the export and the response are made of its taps, and the
// target line measures them.
TEST_F(TapforgeCliTest, LeastSquaresDesignsLogsExportsAndChecksItsTargets) {
    WriteFile(Path("lowpass.fir"), kLowpassFir);
    // Says in lines of the file what the run below says in options, so the engine can design the
    // reference without a command line.
    WriteFile(Path("same.fir"), kLowpassFir + "#Method least-squares\n#Shape 1 cic 8 1 4\n");
    const CliRun run = Run({"--method", "least-squares", "--shape", "1=cic 8 1 4", "--target",
                            "2=40dB", "--export", Path("taps.json").string(), "--response",
                            Path("r.csv").string(), "--plot", Path("p.svg").string(), "--log",
                            Path("ls.log").string(), Path("lowpass.fir").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Without --minimum-length or --minimum-bitwidth a target starts no search; the design keeps
    // its 35 taps and is measured against the target.
    EXPECT_NE(run.err.find("Band 2: deviation "), std::string::npos) << run.err;
    const std::string log = ReadFileBytes(Path("ls.log"));
    // The log's lines end in CR LF, and the file is read as bytes, so the line ending is part of
    // what is compared.
    EXPECT_NE(log.find(";DESIGN METHOD: LEAST SQUARES\r\n"), std::string::npos);
    // The reference is a least-squares design because same.fir says so, although the helper is
    // also given kClassic.
    ExpectSameLog(log, EngineEquirippleLog(Path("same.fir"), EquirippleMethod::kClassic, 0));
    const std::string json = ReadFileBytes(Path("taps.json"));
    // lowpass.fir has no method or shape line, so the export can only have these two from the
    // options.
    EXPECT_NE(json.find("\"method\": \"least-squares\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"shape\": \"cic 8 1 4\""), std::string::npos) << json;
    // Only the presence of the response and the plot is checked here, not their contents.
    EXPECT_TRUE(fs::exists(Path("r.csv")) && fs::exists(Path("p.svg")));
}

// The shortest least-squares CIC compensator: --save-spec keeps the method and
// the shape, and the saved file designs the logged filter.
TEST_F(TapforgeCliTest, ShortestLeastSquaresSavesItsMethodAndShape) {
    // The other way round from the run above: the method comes from the file and the shape from
    // the command line, and the search must use both for every length it tries.
    WriteFile(Path("lowpass.fir"), kLowpassFir + "#Method least-squares\n");
    const CliRun run = Run({"--minimum-length", "--target", "1=0.1dB", "--target", "2=60dB",
                            "--shape", "1=cic 8 1 4", "--save-spec", Path("shortest.fir").string(),
                            "--log", Path("shortest.log").string(), Path("lowpass.fir").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string saved = ReadFileBytes(Path("shortest.fir"));
    // The method line comes first, then the shape, then the targets. Without the method line the
    // saved file would be designed as equiripple and give other taps than the log.
    EXPECT_TRUE(saved.ends_with(
        "\n#Method least-squares\n#Shape 1 cic 8 1 4\n#Target 1 0.1dB\n#Target 2 60dB\n"))
        << saved;
    ExpectSameLog(ReadFileBytes(Path("shortest.log")),
                  EngineEquirippleLog(Path("shortest.fir"), EquirippleMethod::kClassic, 0));
}

}  // namespace

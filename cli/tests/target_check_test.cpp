// A plain design run checks its filter against the targets of the specification.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "length/requirement_check.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/design_values.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "test_support/design_log_text.h"
#include "window/window_designer.h"

namespace {

namespace fs = std::filesystem;

// The example lowpass, 35 taps, bands 0 to 0.2 and 0.3 to 0.5: 63.25 dB in the stop band.
const std::string kLowpass = ReadFileBytes(kLowpassFir.string());

// A Kaiser lowpass, cut-off 0.25, 60 dB, 83 taps: 59.66 dB outside transitions of 0.05.
const std::string kKaiserWfir = "T#1\nL#83\nW#6\nC#0.25\nK#60\n";

std::string Scientific(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", value);
    return text;
}

// What standard error must hold for `check`: the form of --minimum-length's
// band lines, then the verdict.
std::string ExpectedReport(const RequirementCheck& check) {
    std::string report;
    for (const RequirementResult& result : check.results) {
        report += result.name + ": deviation " + Scientific(result.achieved) + ", target " +
                  Scientific(result.target.deviation) + " (" + result.target.text + "), " +
                  (result.Met() ? "met" : "missed") + "\n";
    }
    return report + check.Verdict() + "\n";
}

// The engine's own check of the design of a spec file (targets as the file has them).
RequirementCheck EngineCheck(const fs::path& specFile) {
    std::ifstream in(specFile, std::ios::binary);
    std::ostringstream log;
    DesignLog designLog(log);
    if (specFile.extension() == ".fir") {
        RemezSpec spec;
        ReadFirFile(in, spec);
        CRemezDesigner designer;
        PassSpecToDesigner(spec, designer);
        EXPECT_TRUE(designer.Validate(1));
        return CheckRequirements(
            spec,
            std::span(designer.Design(designLog, 0), static_cast<size_t>(DesignedTapCount(spec))),
            0);
    }
    WindowSpec spec;
    ReadWfirFile(in, spec);
    CWindowDesigner designer;
    PassSpecToDesigner(spec, designer);
    EXPECT_TRUE(designer.Validate(true));
    return CheckRequirements(
        spec, std::span(designer.Design(designLog, 0), static_cast<size_t>(DesignedTapCount(spec))),
        0);
}

struct TargetRow {
    const char* name;
    std::string spec;  // file contents
    const char* extension;
    std::vector<std::string> targets;  // --target texts
    std::string checkedSpec;           // the same specification with the targets that apply
    int status;
    std::string verdict;
    std::vector<std::string> options{};  // more options before SPECFILE
};

void PrintTo(const TargetRow& row, std::ostream* out) {
    *out << row.name;
}

class TargetCheckTest : public TapforgeCliTest, public testing::WithParamInterface<TargetRow> {};

// The report and status follow the engine's check of the targets that apply; the
// log is written as without targets.
TEST_P(TargetCheckTest, ReportsEachTargetAndTheVerdict) {
    const TargetRow& row = GetParam();
    const fs::path spec = Path(std::string("spec") + row.extension);
    const fs::path checked = Path(std::string("checked") + row.extension);
    WriteFile(spec, row.spec);
    WriteFile(checked, row.checkedSpec);
    std::vector<std::string> arguments{"--log", Path("design.log").string()};
    for (const std::string& target : row.targets) {
        arguments.insert(arguments.end(), {"--target", target});
    }
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    arguments.push_back(spec.string());
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_EQ(run.out, "");
    const RequirementCheck engine = EngineCheck(checked);
    EXPECT_EQ(engine.Verdict(), row.verdict);
    EXPECT_EQ(run.err, ExpectedReport(engine));
    if (spec.extension() == ".fir") {
        EXPECT_EQ(ReadFileBytes(Path("design.log")), EngineRemezLog(checked, false, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TargetCheckTest,
    testing::Values(TargetRow{"met",
                              kLowpass,
                              ".fir",
                              {"1=0.1dB", "2=40dB"},
                              kLowpass + "#Target 1 0.1dB\n#Target 2 40dB\n",
                              0,
                              "Meets all targets; smallest margin 0.08823 dB (band 1)"},
                    TargetRow{"missed",
                              kLowpass,
                              ".fir",
                              {"1=0.1dB", "2=63.3dB"},
                              kLowpass + "#Target 1 0.1dB\n#Target 2 63.3dB\n",
                              5,
                              "Band 2 misses 63.3 dB by 0.0462 dB at f = 0.3059"},
                    // The file's targets apply without --target.
                    TargetRow{"file_targets",
                              kLowpass + "#Target 1 0.1dB\n#Target 2 63.3dB\n",
                              ".fir",
                              {},
                              kLowpass + "#Target 1 0.1dB\n#Target 2 63.3dB\n",
                              5,
                              "Band 2 misses 63.3 dB by 0.0462 dB at f = 0.3059"},
                    // --target replaces the file's target of its band; the other band's stays.
                    TargetRow{"command_line_replaces_a_file_target",
                              kLowpass + "#Target 1 0.1dB\n#Target 2 63.3dB\n",
                              ".fir",
                              {"2=40dB"},
                              kLowpass + "#Target 1 0.1dB\n#Target 2 40dB\n",
                              0,
                              "Meets all targets; smallest margin 0.08823 dB (band 1)"},
                    // Without a pass target the pass band is held to the stop deviation.
                    TargetRow{"window_missed",
                              kKaiserWfir,
                              ".wfir",
                              {"transition=0.05", "stop=60dB"},
                              kKaiserWfir + "#Target transition 0.05\n#Target stop 60dB\n",
                              5,
                              "Pass band misses 0.001 by 4.031e-05 at f = 0.2247"},
                    TargetRow{"window_file_target_replaced",
                              kKaiserWfir + "#Target transition 0.05\n#Target stop 60dB\n",
                              ".wfir",
                              {"stop=59dB"},
                              kKaiserWfir + "#Target transition 0.05\n#Target stop 59dB\n",
                              0,
                              "Meets all targets; smallest margin 8.171e-05 (pass band)"},
                    // With a rate the design and its log are the same, the miss
                    // is named in hertz.
                    TargetRow{"missed_at_the_files_rate",
                              kLowpass + "#Target 2 63.3dB\n#SampleRate 48000\n",
                              ".fir",
                              {},
                              kLowpass + "#Target 2 63.3dB\n#SampleRate 48000\n",
                              5,
                              "Band 2 misses 63.3 dB by 0.0462 dB at f = 14.68 kHz"},
                    TargetRow{"command_line_rate_in_place_of_the_files",
                              kLowpass + "#SampleRate 8000\n",
                              ".fir",
                              {"2=63.3dB"},
                              kLowpass + "#Target 2 63.3dB\n#SampleRate 44100\n",
                              5,
                              "Band 2 misses 63.3 dB by 0.0462 dB at f = 13.49 kHz",
                              {"--sample-rate", "44100"}},
                    TargetRow{"window_missed_at_a_command_line_rate",
                              kKaiserWfir,
                              ".wfir",
                              {"transition=0.05", "stop=60dB"},
                              kKaiserWfir +
                                  "#Target transition 0.05\n#Target stop 60dB\n#SampleRate 48000\n",
                              5,
                              "Pass band misses 0.001 by 4.031e-05 at f = 10.79 kHz",
                              {"--sample-rate", "48000"}}),
    [](const testing::TestParamInfo<TargetRow>& info) { return std::string(info.param.name); });

TEST_F(TapforgeCliTest, TargetsWithoutAFilterGiveStatus3) {
    // A band value near the largest double: the taps are not finite numbers.
    const fs::path spec = Path("overflow.fir");
    WriteFile(spec, "B#2\nBand 1#  0 0.2 1e308 1\nBand 2#  0.3 0.5 0 1\n#Target 2 60dB\n");
    const CliRun run = Run({"--log", Path("design.log").string(), spec.string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.ends_with("Band 2 misses 60 dB: the response is not finite\n")) << run.err;
}

TEST_F(TapforgeCliTest, PlotOfADesignWithTargetsDrawsItsMaskAndVerdict) {
    const fs::path spec = Path("lowpass.fir");
    WriteFile(spec, kLowpass + "#Target 1 0.1dB\n#Target 2 63.3dB\n");
    const fs::path plot = Path("lowpass.svg");
    const CliRun run =
        Run({"--log", Path("design.log").string(), "--plot", plot.string(), spec.string()});
    EXPECT_EQ(run.status, 5) << run.err;
    const std::string svg = ReadFileBytes(plot.string());
    EXPECT_NE(svg.find("line.limit{stroke:#0060c0}line.breach{stroke:#e00000}"), std::string::npos);
    // The pass band's lower limit and the stop band's upper one: the pass band's
    // upper limit lies above the automatic range, which ends at the response's
    // peak, and the stop band's lower one, -deviation, cannot be shown in dB.
    size_t limits = 0;
    for (size_t at = svg.find("<line class=\"limit\""); at != std::string::npos;
         at = svg.find("<line class=\"limit\"", at + 1)) {
        ++limits;
    }
    EXPECT_EQ(limits, 2u);
    EXPECT_NE(svg.find("<line class=\"breach\""), std::string::npos);
    EXPECT_NE(svg.find(">Band 2 misses 63.3 dB by 0.0462 dB at f = 0.3059</text>"),
              std::string::npos);

    // Without targets no mask: the plain picture.
    WriteFile(spec, kLowpass);
    ASSERT_EQ(
        Run({"--log", Path("design.log").string(), "--plot", plot.string(), spec.string()}).status,
        0);
    const std::string plain = ReadFileBytes(plot.string());
    EXPECT_EQ(plain.find("limit"), std::string::npos);
    EXPECT_EQ(plain.find("misses"), std::string::npos);
}

// What a check refuses before anything is designed, with the usage's status.
TEST_F(TapforgeCliTest, TargetsThatCannotBeCheckedAreRefusedBeforeTheDesign) {
    struct Refusal {
        std::vector<std::string> arguments;
        std::string err;
    };
    WriteFile(Path("lowpass.fir"), kLowpass);
    WriteFile(Path("kaiser.wfir"), kKaiserWfir);
    const std::string fir = Path("lowpass.fir").string();
    const std::string wfir = Path("kaiser.wfir").string();
    for (const Refusal& refusal : {
             Refusal{{"--target", "3=0.01", fir},
                     "band 3 has a target but only 2 bands are in use"},
             Refusal{{"--target", "stop=60dB", wfir},
                     "a window design's targets need a transition width (target \"transition\")"},
             Refusal{{"--target", "ripple=0.1dB", wfir},
                     "a window design's targets are transition, stop and pass, not \"ripple\""},
         }) {
        std::vector<std::string> arguments{"--log", Path("design.log").string()};
        arguments.insert(arguments.end(), refusal.arguments.begin(), refusal.arguments.end());
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.status, 2) << refusal.err;
        EXPECT_EQ(run.err, "tapforge-cli: " + refusal.err + "\n");
        EXPECT_FALSE(fs::exists(Path("design.log")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TargetCheckCommandLines, UsageErrorTest,
    testing::Values(UsageRow{"save_spec_without_minimum_length",
                             {"--save-spec", "b.fir", "a.fir"},
                             "--save-spec applies with --minimum-length only"},
                    UsageRow{"target_with_window_values",
                             {"--window-values", "--target", "stop=60dB", "a.wfir"},
                             "--target checks the design's taps, not --window-values"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

}  // namespace

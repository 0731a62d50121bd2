// tapforge-cli at a sampling rate: the response table in hertz beside the
// normalised one, the rate kept by --save-spec, and the rates it refuses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// Compares what the program writes with and without a sampling rate, to show which parts of the
// output the rate may touch. The table and plot tests run the same design twice, split both files
// with Lines and walk them in step, so equal line counts are asserted before any indexing. The
// rate comes from a #SampleRate line in the specification in one test and from --sample-rate in
// the others. The last tests check that the rate reaches a saved specification and that unusable
// values stop the program early.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// One row of the response table per bin, the header first: with a rate each
// line is the normalised table's line and ",frequency_hz" after it, the bin's
// frequency times the rate; both with and without the float design's columns.
TEST_F(TapforgeCliTest, ResponseAtARateEndsEachRowWithTheFrequencyInHertz) {
    const std::string lowpass = ReadFileBytes(kLowpassFir.string());
    const fs::path atRate = Path("at_rate.fir");
    // The copy differs from the original only by this added line, so any difference between the
    // two runs comes from the rate.
    WriteFile(atRate, lowpass + "#SampleRate 44100\n");
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"--bitwidth", "12", "--float"}}) {
        SCOPED_TRACE(options.empty() ? "float taps" : "integer taps with the float design");
        std::vector<std::string> plain{"--log", Path("plain.log").string(), "--response",
                                       Path("plain.csv").string()};
        std::vector<std::string> hertz{"--log", Path("hertz.log").string(), "--response",
                                       Path("hertz.csv").string()};
        plain.insert(plain.end(), options.begin(), options.end());
        hertz.insert(hertz.end(), options.begin(), options.end());
        plain.push_back(kLowpassFir.string());
        hertz.push_back(atRate.string());
        ASSERT_EQ(Run(plain).status, 0);
        ASSERT_EQ(Run(hertz).status, 0);
        // The rate is a matter of labelling: the design itself, and so its log, must not change.
        EXPECT_EQ(ReadFileBytes(Path("hertz.log")), ReadFileBytes(Path("plain.log")));
        const std::vector<std::string> normalised = Lines(ReadFileBytes(Path("plain.csv")));
        const std::vector<std::string> inHertz = Lines(ReadFileBytes(Path("hertz.csv")));
        ASSERT_EQ(inHertz.size(), normalised.size());
        EXPECT_EQ(inHertz[0], normalised[0] + ",frequency_hz");
        for (size_t row = 1; row < inHertz.size(); ++row) {
            const std::string& line = inHertz[row];
            // ASSERT, because the strtod call below starts reading just past this prefix and its
            // comma, which is valid only if the line really begins with them.
            ASSERT_EQ(line.rfind(normalised[row] + ",", 0), 0u) << line;
            const double bin = static_cast<double>(row - 1);
            // Row 0 is the header, so row 513 holds bin 512 and must read 512 / 2048 * 44100 =
            // 11025 Hz. The comparison is exact, so the column needs enough digits to read back as
            // the same double.
            EXPECT_EQ(std::strtod(line.c_str() + normalised[row].size() + 1, nullptr),
                      bin / 2048.0 * 44100.0)
                << line;
        }
    }
}

// The picture at a rate is the normalised one with the frequency axis labelled
// up to half the rate (the display's sampling frequency): only labels and
// their boxes change.
TEST_F(TapforgeCliTest, PlotAtARateLabelsTheAxisUpToHalfTheRate) {
    ASSERT_EQ(Run({"--log", Path("plain.log").string(), "--plot", Path("plain.svg").string(),
                   kLowpassFir.string()})
                  .status,
              0);
    ASSERT_EQ(Run({"--log", Path("hertz.log").string(), "--sample-rate", "48000", "--plot",
                   Path("hertz.svg").string(), kLowpassFir.string()})
                  .status,
              0);
    const std::vector<std::string> normalised = Lines(ReadFileBytes(Path("plain.svg")));
    const std::vector<std::string> inHertz = Lines(ReadFileBytes(Path("hertz.svg")));
    ASSERT_EQ(inHertz.size(), normalised.size());
    std::vector<std::string> changedLabels;
    for (size_t i = 0; i < inHertz.size(); ++i) {
        if (inHertz[i] != normalised[i]) {
            // A label's box may change along with its text, so changed boxes are passed over. Any
            // other changed line must be a text element.
            if (inHertz[i].rfind("<rect class=\"box\"", 0) == 0) {
                continue;
            }
            ASSERT_EQ(inHertz[i].rfind("<text", 0), 0u) << inHertz[i];
            // The closing tag </text> is 7 characters long, so size() - 8 is the last character
            // before it. Searching backwards from there finds the > that ends the opening tag, and
            // the piece kept is the label with a > in front and the closing tag behind.
            changedLabels.push_back(
                inHertz[i].substr(inHertz[i].rfind('>', inHertz[i].size() - 8)));
        }
    }
    ASSERT_FALSE(changedLabels.empty());
    // The last label to change is the right end of the axis: 48000 / 2 = 24000, written as
    // 2.4e+04.
    EXPECT_EQ(changedLabels.back(), "> 2.4e+04</text>");
}

// The input file is the plain lowpass and the rate is given only as an option, so the saved line
// can only come from the command line.
TEST_F(TapforgeCliTest, SaveSpecKeepsTheCommandLineRate) {
    const fs::path saved = Path("shortest.fir");
    const CliRun run =
        Run({"--minimum-length", "--target", "2=40dB", "--sample-rate", "48000", "--save-spec",
             saved.string(), "--log", Path("design.log").string(), kLowpassFir.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string written = ReadFileBytes(saved);
    // The expected line is 18 characters long, newline included, and must be the very end of the
    // file.
    EXPECT_EQ(written.substr(written.size() - 18), "#SampleRate 48000\n");
}

struct RefusedRate {
    const char* name;
    const char* text;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedRate. Without it a failing row would be printed as raw bytes.
void PrintTo(const RefusedRate& row, std::ostream* out) {
    *out << row.name;
}

class SampleRateRefusalTest : public TapforgeCliTest,
                              public testing::WithParamInterface<RefusedRate> {};

// A usage error before anything is read or written.
TEST_P(SampleRateRefusalTest, IsAUsageErrorNamingTheValue) {
    const std::string text = GetParam().text;
    const fs::path log = Path("design.log");
    const CliRun run = Run({"--sample-rate", text, "--log", log.string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 2);
    // Only the start of the error output is compared, so more text may follow the message.
    EXPECT_EQ(
        run.err.rfind(
            "tapforge-cli: --sample-rate must be a number of hertz above 0, not \"" + text + "\"\n",
            0),
        0u)
        << run.err;
    EXPECT_FALSE(fs::exists(log));
}

// Rejecting values at or below 0 is not enough: nan compares false with every number, inf is above
// 0, 1e400 overflows a double, and 48k starts with a valid number but has a letter left over.
INSTANTIATE_TEST_SUITE_P(
    Rates, SampleRateRefusalTest,
    testing::Values(RefusedRate{"zero", "0"}, RefusedRate{"negative", "-48000"},
                    RefusedRate{"nan", "nan"}, RefusedRate{"infinity", "inf"},
                    RefusedRate{"beyond_a_double", "1e400"}, RefusedRate{"with_a_unit", "48k"},
                    RefusedRate{"empty", ""}),
    [](const testing::TestParamInfo<RefusedRate>& info) { return std::string(info.param.name); });

}  // namespace

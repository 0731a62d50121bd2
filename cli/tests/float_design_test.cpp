// --float: the floating-point design beside integer taps, in the picture, the
// response table and the target lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "length/requirement_check.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "test_support/design_log_text.h"
#include "window/window_designer.h"

namespace {

namespace fs = std::filesystem;

// The path is rooted at the source directory compiled in as TAPFORGE_SOURCE_DIR, so the example is
// found whatever folder the tests run from. Its .wfir extension is what sends it down the window
// branch of UnquantizedTaps.
const fs::path kKaiserBandpass =
    fs::path(TAPFORGE_SOURCE_DIR) / "examples" / "kaiser_bandpass.wfir";

// Binary mode hands the line endings to ReadFirFile as they are stored, on every platform.
RemezSpec ReadRemez(const fs::path& path) {
    RemezSpec spec;
    std::ifstream in(path, std::ios::binary);
    ReadFirFile(in, spec);
    return spec;
}

// The taps of a specification file designed at bit width 0, by the designer itself.
std::vector<double> UnquantizedTaps(const fs::path& path) {
    // The designer needs a log to write to; this one is discarded on return, because only the taps
    // serve as the reference.
    std::ostringstream logText;
    DesignLog log(logText);
    // The extension alone picks the designer, and the comparison is case-sensitive: anything but
    // ".fir" is read as a window specification.
    if (path.extension() == ".fir") {
        const RemezSpec spec = ReadRemez(path);
        CRemezDesigner designer;
        PassSpecToDesigner(spec, designer);
        EXPECT_TRUE(designer.Validate(1));
        const double* taps = designer.Design(log, 0);
        // The taps are copied into the vector while the designer is still alive, so callers do not
        // depend on how long its pointer stays valid. The count has to come from the
        // specification, since a bare pointer carries none.
        return {taps, taps + spec.filterLength};
    }
    WindowSpec spec;
    std::ifstream in(path, std::ios::binary);
    ReadWfirFile(in, spec);
    CWindowDesigner designer;
    PassSpecToDesigner(spec, designer);
    EXPECT_TRUE(designer.Validate(true));
    const double* taps = designer.Design(log, 0);
    // The window branch takes its count from WindowTapCount rather than from a field of the
    // specification.
    return {taps, taps + WindowTapCount(spec)};
}

// Line ends are dropped, and a final one adds no empty line: "a\nb\n" gives two lines, and empty
// text gives none. A carriage return would stay at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ from the other rows' names.
struct FloatResponseRow {
    const char* name;
    fs::path spec;
    int bitWidth;
};

class FloatResponseTest : public TapforgeCliTest,
                          public testing::WithParamInterface<FloatResponseRow> {};

// The two columns are the float design's response times 2^N, and the seven
// before them are the CSV without --float, byte for byte.
TEST_P(FloatResponseTest, AppendsTheFloatDesignsMagnitudeInTheIntegerTapsUnits) {
    const FloatResponseRow& row = GetParam();
    const std::string bits = std::to_string(row.bitWidth);
    const fs::path withFloat = Path("float.csv");
    const fs::path plain = Path("plain.csv");
    // The two runs differ only in --float and in their output paths, so any difference between
    // their files comes from that option.
    const CliRun run = Run({"--bitwidth", bits, "--float", "--log", Path("a.log").string(),
                            "--response", withFloat.string(), row.spec.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Run({"--bitwidth", bits, "--log", Path("b.log").string(), "--response",
                   plain.string(), row.spec.string()})
                  .status,
              0);
    // --float must leave the design log alone: both runs log the same integer taps, byte for byte.
    EXPECT_EQ(ReadFileBytes(Path("a.log")), ReadFileBytes(Path("b.log")));

    const std::vector<double> taps = UnquantizedTaps(row.spec);
    // Taps quantized to N bits are integers 2^N times the size of the float ones, so the reference
    // is scaled to match: by 4096 at 12 bits.
    const long double scale = std::ldexp(1.0L, row.bitWidth);
    const std::vector<std::string> floatRows = Lines(ReadFileBytes(withFloat));
    const std::vector<std::string> plainRows = Lines(ReadFileBytes(plain));
    // A header and 1024 bins. The loop below indexes up to row 1024, so a shorter file has to end
    // the test here.
    ASSERT_EQ(floatRows.size(), 1025u);
    ASSERT_EQ(plainRows.size(), 1025u);
    EXPECT_EQ(floatRows[0], plainRows[0] + ",float_magnitude,float_magnitude_db");
    for (int bin = 0; bin < 1024; ++bin) {
        const std::string& line = floatRows[static_cast<size_t>(bin) + 1];
        const std::string& before = plainRows[static_cast<size_t>(bin) + 1];
        // The comma is part of the comparison, so that a last number with extra digits, such as
        // 0.51 where the plain row has 0.5, does not pass as an unchanged prefix.
        ASSERT_EQ(line.substr(0, before.size() + 1), before + ",") << "bin " << bin;
        double magnitude = 0.0;
        double decibels = 0.0;
        // Scanning starts at the comma that follows the seven old columns, and both new numbers
        // must be read before they are compared.
        ASSERT_EQ(std::sscanf(line.c_str() + before.size(), ",%lf,%lf", &magnitude, &decibels), 2);
        // The reference is the transform summed directly from its definition, independent of the
        // program's own response code. Bin b lies at frequency b / 2048, so bin 512 is 0.25 and
        // the last bin, 1023, stops just short of 0.5.
        long double re = 0.0L;
        long double im = 0.0L;
        for (size_t n = 0; n < taps.size(); ++n) {
            const long double angle = -2.0L * std::numbers::pi_v<long double> *
                                      static_cast<long double>(n) * bin / 2048.0L;
            re += taps[n] * std::cos(angle);
            im += taps[n] * std::sin(angle);
        }
        const double expected = static_cast<double>(std::sqrt(re * re + im * im) * scale);
        // The tolerance grows with the scale, as rounding in the magnitudes does: about 4.1e-9 at
        // 12 bits and 0.0043 at 32 bits.
        EXPECT_NEAR(magnitude, expected, 1e-12 * static_cast<double>(scale)) << "bin " << bin;
        // The 1e-12 inside the logarithm keeps a zero magnitude finite, at -240 dB; the expected
        // value has to include it to agree in deep nulls.
        EXPECT_NEAR(decibels, 20.0 * std::log10(expected + 1e-12), 1e-6) << "bin " << bin;
    }
}

// One row for each branch of UnquantizedTaps, the second at 32 bits, where the scale is 2^32.
INSTANTIATE_TEST_SUITE_P(
    SpecKinds, FloatResponseTest,
    testing::Values(FloatResponseRow{"equiripple_lowpass_12_bits", kLowpassFir, 12},
                    FloatResponseRow{"kaiser_bandpass_32_bits", kKaiserBandpass, 32}),
    [](const testing::TestParamInfo<FloatResponseRow>& info) { return info.param.name; });

// The picture's lines but the verdict and its box (the line before it), and the verdict.
struct PictureParts {
    std::vector<std::string> rest;
    std::string verdict;
};

// The verdict is found by how its text starts, so one search string serves with and without the
// float figure behind it. The matching line must have a line before it, because that one is
// removed from the rest. With no match, the verdict stays empty and the callers' ends_with checks
// fail.
PictureParts SplitVerdict(const std::string& svg, const std::string& verdictStart) {
    PictureParts parts;
    for (const std::string& line : Lines(svg)) {
        if (line.find(">" + verdictStart) != std::string::npos) {
            parts.verdict = line;
            parts.rest.pop_back();
        } else {
            parts.rest.push_back(line);
        }
    }
    return parts;
}

// The picture gains the float trace (its lines and ink) and the verdict its
// figure; everything else is the picture without --float.
TEST_F(TapforgeCliTest, PlotWithFloatDrawsTheFloatTraceBesideTheIntegerTaps) {
    const fs::path withFloat = Path("float.svg");
    const fs::path plain = Path("plain.svg");
    // Both runs share these arguments, targets included, because the verdict compared below needs
    // targets to judge.
    const std::vector<std::string> common{
        "--bitwidth", "8",      "--target", "1=0.1dB",
        "--target",   "2=40dB", "--log",    Path("d.log").string()};
    std::vector<std::string> arguments = common;
    arguments.insert(arguments.end(),
                     {"--float", "--plot", withFloat.string(), kLowpassFir.string()});
    // The exit status follows the integer taps: it is 5 here and in the run without --float,
    // although the float design meets the target.
    EXPECT_EQ(Run(arguments).status, 5);  // 8 bits miss the pass band's ripple
    arguments = common;
    arguments.insert(arguments.end(), {"--plot", plain.string(), kLowpassFir.string()});
    EXPECT_EQ(Run(arguments).status, 5);

    std::string svg = ReadFileBytes(withFloat);
    const std::string rule = "line.float{stroke:#009e73}";
    ASSERT_NE(svg.find(rule), std::string::npos);
    // The style rule is cut out of the text rather than filtered as a line, so whatever shares its
    // line is still compared. The assertion above comes first because erasing at npos would throw.
    svg.erase(svg.find(rule), rule.size());
    std::string kept;
    int floatLines = 0;
    for (const std::string& line : Lines(svg)) {
        // Only lines that begin with the float class are taken out; anything else --float added
        // would stay in the kept text and fail the comparison at the end.
        if (line.starts_with("<line class=\"float\"")) {
            ++floatLines;
        } else {
            kept += line + "\n";
        }
    }
    EXPECT_EQ(floatLines, 1024);  // one per bin, on the magnitude panel only
    const std::string verdict = "Band 1 misses 0.1 dB by 0.04812 dB at f = 0.04053";
    const PictureParts floatParts = SplitVerdict(kept, verdict);
    const PictureParts plainParts = SplitVerdict(ReadFileBytes(plain), verdict);
    // The integer verdict has to be identical in both pictures. The float figure may only follow
    // it, and the plain picture must close its text element right after it.
    EXPECT_TRUE(
        floatParts.verdict.ends_with(">" + verdict + "; float design: margin 0.08823 dB</text>"))
        << floatParts.verdict;
    EXPECT_TRUE(plainParts.verdict.ends_with(">" + verdict + "</text>")) << plainParts.verdict;
    EXPECT_EQ(floatParts.rest, plainParts.rest);
}

// Each target line and the verdict end with the float design's figures, measured
// as the integer taps' are; the lines before them are those without --float.
TEST_F(TapforgeCliTest, TargetLinesGiveTheFloatDesignsFiguresBeside) {
    const std::vector<std::string> common{
        "--bitwidth",        "8",      "--target", "1=0.1dB",
        "--target",          "2=40dB", "--log",    Path("d.log").string(),
        kLowpassFir.string()};
    // --float goes in front so that the shared list can keep SPECFILE last and serve the plain run
    // unchanged.
    std::vector<std::string> arguments{"--float"};
    arguments.insert(arguments.end(), common.begin(), common.end());
    const CliRun run = Run(arguments);
    const CliRun plain = Run(common);
    EXPECT_EQ(run.status, plain.status);

    RemezSpec spec = ReadRemez(kLowpassFir);
    // The same targets as on the command line, set by hand: band 1 is index 0. The taps are
    // unquantized, so CheckRequirements is given bit width 0.
    spec.targets[0] = "0.1dB";
    spec.targets[1] = "40dB";
    const std::vector<double> taps = UnquantizedTaps(kLowpassFir);
    const RequirementCheck floatCheck = CheckRequirements(spec, taps, 0);
    const std::vector<std::string> lines = Lines(run.err);
    const std::vector<std::string> plainLines = Lines(plain.err);
    // Two target lines and the verdict, and nothing else; the indexing below relies on it.
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(plainLines.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        char figure[64];
        std::snprintf(figure, sizeof figure, "; float design: deviation %.4E",
                      floatCheck.results[i].achieved);
        // Appending to the plain run's line checks two things at once: that the integer figures
        // are unchanged and that the float figure is the last thing on the line.
        EXPECT_EQ(lines[i], plainLines[i] + figure);
    }
    // The verdict names band 1, whose ripple 8 bits miss.
    char margin[64];
    // The margin is that of band 1, the band the verdict is about, printed to four significant
    // digits.
    std::snprintf(margin, sizeof margin, "; float design: margin %.4g dB",
                  floatCheck.results[0].Margin());
    EXPECT_EQ(lines[2], plainLines[2] + margin);
}

// These rows join a suite that an included header provides, under a prefix of their own. The last
// two rows give a valid bit width, so only the excluded mode can cause the refusal; all three
// cases share one message.
INSTANTIATE_TEST_SUITE_P(
    FloatCommandLines, UsageErrorTest,
    testing::Values(
        UsageRow{"float_without_a_bit_width",
                 {"--float", "a.fir"},
                 "--float sets the float design beside integer taps: it needs --bitwidth N above 0 "
                 "and a plain design (not --window-values or --minimum-length)"},
        UsageRow{"float_with_window_values",
                 {"--float", "--bitwidth", "8", "--window-values", "a.wfir"},
                 "--float sets the float design beside integer taps: it needs --bitwidth N above 0 "
                 "and a plain design (not --window-values or --minimum-length)"},
        UsageRow{"float_with_minimum_length",
                 {"--float", "--bitwidth", "8", "--minimum-length", "--target", "1=0.1dB", "a.fir"},
                 "--float sets the float design beside integer taps: it needs --bitwidth N above 0 "
                 "and a plain design (not --window-values or --minimum-length)"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

}  // namespace

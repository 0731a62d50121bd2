// --apply INPUT OUTPUT: the filtered signal checked against independent
// references (numpy's convolve, an integer model in Python's own integers, each
// in signal_check.py, reading the output with scipy.io.wavfile), its bytes
// repeatable, and every refusal leaving no output file.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli_test_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kCheck =
    std::string("/usr/bin/python3 ") + TAPFORGE_SOURCE_DIR + "/cli/tests/signal_check.py";

struct ScriptRun {
    int status;
    std::string out;
};

// signal_check.py with `arguments` (already quoted where they need it).
ScriptRun RunCheck(const std::string& arguments) {
    FILE* pipe = popen((kCheck + " " + arguments + " 2>&1").c_str(), "r");
    std::string out;
    char buffer[4096];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    const int status = pipe == nullptr ? -1 : pclose(pipe);
    return {status, out};
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ApplyTest : public TapforgeCliTest {
protected:
    // A WAV file of 16-bit stereo noise up to `amplitude`; false under wine,
    // whose build reads no WAV.
    std::string NoiseWav(int frames, int amplitude) const {
        std::string path = Path("in.wav").string();
        EXPECT_EQ(RunCheck("noise " + path + " " + std::to_string(frames) + " " +
                           std::to_string(amplitude))
                      .status,
                  0);
        return path;
    }

    // Designs lowpass.fir at `bitWidth`, its taps exported to taps.csv, and
    // filters `input` into `output`.
    CliRun Apply(const std::string& input, const std::string& output, int bitWidth,
                 const std::vector<std::string>& more = {}) const {
        std::vector<std::string> arguments = {"--log",
                                              Path("log.txt").string(),
                                              "--bitwidth",
                                              std::to_string(bitWidth),
                                              "--export",
                                              Path("taps.csv").string(),
                                              "--apply",
                                              input,
                                              Path(output).string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back(kLowpassFir.string());
        return Run(arguments);
    }
};

struct FloatRow {
    const char* name;
    const char* input;   // "wav" or "csv"
    const char* output;  // the output file's name
};

class ApplyFloatTest : public ApplyTest, public testing::WithParamInterface<FloatRow> {};

// Floating-point taps: the output is the input convolved with the taps, cut to
// the input's length.
TEST_P(ApplyFloatTest, EqualsNumpyConvolve) {
    const FloatRow& row = GetParam();
    const bool wav = std::string(row.input) == "wav" || std::string(row.output).ends_with(".wav");
    if (wav && RunsWindowsProgram()) {
        GTEST_SKIP() << "the Windows build reads and writes no WAV";
    }
    std::string input = Path("in.csv").string();
    if (std::string(row.input) == "wav") {
        input = NoiseWav(3000, 30000);
    } else {
        ASSERT_EQ(RunCheck("csv " + input + " 3000").status, 0);
    }
    const CliRun run = Apply(input, row.output, 0);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const ScriptRun check = RunCheck("float " + input + " " + Path(row.output).string() + " " +
                                     Path("taps.csv").string());
    EXPECT_EQ(check.status, 0) << check.out;
}

INSTANTIATE_TEST_SUITE_P(Signals, ApplyFloatTest,
                         testing::Values(FloatRow{"wav_to_float_wav", "wav", "out.wav"},
                                         FloatRow{"wav_to_csv", "wav", "out.csv"},
                                         FloatRow{"csv_to_csv", "csv", "out.CSV"}),
                         [](const testing::TestParamInfo<FloatRow>& info) {
                             return std::string(info.param.name);
                         });

struct IntegerRow {
    const char* name;
    int amplitude;         // of the 16-bit input noise
    const char* format;    // --output-format
    bool expectSaturated;  // the model clips samples
};

class ApplyIntegerTest : public ApplyTest, public testing::WithParamInterface<IntegerRow> {};

// Integer taps with 16-bit input: the exact integer sum scaled by 2^-b, rounded
// once to the output (ties to even, clipped at full scale), and the count of
// clipped samples on standard error, as the integer model finds them.
TEST_P(ApplyIntegerTest, EqualsIntegerModelExactly) {
    if (RunsWindowsProgram()) {
        GTEST_SKIP() << "the Windows build reads and writes no WAV";
    }
    const IntegerRow& row = GetParam();
    const std::string input = NoiseWav(1500, row.amplitude);
    const CliRun run = Apply(input, "out.wav", 12, {"--output-format", row.format});
    ASSERT_EQ(run.status, 0) << run.err;
    const ScriptRun check = RunCheck("integer " + input + " " + Path("out.wav").string() + " " +
                                     Path("taps.csv").string() + " 12");
    ASSERT_EQ(check.status, 0) << check.out;
    long long saturated = -1;
    long long ties = -1;
    ASSERT_EQ(std::sscanf(check.out.c_str(), "saturated %lld ties %lld", &saturated, &ties), 2)
        << check.out;
    EXPECT_EQ(saturated > 0, row.expectSaturated) << check.out;
    EXPECT_EQ(run.err, saturated > 0 ? std::to_string(saturated) + " samples saturated\n" : "");
    if (std::string(row.format) == "pcm16") {
        EXPECT_GT(ties, 0) << "no output fell halfway between two integers: " << check.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ApplyIntegerTest,
                         testing::Values(IntegerRow{"pcm16_quiet", 8000, "pcm16", false},
                                         IntegerRow{"pcm16_clipping", 32767, "pcm16", true},
                                         IntegerRow{"float_loud", 32767, "float", false}),
                         [](const testing::TestParamInfo<IntegerRow>& info) {
                             return std::string(info.param.name);
                         });

// The same input gives the same bytes: no time stamp in the file.
TEST_F(ApplyTest, SameInputGivesSameBytes) {
    if (RunsWindowsProgram()) {
        GTEST_SKIP() << "the Windows build reads and writes no WAV";
    }
    const std::string input = NoiseWav(2000, 20000);
    for (const char* format : {"float", "pcm24"}) {
        ASSERT_EQ(Apply(input, "first.wav", 0, {"--output-format", format}).status, 0);
        ASSERT_EQ(Apply(input, "second.wav", 0, {"--output-format", format}).status, 0);
        EXPECT_EQ(Bytes(Path("first.wav")), Bytes(Path("second.wav"))) << format;
    }
}

// A design's frequencies are fractions of the rate it runs at: a signal at
// another rate than the specification's gets a note; at the same rate, or
// with no rate to compare, none.
TEST_F(ApplyTest, SignalAtAnotherRateThanTheDesignsGetsANote) {
    if (RunsWindowsProgram()) {
        GTEST_SKIP() << "the Windows build reads and writes no WAV";
    }
    const std::string input = NoiseWav(500, 100);  // at 48 kHz
    const CliRun other = Apply(input, "other.wav", 0, {"--sample-rate", "44100"});
    EXPECT_EQ(other.status, 0);
    EXPECT_EQ(other.err, input +
                             ": the signal is sampled at 48000 Hz, the design at 44100 Hz: its "
                             "frequencies scale with the signal's rate\n");
    for (const std::vector<std::string>& rate :
         {std::vector<std::string>{"--sample-rate", "48000"}, std::vector<std::string>{}}) {
        const CliRun same = Apply(input, "same.wav", 0, rate);
        EXPECT_EQ(same.status, 0);
        EXPECT_EQ(same.err, "");
    }
}

TEST_F(ApplyTest, WindowsBuildRefusesWav) {
    if (!RunsWindowsProgram()) {
        GTEST_SKIP() << "this build reads WAV files";
    }
    WriteFile(Path("in.wav"), "RIFF");
    const CliRun run = Apply(Path("in.wav").string(), "out.csv", 0);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Could not read " + Path("in.wav").string() +
                           ": this build of Tapforge reads and writes CSV signal files only, not "
                           "WAV\n");
    EXPECT_FALSE(fs::exists(Path("out.csv")));
}

struct RefusalRow {
    const char* name;
    const char* input;    // the input's file name
    std::string content;  // its bytes
    const char* output;   // the output's file name
    std::string reason;   // expected in the message
    bool wav;             // a WAV file takes part (not run under wine)
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

class ApplyRefusalTest : public ApplyTest, public testing::WithParamInterface<RefusalRow> {};

// A signal that cannot be read or written: its message, exit status 2, and the
// output file left as it was: absent, or the previous file kept.
TEST_P(ApplyRefusalTest, LeavesNoOutput) {
    const RefusalRow& row = GetParam();
    if (row.wav && RunsWindowsProgram()) {
        GTEST_SKIP() << "the Windows build reads and writes no WAV";
    }
    const std::string input = Path(row.input).string();
    WriteFile(input, row.content);
    WriteFile(Path("previous.wav"), "previous");
    WriteFile(Path("previous.csv"), "previous");
    const CliRun run = Apply(input, row.output, 0);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(row.reason), std::string::npos) << run.err;
    EXPECT_EQ(Bytes(Path("previous.wav")), "previous");
    EXPECT_EQ(Bytes(Path("previous.csv")), "previous");
    EXPECT_FALSE(fs::exists(Path("out.wav")));
    EXPECT_FALSE(fs::exists(Path("out.csv")));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ApplyRefusalTest,
    testing::Values(
        RefusalRow{"wav_not_riff", "in.wav", "just text\n", "out.wav", ": Format not recognised\n",
                   true},
        RefusalRow{"wav_empty", "in.wav", "", "out.csv", ": the file is empty\n", true},
        RefusalRow{
            "wav_cut_short", "in.wav",
            std::string("RIFF\x2c\x10\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0"
                        "\x02\0\x10\0data\x00\x10\0\0\x01\0\x02\0",
                        48),
            "out.csv", "the file is cut short: its data chunk claims 4096 bytes", true},
        RefusalRow{"csv_sample_not_a_number", "in.csv", "a,b\n0.5,0.25\n0.5,x\n", "out.csv",
                   "in.csv, line 3: \"x\" is not a number\n", false},
        RefusalRow{"csv_to_wav_without_rate", "in.csv", "0.5\n", "out.wav",
                   "a WAV file needs a sampling rate", true},
        RefusalRow{"unknown_input_extension", "in.txt", "0.5\n", "out.csv",
                   ": not a signal file (expected .wav or .csv)\n", false},
        RefusalRow{"unknown_output_extension", "in.csv", "0.5\n", "previous.wav.bak",
                   ": not a signal file (expected .wav or .csv)\n", false},
        RefusalRow{"output_over_previous", "in.csv", "0.5\n0.5,0.5\n", "previous.csv",
                   "in.csv, line 2: 2 values where the first row has 1\n", false}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ApplyCommandLines, UsageErrorTest,
    testing::Values(
        UsageRow{"apply_one_value",
                 {"a.fir", "--apply", "in.wav"},
                 "--apply needs two values: INPUT OUTPUT"},
        UsageRow{"output_format_without_apply",
                 {"--output-format", "pcm16", "a.fir"},
                 "--output-format sets the samples of --apply's OUTPUT: it needs --apply"},
        UsageRow{"output_format_with_csv_output",
                 {"--apply", "in.wav", "out.Csv", "--output-format", "float", "a.fir"},
                 "--output-format sets the samples of a .wav OUTPUT: a .csv OUTPUT holds them as "
                 "text"},
        UsageRow{"output_format_unknown",
                 {"--apply", "in.wav", "out.wav", "--output-format", "pcm8", "a.fir"},
                 "--output-format must be pcm16, pcm24 or float, not \"pcm8\""},
        UsageRow{"apply_window_values",
                 {"--window-values", "--apply", "in.wav", "out.wav", "a.wfir"},
                 "--apply filters with the taps of a plain design: not with --window-values, "
                 "--minimum-length or --minimum-bitwidth"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return std::string(info.param.name); });

}  // namespace

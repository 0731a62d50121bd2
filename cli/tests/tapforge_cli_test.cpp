// Runs the built tapforge-cli with argument lists and checks its exit status, its
// standard output and error, and the log it writes against the engine's own output.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "report/design_log.h"
#include "report/design_notifier.h"
#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "test_support/design_log_text.h"
#include "window/window_designer.h"

// POSIX leaves this declaration to the program. Start passes it to posix_spawn, so the child runs
// with the environment of the test process.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Compared byte for byte, line breaks and indentation included: as the end of standard error in
// UsageErrorTest and as the beginning of standard output in the help test.
const std::string kUsageLine =
    "Usage: tapforge-cli [--log FILE] [--bitwidth N] [--alternate] [--window-values]\n"
    "                    [--plot FILE.svg] [--plot-size WxH] [--response FILE.csv]\n"
    "                    [--export FILE] SPECFILE\n";

// What one finished run left behind. Finish fills the fields in this order by brace
// initialization, so reordering them needs a change there too.
struct CliRun {
    int status;  // exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Binary mode keeps "\n" as a single byte. The stream is a temporary, so it is closed at the end
// of the statement and a program started next reads the whole content.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Joins the messages without a separator. The result can therefore be compared directly with the
// program's standard error, where messages also follow one another with nothing added.
class NoticeCollector : public DesignNotifier {
public:
    void Notify(const std::string& message) override { notices += message; }
    std::string notices;
};

// The log the engine writes for a .fir file, designed directly, and the notices
// the design gave.
struct EngineDesign {
    std::string log;
    std::string notices;
};

// Reads the specification, passes it to the chosen designer, validates and designs into memory,
// which gives the bytes a run of the program is expected to reproduce. A bitWidth of 0 asks for
// floating-point taps.
EngineDesign EngineRemezDesign(const fs::path& specFile, bool alternate, int bitWidth) {
    RemezSpec spec;
    std::ifstream in(specFile, std::ios::binary);
    ReadFirFile(in, spec);
    // Declared before the alternate designer, which reports into it while designing. Locals are
    // destroyed in reverse order, so the collector outlives the designer.
    NoticeCollector notices;
    CRemezDesigner classic;
    CRemezAltDesigner alternative(notices);
    // The cast gives both branches the base type, so the conditional yields a reference to one of
    // the two objects above and copies neither.
    CFirDesigner& designer = alternate ? static_cast<CFirDesigner&>(alternative) : classic;
    PassSpecToDesigner(spec, designer);
    // EXPECT and not ASSERT, because a fatal assertion can only return from a void function. A
    // refused specification marks the test as failed and the helper runs on.
    EXPECT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
    std::ostringstream log(std::ios::binary);
    DesignLog designLog(log);
    designer.Design(designLog, bitWidth);
    return {log.str(), notices.notices};
}

// For the tests that compare the log only; the notices of the design are dropped.
std::string EngineRemezLog(const fs::path& specFile, bool alternate, int bitWidth) {
    return EngineRemezDesign(specFile, alternate, bitWidth).log;
}

// The log and the first `valueCount` returned values of a .wfir file, designed directly.
struct EngineWindowDesign {
    std::string log;
    std::string values;  // one "%.14E" line per value
};

// The window counterpart of EngineRemezDesign. returnWindow chooses whether Design hands back the
// window or the taps. valueCount must not exceed the number of values returned; callers that want
// just the log pass 0.
EngineWindowDesign DesignWindowDirectly(const fs::path& specFile, int bitWidth, bool returnWindow,
                                        int valueCount) {
    WindowSpec spec;
    std::ifstream in(specFile, std::ios::binary);
    ReadWfirFile(in, spec);
    CWindowDesigner designer;
    PassSpecToDesigner(spec, designer);
    designer.SetReturnWindow(returnWindow);
    EXPECT_TRUE(designer.Validate(true)) << designer.GetErrorText();
    std::ostringstream log(std::ios::binary);
    DesignLog designLog(log);
    // The values are turned into text before the designer goes out of scope, so callers hold
    // strings and do not depend on how long this pointer stays valid.
    const double* values = designer.Design(designLog, bitWidth);
    std::string lines;
    for (int i = 0; i < valueCount; ++i) {
        // The longest "%.14E" text has a sign, a digit, the point, 14 digits, "E", a sign and
        // three exponent digits. That is 22 characters, or 24 bytes with the newline and the
        // terminator, so 40 is enough.
        char line[40];
        std::snprintf(line, sizeof line, "%.14E\n", values[i]);
        lines += line;
    }
    return {log.str(), lines};
}

// Whether `err` is the message for a value of `count` that is not finite
// ("Tap 2 of 35 is not a finite number (nan)").
bool SaysNotFinite(const std::string& err, const std::string& what, int count) {
    const std::string middle = " of " + std::to_string(count) + " is not a finite number (";
    // rfind with position 0 tests for a prefix. It comes first, so back() is not reached with an
    // empty string. The last condition demands exactly one newline, at the very end, so a second
    // message would fail.
    return err.rfind(what + " ", 0) == 0 && err.find(middle) != std::string::npos &&
           err.back() == '\n' && err.find('\n') == err.size() - 1;
}

// Gives each test a folder of its own and the means to run the program in it. Start launches a
// run, Finish waits for it and collects its output, and Run does both. Start and Finish are
// separate so that a test can kill a run or keep two going at once.
class TapforgeCliTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the string has to be modifiable, and
        // dir_ can only be set after the call. When the assertion fails, GoogleTest skips the test
        // body.
        std::string pattern = (fs::temp_directory_path() / "tapforge-cli-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Removes everything in the folder, so a test that takes away write permission must restore it
    // before it ends.
    void TearDown() override { fs::remove_all(dir_); }

    // An empty name yields the test folder itself, which the read-only folder test uses to change
    // its permissions.
    fs::path Path(const std::string& name) const { return dir_ / name; }

    // Starts the program; its standard output and error go to files whose names
    // begin with `name`, so that runs at the same time keep theirs apart.
    pid_t Start(const std::vector<std::string>& arguments, const std::string& name = "") const {
        // Files take the output instead of pipes, so the program cannot block on a full pipe while
        // the test is only waiting for it to exit.
        const std::string outPath = Path(name + "stdout").string();
        const std::string errPath = Path(name + "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // O_TRUNC lets one test run the program several times: each run starts with empty output
        // files. For the same reason a run must be finished before another one with the same name
        // is started.
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // The first entry is the program's own path, as is usual for argv[0]. posix_spawn takes
        // pointers to non-const char but does not modify the strings, hence the casts. The
        // pointers stay valid because `arguments` outlives the call.
        std::vector<char*> argv{const_cast<char*>(TAPFORGE_CLI_PATH)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        // The argument array has no length of its own; the null pointer marks its end.
        argv.push_back(nullptr);
        pid_t pid = 0;
        // posix_spawn returns the error number itself and does not report through errno, so 0 is
        // the only success value.
        const int spawnError =
            posix_spawn(&pid, TAPFORGE_CLI_PATH, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawnError, 0);
        return pid;
    }

    // Waits for a run Start began with the same `name`.
    CliRun Finish(pid_t pid, const std::string& name = "") const {
        int waitStatus = 0;
        waitpid(pid, &waitStatus, 0);
        const int status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
        return {status, ReadFileBytes(Path(name + "stdout")), ReadFileBytes(Path(name + "stderr"))};
    }

    // Uses the empty name, so the output lands in "stdout" and "stderr" and replaces that of an
    // earlier Run in the same test.
    CliRun Run(const std::vector<std::string>& arguments) const { return Finish(Start(arguments)); }

    fs::path dir_;
};

// An example from the source tree. The tests only read it; variants of it are written to the test
// folder.
const fs::path kLowpassFir = fs::path(TAPFORGE_SOURCE_DIR) / "examples" / "lowpass.fir";

// Without --log and --bitwidth the log goes to standard output, and its text is that of a
// floating-point design.
TEST_F(TapforgeCliTest, ClassicDesignGoesToStandardOutput) {
    const CliRun run = Run({kLowpassFir.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, EngineRemezLog(kLowpassFir, false, 0));
}

// One combination of designer and number format. The name becomes part of the test name, so it
// must be unique in its suite and consist of letters, digits and underscores.
struct RemezDesignRow {
    const char* name;
    bool alternate;
    int bitWidth;
};

// GoogleTest finds this overload through the row's namespace. Without it a failing parameter would
// be printed as raw bytes, pointer values included.
void PrintTo(const RemezDesignRow& row, std::ostream* out) {
    *out << row.name;
}

// Adds the row to the common fixture, so each row runs in its own fresh folder.
class RemezDesignTest : public TapforgeCliTest,
                        public testing::WithParamInterface<RemezDesignRow> {};

TEST_P(RemezDesignTest, WritesTheEnginesLogToTheLogFile) {
    const RemezDesignRow& row = GetParam();
    const fs::path log = Path("design.log");
    // A log already in place makes the comparison below also show that the old content is replaced
    // and not added to.
    WriteFile(log, "an older and much longer log that the design replaces\n");
    std::vector<std::string> arguments{"--log", log.string(), "--bitwidth",
                                       std::to_string(row.bitWidth)};
    if (row.alternate) {
        arguments.push_back("--alternate");
    }
    arguments.push_back(kLowpassFir.string());
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // With --log, standard output stays empty; the log goes to one place or the other.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(log), EngineRemezLog(kLowpassFir, row.alternate, row.bitWidth));
}

// Both designers appear with bit width 0, which means floating point, and with an integer width,
// so either option is covered with and without the other.
INSTANTIATE_TEST_SUITE_P(Designers, RemezDesignTest,
                         testing::Values(RemezDesignRow{"classic_floating_point", false, 0},
                                         RemezDesignRow{"classic_16_bits", false, 16},
                                         RemezDesignRow{"alternate_floating_point", true, 0},
                                         RemezDesignRow{"alternate_32_bits", true, 32}),
                         [](const testing::TestParamInfo<RemezDesignRow>& info) {
                             return info.param.name;
                         });

// Ten narrow bands at 512 taps: the alternate exchange runs into its pass limit,
// after about half a second at grid density 64.
std::string TenBandsFir(int gridDensity) {
    std::string tenBands = "T#1\nL#512\nG#" + std::to_string(gridDensity) + "\nB#10\n";
    for (int band = 1; band <= 10; ++band) {
        const double lower = 0.051 * (band - 1);
        tenBands += "Band " + std::to_string(band) + "#  " + std::to_string(lower) + " " +
                    std::to_string(lower + 0.041) + " " + std::to_string(band % 2) + " 1\n";
    }
    return tenBands;
}

// The names in `folder`, so that a test can see that no temporary file is left.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST_F(TapforgeCliTest, RunKilledDuringTheDesignLeavesThePreviousLogWhole) {
    const fs::path spec = Path("ten-bands.fir");
    WriteFile(spec, TenBandsFir(64));
    // The log has a folder to itself, because the program's standard output and error files are
    // created in the test folder and would be counted by Entries.
    const fs::path folder = Path("logs");
    fs::create_directory(folder);
    const fs::path log = folder / "design.log";
    // A real log of another design, so a truncated, mixed or replaced file is told apart from it
    // by comparing bytes.
    const std::string previous = EngineRemezLog(kLowpassFir, false, 0);
    WriteFile(log, previous);

    const pid_t pid = Start({"--alternate", "--log", log.string(), spec.string()});
    // Stopped as soon as it has begun the new log (a file beside the old one, or
    // the old one changed), long before the design ends.
    const auto begunLog = [&] {
        return Entries(folder).size() > 1 || ReadFileBytes(log) != previous;
    };
    // Bounds the wait in case no new log is ever begun. The steady clock is not moved by changes
    // of the system time, and the 1 ms polls are short beside a design of about half a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!begunLog() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SIGKILL cannot be caught, so the program gets no chance to clean up or to finish the file. A
    // child that has already ended keeps its process id until waitpid collects it, so the signal
    // cannot hit another process.
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int waitStatus = 0;
    // Waits here and not through Finish, which reduces every signal to -1. This test must know
    // that the signal ended the run; otherwise the comparison below would say nothing about an
    // interrupted design.
    waitpid(pid, &waitStatus, 0);
    ASSERT_TRUE(WIFSIGNALED(waitStatus)) << "the design ended before it was stopped";
    EXPECT_EQ(ReadFileBytes(log), previous);
}

// Either run may be the last to put its log in place, so either text is accepted, but a mixture or
// a partial file is not. The two designs differ in designer and bit width, so their logs can be
// told apart.
TEST_F(TapforgeCliTest, RunsWritingOneLogAtOnceLeaveOneWholeLog) {
    const fs::path folder = Path("logs");
    fs::create_directory(folder);
    const fs::path log = folder / "design.log";
    const std::string floating = EngineRemezLog(kLowpassFir, false, 0);
    const std::string integer = EngineRemezLog(kLowpassFir, true, 16);
    // A clash depends on timing, so the pair is started many times. From the second round on, the
    // runs also find a log already there.
    for (int round = 0; round < 50; ++round) {
        // The two names keep the output files apart; with a shared name each run would truncate
        // the other's.
        const pid_t first = Start({"--log", log.string(), kLowpassFir.string()}, "first-");
        const pid_t second =
            Start({"--alternate", "--bitwidth", "16", "--log", log.string(), kLowpassFir.string()},
                  "second-");
        EXPECT_EQ(Finish(first, "first-").status, 0);
        EXPECT_EQ(Finish(second, "second-").status, 0);
        const std::string written = ReadFileBytes(log);
        ASSERT_TRUE(written == floating || written == integer)
            << "round " << round << " left a log of " << written.size() << " bytes";
    }
    // Checked after all rounds, so a temporary file left by any one of them shows up here.
    EXPECT_EQ(Entries(folder), std::set<std::string>{"design.log"});
}

// Notices accompany a design that succeeds: the status stays 0, and the log on standard output is
// the engine's, without notice text mixed in.
TEST_F(TapforgeCliTest, AlternateDesignersNoticesGoToStandardError) {
    const fs::path spec = Path("ten-bands.fir");
    // The coarser grid density of 16 is enough here. The run does not have to last long, as it
    // does in the test that kills it.
    WriteFile(spec, TenBandsFir(16));
    const EngineDesign engine = EngineRemezDesign(spec, true, 0);

    const CliRun run = Run({"--alternate", spec.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, engine.notices);
    EXPECT_EQ(run.out, engine.log);
}

// The band value is text and goes into the specification as written. Formatting a double of 1e308
// with std::to_string would spell out 309 digits before the point.
struct UnusableTapsRow {
    const char* name;
    const char* bandValue;  // band 1's value; valid, but the design overflows with it
    int bitWidth;
    bool alternate;
    std::string err;  // the notices and the tap message
};

void PrintTo(const UnusableTapsRow& row, std::ostream* out) {
    *out << row.name;
}

class UnusableTapsTest : public TapforgeCliTest,
                         public testing::WithParamInterface<UnusableTapsRow> {};

// Taps that are no filter give status 3 with the first of them named; the log is
// written all the same, as the engine writes it.
TEST_P(UnusableTapsTest, GiveStatus3WithTheLogWritten) {
    const UnusableTapsRow& row = GetParam();
    const fs::path spec = Path("overflow.fir");
    // Type, length and grid density are not given, so they keep the values RemezSpec starts with;
    // the messages below expect 35 taps.
    WriteFile(spec, std::string("B#2\nBand 1#  0 0.2 ") + row.bandValue + " 1\nBand 2#  0.3 0.5 0 1\n");
    const fs::path log = Path("design.log");
    std::vector<std::string> arguments{"--log", log.string(), "--bitwidth",
                                       std::to_string(row.bitWidth), spec.string()};
    if (row.alternate) {
        // The option lands behind SPECFILE, so these rows also cover options that follow the file
        // name.
        arguments.push_back("--alternate");
    }
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(log), EngineRemezLog(spec, row.alternate, row.bitWidth));
}

// The minus sign comes from the sign bit of the NaN, so this text fixes the sign as well as the
// tap number. SaysNotFinite is the looser check.
const std::string kTapNaN = "Tap 1 of 35 is not a finite number (-nan)\n";
// Held as a std::string so that the rows can join it with the tap message. The notice is expected
// first, as it is given during the design.
const std::string kAlternateNotFinite = CRemezAltDesigner::kNotFiniteMessage;

// With 1e308 the alternate designer gives its notice ahead of the tap message. With 1e100 the taps
// are still finite, so no notice is expected, but 7.55181e+101 is far beyond the largest signed
// 64-bit integer, about 9.22e+18.
INSTANTIATE_TEST_SUITE_P(
    Overflows, UnusableTapsTest,
    testing::Values(
        UnusableTapsRow{"classic_band_value_near_the_largest_double", "1e308", 0, false, kTapNaN},
        UnusableTapsRow{"alternate_band_value_near_the_largest_double", "1e308", 0, true,
                        kAlternateNotFinite + kTapNaN},
        UnusableTapsRow{"classic_nan_taps_at_16_bits", "1e308", 16, false, kTapNaN},
        UnusableTapsRow{"alternate_nan_taps_at_16_bits", "1e308", 16, true,
                        kAlternateNotFinite + kTapNaN},
        // Finite taps whose integers at 16 bits are beyond the 64-bit range.
        UnusableTapsRow{"classic_integer_taps_beyond_64_bits", "1e100", 16, false,
                        "Tap 1 of 35 does not fit a 64-bit integer (7.55181e+101)\n"},
        UnusableTapsRow{"alternate_integer_taps_beyond_64_bits", "1e100", 16, true,
                        "Tap 1 of 35 does not fit a 64-bit integer (7.55181e+101)\n"}),
    [](const testing::TestParamInfo<UnusableTapsRow>& info) { return info.param.name; });

// finalLength is also the number of values read through the pointer that Design returns, so a
// figure that is too large would read past them. It can differ from the length in the file: "L#34"
// gives 35 values in one row and 34 in another.
struct WindowDesignRow {
    const char* name;
    std::string specFile;
    int bitWidth;
    int finalLength;  // values the designer returns
};

void PrintTo(const WindowDesignRow& row, std::ostream* out) {
    *out << row.name;
}

class WindowDesignTest : public TapforgeCliTest,
                         public testing::WithParamInterface<WindowDesignRow> {
protected:
    // The .wfir extension matters: the program tells the two kinds of design apart by it.
    fs::path WriteSpec() const {
        const fs::path spec = Path("design.wfir");
        WriteFile(spec, GetParam().specFile);
        return spec;
    }
};

TEST_P(WindowDesignTest, WritesTheEnginesLogToTheLogFile) {
    const fs::path spec = WriteSpec();
    const fs::path log = Path("design.log");
    // Here SPECFILE comes before all options, unlike in the test that follows.
    const CliRun run = Run(
        {spec.string(), "--bitwidth", std::to_string(GetParam().bitWidth), "--log", log.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(log), DesignWindowDirectly(spec, GetParam().bitWidth, false, 0).log);
}

TEST_P(WindowDesignTest, WindowValuesFollowTheLogOnStandardOutput) {
    const fs::path spec = WriteSpec();
    // One direct design serves both runs below. It returns the window, as --window-values makes
    // the program do.
    const EngineWindowDesign engine =
        DesignWindowDirectly(spec, GetParam().bitWidth, true, GetParam().finalLength);
    const std::vector<std::string> bitWidth{"--bitwidth", std::to_string(GetParam().bitWidth)};

    CliRun run = Run({"--window-values", bitWidth[0], bitWidth[1], spec.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The values follow the last byte of the log with no separator or heading between them.
    EXPECT_EQ(run.out, engine.log + engine.values);

    const fs::path log = Path("design.log");
    run = Run({"--window-values", bitWidth[0], bitWidth[1], "--log", log.string(), spec.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Once the log has its own file, standard output holds the values alone, so they can be passed
    // on without cutting off the log.
    EXPECT_EQ(run.out, engine.values);
    EXPECT_EQ(ReadFileBytes(log), engine.log);
}

// An empty file leaves every field at its starting value and is still a valid window design,
// unlike an empty .fir file, which RefusedDesignTest expects to be refused.
INSTANTIATE_TEST_SUITE_P(
    Specifications, WindowDesignTest,
    testing::Values(WindowDesignRow{"program_start_rectangle_lowpass", "", 0, 35},
                    WindowDesignRow{"hamming_lowpass_even_length_raised", "L#34\nW#3\n", 16, 35},
                    WindowDesignRow{"kaiser_bandstop_even_length_kept", "T#4\nL#34\nW#6\nK#60\n", 0,
                                    34},
                    WindowDesignRow{"chebyshev_highpass_beyond_the_slider",
                                    "T#2\nL#1024\nW#7\nS#0.1\n", 32, 1025}),
    [](const testing::TestParamInfo<WindowDesignRow>& info) { return info.param.name; });

TEST_F(TapforgeCliTest, WindowValuesThatAreNotFiniteGiveStatus3AndAreStillWritten) {
    // A Kaiser attenuation near the largest double overflows the window.
    const fs::path spec = Path("overflow.wfir");
    WriteFile(spec, "W#6\nK#1e300\n");
    const fs::path log = Path("design.log");
    // Designed once with the window returned, yet its log is also compared with the first run,
    // which returns taps. The test thus relies on the log being the same in both cases. The count
    // 35 is the length used when the file gives none.
    const EngineWindowDesign engine = DesignWindowDirectly(spec, 0, true, 35);

    CliRun run = Run({"--log", log.string(), spec.string()});
    EXPECT_EQ(run.status, 3);
    // The message speaks of a tap here and of a window value in the second run, according to what
    // the design returned.
    EXPECT_TRUE(SaysNotFinite(run.err, "Tap", 35)) << run.err;
    EXPECT_EQ(ReadFileBytes(log), engine.log);

    run = Run({"--log", log.string(), "--window-values", spec.string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(SaysNotFinite(run.err, "Window value", 35)) << run.err;
    // Status 3 does not hold the values back: standard output still carries all 35 lines,
    // including those that are not finite.
    EXPECT_EQ(run.out, engine.values);
}

// specName selects the kind of design through its extension. message has no line end; the test
// adds it.
struct RefusedRow {
    const char* name;
    const char* specName;
    std::string specFile;
    bool alternate;
    std::string message;
};

void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << row.name;
}

class RefusedDesignTest : public TapforgeCliTest, public testing::WithParamInterface<RefusedRow> {};

// A specification that can be read but not designed gives status 1 and the bare message, without
// the program name and usage text that a wrong command line gets. The log from before must
// survive, so it may not be opened for writing until validation has passed.
TEST_P(RefusedDesignTest, PrintsTheMessageAloneAndLeavesTheLogAlone) {
    const RefusedRow& row = GetParam();
    const fs::path spec = Path(row.specName);
    const fs::path log = Path("design.log");
    WriteFile(spec, row.specFile);
    WriteFile(log, "the previous log\n");
    std::vector<std::string> arguments{"--log", log.string(), spec.string()};
    if (row.alternate) {
        arguments.push_back("--alternate");
    }
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, row.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(log), "the previous log\n");
}

// Messages are compared byte for byte, spelling included. Several rows sit right on a limit:
// window type 8 and length 1025 are one too many, and bands that merely touch, one ending and the
// next starting at 0.2, count as overlapping.
INSTANTIATE_TEST_SUITE_P(
    Specifications, RefusedDesignTest,
    testing::Values(
        // The program-start specification has no band in use.
        RefusedRow{"program_start_remez_specification", "a.fir", "", false,
                   "Number of Bands must be between 1...10"},
        RefusedRow{"one_band_bandpass", "a.fir", "B#1\n", true,
                   "Bandpass requires definition of at least two Bands"},
        RefusedRow{"remez_type_outside_the_list", "a.fir", "T#5\nB#2\n", false,
                   "Filter-Type must be between 1...3"},
        RefusedRow{"overlapping_bands", "a.fir", "B#2\nBand 1#  0 0.2 1 1\nBand 2#  0.2 0.5 0 1\n",
                   true, "High Frequency of Band 1 must be less then Low Frequency of Band 2"},
        RefusedRow{"window_type_outside_the_list", "a.wfir", "W#8\n", false,
                   "Window-Type must be between 1...7"},
        RefusedRow{"window_length_beyond_1024", "a.wfir", "L#1025\n", false,
                   "Length must be between 3...1024"},
        RefusedRow{"bandpass_edges_reversed", "a.wfir", "T#3\nO#0.3\nH#0.1\n", false,
                   "Low Frequency must be between 0...High Frequncy"}),
    [](const testing::TestParamInfo<RefusedRow>& info) { return info.param.name; });

// The arguments go to the program unchanged. Files such as a.fir are not created, so these errors
// have to be found before any file is opened.
struct UsageRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string problem;
};

void PrintTo(const UsageRow& row, std::ostream* out) {
    *out << row.name;
}

class UsageErrorTest : public TapforgeCliTest, public testing::WithParamInterface<UsageRow> {};

TEST_P(UsageErrorTest, ExitsWithStatus2AndTheUsage) {
    const CliRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    // The whole of standard error is fixed: the program name, the problem, then the usage text and
    // nothing more.
    EXPECT_EQ(run.err, "tapforge-cli: " + GetParam().problem + "\n" + kUsageLine);
    EXPECT_EQ(run.out, "");
}

// Covers values just outside a range (33 bits, a height of 149) and text with a valid beginning
// ("16x"). "-1" must be taken as the value of --bitwidth and not as an option. A wrong --plot-size
// is refused even when no --plot is given.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrorTest,
    testing::Values(UsageRow{"no_arguments", {}, "no SPECFILE given"},
                    UsageRow{"two_spec_files", {"a.fir", "b.fir"}, "more than one SPECFILE given"},
                    UsageRow{"unknown_option", {"--verbose", "a.fir"}, "unknown option --verbose"},
                    UsageRow{"bitwidth_above_32",
                             {"--bitwidth", "33", "a.fir"},
                             "--bitwidth must be a whole number from 0 to 32, not \"33\""},
                    UsageRow{"bitwidth_negative",
                             {"--bitwidth", "-1", "a.fir"},
                             "--bitwidth must be a whole number from 0 to 32, not \"-1\""},
                    UsageRow{"bitwidth_not_a_number",
                             {"--bitwidth", "16x", "a.fir"},
                             "--bitwidth must be a whole number from 0 to 32, not \"16x\""},
                    UsageRow{"log_without_file", {"a.fir", "--log"}, "--log needs a value"},
                    UsageRow{"unsupported_extension",
                             {"spec.txt"},
                             "unsupported SPECFILE spec.txt (expected .fir or .wfir)"},
                    UsageRow{"alternate_for_a_window_design",
                             {"--alternate", "a.wfir"},
                             "--alternate applies to .fir files only"},
                    UsageRow{"window_values_for_an_equiripple_design",
                             {"--window-values", "a.fir"},
                             "--window-values applies to .wfir files only"},
                    UsageRow{"plot_size_without_height",
                             {"--plot-size", "800", "--plot", "p.svg", "a.fir"},
                             "--plot-size must be WxH with W from 100 to 10000 and H from 150 to "
                             "10000, not \"800\""},
                    UsageRow{"plot_size_below_a_drawable_window",
                             {"--plot-size", "800x149", "a.fir"},
                             "--plot-size must be WxH with W from 100 to 10000 and H from 150 to "
                             "10000, not \"800x149\""},
                    UsageRow{"response_of_window_values",
                             {"--window-values", "--response", "r.csv", "a.wfir"},
                             "--response needs the taps' response, not --window-values"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

TEST_F(TapforgeCliTest, HelpPrintsTheUsageOnStandardOutput) {
    // A bit width of 99 would be an error by itself; after --help it is expected to have no
    // effect.
    const CliRun run = Run({"--help", "--bitwidth", "99"});
    EXPECT_EQ(run.status, 0);
    // Only the beginning is compared, since the help goes on after the usage, among other things
    // with the exit statuses.
    EXPECT_EQ(run.out.rfind(kUsageLine, 0), 0u);
    EXPECT_NE(run.out.find("Exit status"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST_F(TapforgeCliTest, UnreadableSpecFileIsAFileError) {
    const fs::path missing = Path("missing.fir");
    // A folder is a case of its own: on Linux it can be opened for reading, and only the first
    // read fails. Its name ends in .fir so that it gets past the check of the extension.
    const fs::path directory = Path("folder.fir");
    fs::create_directory(directory);
    for (const fs::path& spec : {missing, directory}) {
        const CliRun run = Run({spec.string()});
        EXPECT_EQ(run.status, 2);
        // Shares status 2 with the usage errors, but the usage text is not printed.
        EXPECT_EQ(run.err, "Could not open File: " + spec.string() + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(TapforgeCliTest, UnwritableLogIsAFileError) {
    // The parent folder does not exist, so creating the log fails at once, before anything can be
    // written.
    const fs::path log = Path("no-such-folder") / "design.log";
    const CliRun run = Run({"--log", log.string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Cannot open Logfile - Change Settings: " + log.string() + "\n");
    EXPECT_EQ(run.out, "");
}

// Opening /dev/full succeeds and writing to it fails for lack of space. With buffered output the
// failure may not appear before the flush, so a program that checked only the opening would report
// success.
TEST_F(TapforgeCliTest, LogThatCannotBeWrittenIsAFileError) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full, a file whose every write fails";
    }
    const CliRun run = Run({"--log", "/dev/full", kLowpassFir.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Could not write the design log to /dev/full\n");
}

TEST_F(TapforgeCliTest, NumberTooLargeForADoubleIsRefusedWithItsField) {
    const fs::path spec = Path("huge.fir");
    const fs::path log = Path("design.log");
    // Band 2's weight comes first: the dialog reads all "From" and "To" fields
    // before any "Weight"; band 1's later weight line is overridden to a finite one.
    WriteFile(spec, ReadFileBytes(kLowpassFir) + "Band 1#  0 0.2 1 1e999\nBand 2#  0.3 0.5 0 -1e400\n" +
                        "Band 1#  0 0.2 1 1\n");
    // The lines are appended to a complete specification, and later lines win. Band 1's 1e999 is
    // replaced by 1, which leaves -1e400 in band 2 as the value to report.
    const CliRun run = Run({"--log", log.string(), spec.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Band 02 Weight: Please enter a number.\n");
    EXPECT_EQ(run.out, "");
    // The number is refused before the log is created, so not even an empty file may remain.
    EXPECT_FALSE(fs::exists(log));

    const fs::path windowSpec = Path("huge.wfir");
    // 1e-999 is too small for a double and is let through, while 1e999 is too large and is
    // refused. The S value is out of range as well, but a single message is expected, for the K
    // field.
    WriteFile(windowSpec, "C#1e-999\nK#1e999\nS#-1e999\n");
    const CliRun windowRun = Run({"--log", log.string(), windowSpec.string()});
    EXPECT_EQ(windowRun.status, 2);
    EXPECT_EQ(windowRun.err, "Kaiser Attenuation (dB): Please enter a number.\n");
    EXPECT_FALSE(fs::exists(log));
}

// The elements named `tag` in an SVG document and the text of each ("" for an empty element).
std::vector<std::string> SvgElements(const std::string& svg, const std::string& tag) {
    std::vector<std::string> contents;
    const std::string open = "<" + tag + " ";
    for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
        const size_t end = svg.find('>', at);
        // A slash right before the closing bracket marks an element without content. It must be
        // handled here, because the search for an end tag would run on into later elements.
        if (svg[end - 1] == '/') {
            contents.emplace_back();
            continue;
        }
        const size_t close = svg.find("</" + tag + ">", end);
        // For <text x="1">ab</text>, end is 11 and close is 14, so two characters from position 12
        // are taken: "ab".
        contents.push_back(svg.substr(end + 1, close - end - 1));
    }
    return contents;
}

// The whole label must match, leading spaces included: numbers are padded to eight characters, as
// in "    0.25".
bool HasLabel(const std::vector<std::string>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST_F(TapforgeCliTest, PlotHoldsTheDisplaysFirstPicture) {
    const fs::path plot = Path("lowpass.svg");
    const CliRun run = Run({"--log", Path("design.log").string(), "--plot", plot.string(),
                            kLowpassFir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadFileBytes(plot.string());
    // 800 by 600 is the size used when --plot-size is not given.
    EXPECT_NE(svg.find("width=\"800\" height=\"600\""), std::string::npos);
    // Two panels of 240 pixels: axes drawn twice (8 lines), two traces of 1024
    // points, 21 value grid steps of two lines per panel, nine index positions of
    // two lines per panel.
    EXPECT_EQ(SvgElements(svg, "line").size(), 8u + 2 * 1024 + 2 * 21 * 2 + 9 * 2 * 2);
    // In all 8 + 2048 + 84 + 36 = 2176 lines are expected. Each panel has its own 21 value labels,
    // but the nine index labels appear once for both panels, which makes 51 texts.
    const std::vector<std::string> labels = SvgElements(svg, "text");
    EXPECT_EQ(labels.size(), 2u * 21 + 9);
    EXPECT_TRUE(HasLabel(labels, "    0.00"));  // the first frequency
    EXPECT_TRUE(HasLabel(labels, "    0.25"));  // the middle one, in cycles per sample

    // Writes to the same plot file again, so this also shows that an existing picture is replaced.
    const CliRun sized = Run({"--plot-size", "1000x700", "--plot", plot.string(), "--log",
                              Path("design.log").string(), kLowpassFir.string()});
    EXPECT_EQ(sized.status, 0) << sized.err;
    EXPECT_NE(ReadFileBytes(plot.string()).find("width=\"1000\" height=\"700\""), std::string::npos);
}

TEST_F(TapforgeCliTest, PlotOfWindowValuesShowsOnePanelOverTheWindow) {
    const fs::path plot = Path("window.svg");
    const fs::path spec = fs::path(TAPFORGE_SOURCE_DIR) / "examples" / "kaiser_bandpass.wfir";
    const CliRun run = Run({"--window-values", "--log", Path("design.log").string(), "--plot",
                            plot.string(), spec.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadFileBytes(plot.string());
    // One 520-pixel panel: axes twice, 101 points, 43 value steps, nine index positions.
    EXPECT_EQ(SvgElements(svg, "line").size(), 4u + 101 + 43 * 2 + 9 * 2);
    // The line count above comes to 4 + 101 + 86 + 18 = 209. With a single panel there are 43
    // value labels and nine index labels, 52 in all.
    const std::vector<std::string> labels = SvgElements(svg, "text");
    EXPECT_EQ(labels.size(), 43u + 9);
    EXPECT_TRUE(HasLabel(labels, "  100.00"));  // the last index, undefined mode
}

// Designs the same filter directly, computes its transform straight from the definition and
// compares every row of the CSV file with it, so the program's own transform is not used to check
// itself.
TEST_F(TapforgeCliTest, ResponseAgreesWithAnIndependentDftOfTheTaps) {
    const fs::path csv = Path("response.csv");
    const CliRun run = Run({"--log", Path("design.log").string(), "--response", csv.string(),
                            kLowpassFir.string()});
    ASSERT_EQ(run.status, 0) << run.err;

    RemezSpec spec;
    std::ifstream in(kLowpassFir, std::ios::binary);
    ReadFirFile(in, spec);
    CRemezDesigner designer;
    PassSpecToDesigner(spec, designer);
    ASSERT_TRUE(designer.Validate(1));
    std::ostringstream log;
    DesignLog designLog(log);
    // The loop below reads through this pointer, so the designer must stay in scope until the end
    // of the test.
    const double* taps = designer.Design(designLog, 0);

    std::istringstream rows(ReadFileBytes(csv.string()));
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line, "bin,frequency,real,imaginary,magnitude,magnitude_db,phase");
    int bin = 0;
    for (; std::getline(rows, line); ++bin) {
        double values[7];
        // All seven columns must parse as numbers; a row with a missing column or an empty field
        // stops the test and is printed.
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &values[0], &values[1],
                              &values[2], &values[3], &values[4], &values[5], &values[6]),
                  7)
            << line;
        // Long double keeps the rounding errors of the sum well below the 1e-9 allowed further
        // down.
        long double re = 0.0L;
        long double im = 0.0L;
        for (int n = 0; n < spec.filterLength; ++n) {
            // Bin k stands for k / 2048 cycles per sample: bin 512 is 0.25, and the last one,
            // 1023, lies just below 0.5.
            const long double angle = -2.0L * std::numbers::pi_v<long double> * n * bin / 2048.0L;
            re += taps[n] * std::cos(angle);
            im += taps[n] * std::sin(angle);
        }
        const double magnitude = static_cast<double>(std::sqrt(re * re + im * im));
        EXPECT_EQ(values[0], bin);
        // Exact comparison is possible because dividing by 2048, a power of two, gives a double
        // without rounding, and its decimal form is short: bin 1 is 0.00048828125.
        EXPECT_EQ(values[1], bin / 2048.0);
        EXPECT_NEAR(values[4], magnitude, 1e-9) << "bin " << bin;
        // The small addend keeps the logarithm finite: a magnitude of 0 becomes -240 dB.
        EXPECT_NEAR(values[5], 20.0 * std::log10(magnitude + 1e-12), 1e-6) << "bin " << bin;
        // Computed from the real and imaginary columns of the same row and not from the sums
        // above, so it can be compared exactly, provided the file holds enough digits to restore
        // each double. The phase is 0 whenever either part is 0.
        const double phase = values[2] != 0.0 && values[3] != 0.0 ? std::atan2(values[3], values[2]) : 0.0;
        EXPECT_EQ(values[6], phase) << "bin " << bin;
    }
    // Counts the rows, so a file that ends early fails even though each row it has is right.
    EXPECT_EQ(bin, 1024);
}

TEST_F(TapforgeCliTest, PlotOrResponseThatCannotBeWrittenIsAFileError) {
    const fs::path plot = Path("no-such-folder") / "p.svg";
    // This run also creates the "stdout" and "stderr" files. The second run needs them to exist
    // already, because Start could not create them in a read-only folder.
    const CliRun run = Run({"--log", Path("design.log").string(), "--plot", plot.string(),
                            kLowpassFir.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Could not write the plot to " + plot.string() + "\n");
    const fs::path csv = Path("kept.csv");
    WriteFile(csv, "old content\n");
    // Without write permission on the folder no file can be created in it, although kept.csv
    // itself could still be opened and overwritten. Execute permission stays so that paths through
    // the folder still resolve. The log goes to /dev/null to keep it from being the file that
    // fails.
    fs::permissions(Path(""), fs::perms::owner_read | fs::perms::owner_exec);
    const CliRun unwritable = Run({"--response", csv.string(), "--log", "/dev/null",
                                   kLowpassFir.string()});
    // Restored before any check or skip can leave the test, as TearDown could not empty the folder
    // otherwise.
    fs::permissions(Path(""), fs::perms::owner_all);
    // The superuser is not held back by folder permissions, so in that case the run succeeds and
    // there is nothing to test.
    if (unwritable.status == 0) {
        GTEST_SKIP() << "running with rights that write into a read-only folder";
    }
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(ReadFileBytes(csv.string()), "old content\n");
}

}  // namespace

// --- The shortest filter and coefficient export ----------------------------------

const std::string kWorkedExampleFir =
    "T#1\nL#35\nG#16\nB#2\nBand  1#  0  0.2  1  1\nBand  2#  0.25  0.5  0  1\n";

// The numbers of a CSV export's second column.
std::vector<std::string> CsvTaps(const std::string& csv) {
    std::istringstream in(csv);
    std::vector<std::string> taps;
    std::string line;
    std::getline(in, line);  // the header row
    while (std::getline(in, line)) {
        // Takes everything after the first comma, so "3,1.5E-02" gives "1.5E-02". The taps stay
        // text, and comparing them shows a difference in any digit.
        taps.push_back(line.substr(line.find(',') + 1));
    }
    return taps;
}

TEST_F(TapforgeCliTest, MinimumLengthDesignsTheWorkedExampleAndSavesItsSpecification) {
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir);
    // Targets are given per band as BAND=VALUE, here in decibels; other tests give plain
    // deviations such as 1=0.01.
    const CliRun run = Run({"--minimum-length", "--target", "1=0.1dB", "--target", "2=60dB",
                            "--save-spec", Path("shortest.fir").string(), "--log",
                            Path("shortest.log").string(), "--export", Path("taps.csv").string(),
                            Path("lowpass.fir").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The report goes to standard error on success too. Only its beginning and the target texts
    // are compared; the deviations reached and the count of designs are left open.
    EXPECT_EQ(run.err.rfind("Estimate: 55 taps (Herrmann, Rabiner and Chan)\n"
                            "Minimum: 58 taps (even length); not meeting the targets: 57 56\n"
                            "Band 1: deviation ",
                            0),
              0u)
        << run.err;
    // The ripple of 0.1 dB is measured from peak to peak: with r = 10^(0.1/20) = 1.011579, the
    // deviation is (r - 1) / (r + 1) = 5.7564E-03. For band 2, 60 dB of attenuation is 10^(-60/20)
    // = 1.0000E-03.
    EXPECT_NE(run.err.find(", target 5.7564E-03 (0.1dB), met\nBand 2: deviation "),
              std::string::npos);
    EXPECT_NE(run.err.find(", target 1.0000E-03 (60dB), met\nDesigns: "), std::string::npos);

    // The saved specification designs exactly the logged filter in the desktop program.
    RemezSpec saved;
    std::ifstream in(Path("shortest.fir"), std::ios::binary);
    ReadFirFile(in, saved);
    EXPECT_EQ(saved.filterLength, 58);
    // The weights are in inverse proportion to the allowed deviations: 1.0000E-03 / 5.7564E-03 =
    // 0.17372 for band 1 against 1 for band 2.
    EXPECT_DOUBLE_EQ(saved.bands[0].weight, 0.17372);
    EXPECT_DOUBLE_EQ(saved.bands[1].weight, 1.0);
    const std::string log = ReadFileBytes(Path("shortest.log"));
    // Holds only if the logged design used exactly the weights that the file stores. Rounding them
    // just when saving would make the two logs differ.
    EXPECT_EQ(log, EngineRemezLog(Path("shortest.fir"), false, 0));
    // The export and the log must agree as text, in the same order and with the same digits.
    EXPECT_EQ(CsvTaps(ReadFileBytes(Path("taps.csv"))), CoefficientLines(log));
}

TEST_F(TapforgeCliTest, MinimumLengthThatNothingMeetsGivesStatus4AndWritesNothing) {
    WriteFile(Path("lowpass.fir"), kWorkedExampleFir);
    // The targets are a deviation of 1e-6 and an attenuation of 200 dB, a deviation of 1e-10,
    // which stay out of reach up to the limit of 512 taps.
    const CliRun run = Run({"--minimum-length", "--target", "1=1e-6", "--target", "2=200dB",
                            "--save-spec", Path("shortest.fir").string(), "--log",
                            Path("shortest.log").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(run.status, 4);
    EXPECT_NE(run.err.find("No length up to 512 meets the targets; the closest design has "),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("missed"), std::string::npos);
    // A failed search leaves neither of the requested files behind, not even one for the closest
    // design that the message describes.
    EXPECT_FALSE(fs::exists(Path("shortest.fir")));
    EXPECT_FALSE(fs::exists(Path("shortest.log")));
}

TEST_F(TapforgeCliTest, MinimumLengthRefusesWhatNoLengthCanMeet) {
    WriteFile(Path("hilbert.fir"), "T#3\nB#1\nBand  1#  0  0.4  1  1\n");
    const CliRun run =
        Run({"--minimum-length", "--target", "1=0.01", Path("hilbert.fir").string()});
    // Status 1, like other specifications that cannot be designed, and not 4, which stands for a
    // search that ended without success.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("no length can meet the targets", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(TapforgeCliTest, CoeExportNeedsABitWidthAndThenHoldsTheLogsIntegers) {
    // Without --bitwidth the taps are floating-point numbers, which this format cannot hold.
    const CliRun refused = Run({"--log", Path("plain.log").string(), "--export",
                                Path("taps.coe").string(), kLowpassFir.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "Could not export the coefficients: a COE file holds integer taps: design with a bit "
              "width of 1 to 32\n");
    // The refusal comes before the file is created, so no empty export is left.
    EXPECT_FALSE(fs::exists(Path("taps.coe")));

    const CliRun run = Run({"--bitwidth", "16", "--log", Path("fixed.log").string(), "--export",
                            Path("taps.coe").string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string coe = ReadFileBytes(Path("taps.coe"));
    const size_t data = coe.find("radix=10;\ncoefdata=\n");
    ASSERT_NE(data, std::string::npos) << coe;
    // The two header lines matched above have ten characters each with their line ends, so the
    // first value starts 20 characters on.
    std::istringstream values(coe.substr(data + 20));
    std::vector<std::string> taps;
    for (std::string value; std::getline(values, value);) {
        // Every line ends in one separator, so "12," becomes "12". The last line carries the ';'
        // that is checked below. The final line end does not produce another, empty line.
        taps.push_back(value.substr(0, value.size() - 1));  // without ',' or the final ';'
    }
    EXPECT_EQ(taps, CoefficientLines(ReadFileBytes(Path("fixed.log"))));
    EXPECT_EQ(coe.back(), '\n');
    EXPECT_EQ(coe[coe.size() - 2], ';');
}

// Adds rows to the usage error test defined further up. A second instantiation of the same suite
// needs a prefix of its own, and the rows expect the same usage text.
INSTANTIATE_TEST_SUITE_P(
    MinimumLengthCommandLines, UsageErrorTest,
    testing::Values(UsageRow{"target_without_minimum_length",
                             {"--target", "1=0.01", "a.fir"},
                             "--target and --save-spec apply with --minimum-length only"},
                    UsageRow{"minimum_length_without_target",
                             {"--minimum-length", "a.fir"},
                             "--minimum-length needs at least one --target BAND=VALUE"},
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

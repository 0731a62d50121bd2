// Design runs of tapforge-cli: the log it writes against the engine's own, its
// notices, refusals and file errors, and the command lines it refuses.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli_test_fixture.h"
#include "remez/remez_alt_designer.h"
#include "report/design_log.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "test_support/design_log_text.h"
#include "window/window_designer.h"

namespace {

namespace fs = std::filesystem;

// Every option of a design, as the README's synopsis lists them.
const std::string kUsageLine =
    "Usage: tapforge-cli [--log FILE] [--bitwidth N]\n"
    "                    [--engine classic|alternate|long] [--alternate]\n"
    "                    [--method equiripple|least-squares] [--shape BAND=TEXT ...]\n"
    "                    [--window-values] [--plot FILE.svg] [--plot-size WxH]\n"
    "                    [--response FILE.csv] [--response-points N] [--view VIEW]\n"
    "                    [--reference FILE] [--float] [--export FILE]\n"
    "                    [--hdl-input-bits N] [--phases M] [--decimate M]\n"
    "                    [--interpolate L] [--target BAND=VALUE|NAME=VALUE ...]\n"
    "                    [--apply INPUT OUTPUT] [--output-format pcm16|pcm24|float]\n"
    "                    SPECFILE\n";

// The log and the first `valueCount` returned values of a .wfir file, designed directly.
struct EngineWindowDesign {
    std::string log;
    std::string values;  // one "%.14E" line per value
};

// Gives the figures a window run of the program is compared with. Design returns a bare pointer
// without a length, so the caller must not ask for more values than the design has; a valueCount
// of 0 reads none and leaves `values` empty.
EngineWindowDesign DesignWindowDirectly(const fs::path& specFile, int bitWidth, bool returnWindow,
                                        int valueCount) {
    WindowSpec spec;
    std::ifstream in(specFile, std::ios::binary);
    ReadWfirFile(in, spec);
    CWindowDesigner designer;
    PassSpecToDesigner(spec, designer);
    // The flag chooses what Design returns, the window's values or the filter's taps, and has to
    // be set before the design runs.
    designer.SetReturnWindow(returnWindow);
    EXPECT_TRUE(designer.Validate(true)) << designer.GetErrorText();
    std::ostringstream log(std::ios::binary);
    DesignLog designLog(log);
    const double* values = designer.Design(designLog, bitWidth);
    std::string lines;
    for (int i = 0; i < valueCount; ++i) {
        // The longest line, such as -1.23456789012345E+308, takes 22 characters, a newline and the
        // closing zero: 24 of the 40.
        char line[40];
        std::snprintf(line, sizeof line, "%.14E\n", values[i]);
        lines += line;
    }
    return {log.str(), lines};
}

// Whether `err` is the message for a value of `count` that is not finite
// ("Tap 2 of 35 is not a finite number (nan)").
bool SaysNotFinite(const std::string& err, const std::string& what, int count) {
    // The position of the value and the figure in the parentheses are left open; the kind of value
    // and the count are not.
    const std::string middle = " of " + std::to_string(count) + " is not a finite number (";
    // rfind from position 0 tests for a prefix. Once the searches have succeeded the text cannot
    // be empty, so back() may be called, and a first newline at the very end means that the
    // message is a single line.
    return err.rfind(what + " ", 0) == 0 && err.find(middle) != std::string::npos &&
           err.back() == '\n' && err.find('\n') == err.size() - 1;
}

// Without --log the log itself is the whole of standard output. The engine is asked for bit width
// 0, which is what a run without --bitwidth has to match.
TEST_F(TapforgeCliTest, ClassicDesignGoesToStandardOutput) {
    const CliRun run = Run({kLowpassFir.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, EngineRemezLog(kLowpassFir, false, 0));
}

// A bitWidth of 0 leaves the taps in floating point; above 0 they are integers of that width.
struct RemezDesignRow {
    const char* name;
    bool alternate;
    int bitWidth;
};

// googletest looks this up through the row's namespace, so each PrintTo stays in the same
// namespace as its row type.
void PrintTo(const RemezDesignRow& row, std::ostream* out) {
    *out << row.name;
}

class RemezDesignTest : public TapforgeCliTest,
                        public testing::WithParamInterface<RemezDesignRow> {};

// With --log both standard streams must stay empty and the file must hold exactly what the engine
// writes for the same designer and width.
TEST_P(RemezDesignTest, WritesTheEnginesLogToTheLogFile) {
    const RemezDesignRow& row = GetParam();
    const fs::path log = Path("design.log");
    // The file exists before the run, so the comparison of the whole file at the end also shows
    // that nothing of its old content is left.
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
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(log), EngineRemezLog(kLowpassFir, row.alternate, row.bitWidth));
}

// The row names become parts of the test names, so they have to be unique and made of letters,
// digits and underscores only.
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
    // Band 1 runs from 0 to 0.041 with value 1, band 2 from 0.051 to 0.092 with value 0, and so on
    // in turn up to band 10, from 0.459 to 0.5 with value 0. A gap of 0.01 separates neighbours,
    // and each band has weight 1.
    std::string tenBands = "T#1\nL#512\nG#" + std::to_string(gridDensity) + "\nB#10\n";
    for (int band = 1; band <= 10; ++band) {
        const double lower = 0.051 * (band - 1);
        tenBands += "Band " + std::to_string(band) + "#  " + std::to_string(lower) + " " +
                    std::to_string(lower + 0.041) + " " + std::to_string(band % 2) + " 1\n";
    }
    return tenBands;
}

// Whether the process `pid` has a file in `folder` open: the kernel names each
// open file by its path, and one without a name yet by its folder and a number.
bool HoldsAFileOpenIn(pid_t pid, const fs::path& folder) {
    // The kernel's links hold resolved paths, so the folder is resolved as well. The closing slash
    // keeps a sibling such as logs2 from passing for logs.
    const std::string prefix = fs::canonical(folder).string() + "/";
    std::error_code error;
    // A process that has ended may have no listing to read. The error code turns that into an end
    // of the loop and the answer false, where the throwing forms would break off the test.
    for (fs::directory_iterator entry("/proc/" + std::to_string(pid) + "/fd", error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code closed;  // the file may be closed since the listing
        const fs::path file = fs::read_symlink(entry->path(), closed);
        // Pipes and sockets have links such as pipe:[123], which cannot begin with the folder's
        // absolute path.
        if (!closed && file.string().rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The names in `folder`, so that a test can see that no temporary file is left.
std::set<std::string> Entries(const fs::path& folder) {
    // A directory is listed in no particular order; the set sorts the names, so that tests can
    // compare them with a fixed list.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Kills the program while it is designing and expects the log of an earlier run to be untouched.
// The slow ten-band design leaves time between the start of the new log and its completion.
TEST_F(TapforgeCliTest, RunKilledDuringTheDesignLeavesThePreviousLogWhole) {
    const fs::path spec = Path("ten-bands.fir");
    WriteFile(spec, TenBandsFir(64));
    // The log gets a folder to itself because the specification and the captured standard streams
    // lie in the scratch folder. A second name in here can therefore come only from the program
    // under test.
    const fs::path folder = Path("logs");
    fs::create_directory(folder);
    const fs::path log = folder / "design.log";
    // A real log, from another specification and the other exchange, stands in for the earlier
    // run, so the new design cannot produce the same bytes by chance.
    const std::string previous = EngineRemezLog(kLowpassFir, false, 0);
    WriteFile(log, previous);

    // Start returns while the program is still running, which Run would not. Without a name its
    // standard error goes to the plain file "stderr" that the messages below read.
    const pid_t pid = Start({"--alternate", "--log", log.string(), spec.string()});
    // Stopped as soon as it has begun the new log (a file open in the folder,
    // which has no name there until it is complete, a second name in the folder
    // where temporary files are named from the start, or the old log changed),
    // long before the design ends.
    const auto begunLog = [&] {
        // The cheap look at the open files comes first, and the old log is read only if the other
        // two signs are absent.
        return HoldsAFileOpenIn(pid, folder) || Entries(folder).size() > 1 ||
               ReadFileBytes(log) != previous;
    };
    // The steady clock does not jump when the system time is set, so neither the limit nor the
    // reported waiting time is disturbed.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(30);
    int waitStatus = 0;
    bool ended = false;
    while (!begunLog() && std::chrono::steady_clock::now() < deadline) {
        // A program that ends before it begins the log never began the design:
        // say how it ended rather than wait for the deadline.
        if (waitpid(pid, &waitStatus, WNOHANG) == pid) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    // This has to come before the kill: a pid that was already reaped may by then belong to
    // another process.
    ASSERT_FALSE(ended) << "the program ended after " << waited.count()
                        << " ms without beginning the log, "
                        << (WIFEXITED(waitStatus)
                                ? "status " + std::to_string(WEXITSTATUS(waitStatus))
                                : std::string("by a signal"))
                        << "; its standard error: " << ReadFileBytes(Path("stderr"));
    // kill also succeeds on a child that has ended but has not been waited for, so its result
    // alone does not show that the design was interrupted.
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    // Waiting ensures that the process is gone before its files are read, and the status tells the
    // two cases apart: WIFSIGNALED holds only if a signal ended the program.
    waitpid(pid, &waitStatus, 0);
    ASSERT_TRUE(WIFSIGNALED(waitStatus))
        << "the design ended before it was stopped (" << waited.count()
        << " ms waiting for the log to begin); its standard error: "
        << ReadFileBytes(Path("stderr"));
    EXPECT_EQ(ReadFileBytes(log), previous);
    // Windows has no unnamed files: there the killed writer's temporary file,
    // named from the start, stays beside the log.
    if (!RunsWindowsProgram()) {
        // On Linux the unfinished log never had a name, so the kill leaves the old log as the
        // folder's only entry.
        EXPECT_EQ(Entries(folder), std::set<std::string>{"design.log"});
    }
}

// Two programs write to one path at the same time. Whichever finishes last, the file must hold one
// of the two logs complete, never a mixture or a part.
TEST_F(TapforgeCliTest, RunsWritingOneLogAtOnceLeaveOneWholeLog) {
    const fs::path folder = Path("logs");
    fs::create_directory(folder);
    const fs::path log = folder / "design.log";
    // The two runs differ in exchange and bit width, so their logs differ and a mixture of them
    // would match neither string.
    const std::string floating = EngineRemezLog(kLowpassFir, false, 0);
    const std::string integer = EngineRemezLog(kLowpassFir, true, 16);
    // Which run ends first is left to the scheduler; the many rounds give different interleavings
    // a chance to occur.
    for (int round = 0; round < 50; ++round) {
        // The prefixes "first-" and "second-" keep the captured streams of the two runs in
        // separate files, and Finish must be given the same prefix as Start.
        const pid_t first = Start({"--log", log.string(), kLowpassFir.string()}, "first-");
        const pid_t second =
            Start({"--alternate", "--bitwidth", "16", "--log", log.string(), kLowpassFir.string()},
                  "second-");
        // Both programs are waited for before anything is checked, so that the log is final when
        // it is read and no child outlives its round.
        const CliRun firstRun = Finish(first, "first-");
        const CliRun secondRun = Finish(second, "second-");
        EXPECT_EQ(firstRun.status, 0) << firstRun.err;
        EXPECT_EQ(secondRun.status, 0) << secondRun.err;
        const std::string written = ReadFileBytes(log);
        // The assertion ends the test at the first bad round, and the message gives the size of
        // the log instead of its whole text.
        ASSERT_TRUE(written == floating || written == integer)
            << "round " << round << " left a log of " << written.size() << " bytes";
    }
    // After a hundred runs the folder holds the log alone: no run has left a temporary file
    // behind.
    EXPECT_EQ(Entries(folder), std::set<std::string>{"design.log"});
}

// Compares the notices the engine hands to its notifier with the start of the program's standard
// error, and checks that the line about convergence follows them directly.
TEST_F(TapforgeCliTest, AlternateDesignersNoticesGoToStandardError) {
    const fs::path spec = Path("ten-bands.fir");
    WriteFile(spec, TenBandsFir(16));
    // One direct design supplies both the notices and the log that the run is compared with.
    const EngineDesign engine = EngineRemezDesign(spec, true, 0);

    const CliRun run = Run({"--alternate", spec.string()});
    // The exchange stops at its pass limit: the notices come first, then the
    // one line the exit status goes with.
    EXPECT_EQ(run.status, 6);
    // If standard error is shorter than the notices, substr gives what there is and the comparison
    // fails in the ordinary way.
    EXPECT_EQ(run.err.substr(0, engine.notices.size()), engine.notices);
    // The first occurrence has to lie exactly where the notices end, so no other text can stand
    // between the two.
    EXPECT_EQ(run.err.find("Design did not converge: alternate, 100 passes"),
              engine.notices.size());
    // The status and the messages are checked for both builds; only the comparison of the taps is
    // left out here.
    if (RunsWindowsProgram()) {
        GTEST_SKIP() << "the taps of an exchange stopped at its pass limit depend on the last bit "
                        "of every cosine, and the Windows C runtime's differ from glibc's";
    }
    EXPECT_EQ(run.out, engine.log);
}

// Describes a specification that passes validation but whose taps cannot be used. The expected
// `err` is the complete standard error, not an extract.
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
    // The file sets only the two bands. Everything else keeps its starting value, which is where
    // the 35 taps in the messages come from.
    WriteFile(spec,
              std::string("B#2\nBand 1#  0 0.2 ") + row.bandValue + " 1\nBand 2#  0.3 0.5 0 1\n");
    const fs::path log = Path("design.log");
    // Bit width 0 is passed explicitly, so the floating-point and the integer rows take the same
    // path through the test.
    std::vector<std::string> arguments{"--log", log.string(), "--bitwidth",
                                       std::to_string(row.bitWidth), spec.string()};
    // The option comes after the specification file here, so the run also depends on options being
    // accepted in that place.
    if (row.alternate) {
        arguments.push_back("--alternate");
    }
    const CliRun run = Run(arguments);
    // Status 3 goes with a complete log, unlike a refused specification, which gives status 1 and
    // writes none.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, "");
    ExpectSameLog(ReadFileBytes(log), EngineRemezLog(spec, row.alternate, row.bitWidth));
}

// The sign is part of the expected text: glibc prints a NaN whose sign bit is set as -nan.
const std::string kTapNaN = "Tap 1 of 35 is not a finite number (-nan)\n";
// Taken from the engine, so that a change of its wording does not break the rows. It is a notice
// of the design and so stands before the message about the tap.
const std::string kAlternateNotFinite = CRemezAltDesigner::kNotFiniteMessage;

// With a band value of 1e308 the computation leaves the range of a double and the taps become NaN,
// at either bit width. With 1e100 they stay finite, so the alternate row has no notice, but
// 7.55181e+101 is far above the 9.2e18 at which 64-bit integers end.
INSTANTIATE_TEST_SUITE_P(
    Overflows, UnusableTapsTest,
    testing::Values(UnusableTapsRow{"classic_band_value_near_the_largest_double", "1e308", 0, false,
                                    kTapNaN},
                    UnusableTapsRow{"alternate_band_value_near_the_largest_double", "1e308", 0,
                                    true, kAlternateNotFinite + kTapNaN},
                    UnusableTapsRow{"classic_nan_taps_at_16_bits", "1e308", 16, false, kTapNaN},
                    UnusableTapsRow{"alternate_nan_taps_at_16_bits", "1e308", 16, true,
                                    kAlternateNotFinite + kTapNaN},
                    // Finite taps whose integers at 16 bits are beyond the 64-bit range.
                    UnusableTapsRow{"classic_integer_taps_beyond_64_bits", "1e100", 16, false,
                                    "Tap 1 of 35 does not fit a 64-bit integer (7.55181e+101)\n"},
                    UnusableTapsRow{"alternate_integer_taps_beyond_64_bits", "1e100", 16, true,
                                    "Tap 1 of 35 does not fit a 64-bit integer (7.55181e+101)\n"}),
    [](const testing::TestParamInfo<UnusableTapsRow>& info) { return info.param.name; });

// finalLength is written down in the row because it can differ from the length in the file: L#34
// gives 35 values in one row and 34 in another. The tests read that many values from the designer,
// so it must not be too large.
struct WindowDesignRow {
    const char* name;
    std::string specFile;
    int bitWidth;
    int finalLength;  // values the designer returns
};

void PrintTo(const WindowDesignRow& row, std::ostream* out) {
    *out << row.name;
}

// Both tests below run on each row and write its specification through WriteSpec, into the scratch
// folder of their own test.
class WindowDesignTest : public TapforgeCliTest,
                         public testing::WithParamInterface<WindowDesignRow> {
protected:
    fs::path WriteSpec() const {
        fs::path spec = Path("design.wfir");
        WriteFile(spec, GetParam().specFile);
        return spec;
    }
};

// Here the options follow the specification file. Only the log matters, so the direct design is
// asked for no values.
TEST_P(WindowDesignTest, WritesTheEnginesLogToTheLogFile) {
    const fs::path spec = WriteSpec();
    const fs::path log = Path("design.log");
    const CliRun run = Run(
        {spec.string(), "--bitwidth", std::to_string(GetParam().bitWidth), "--log", log.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    ExpectSameLog(ReadFileBytes(log),
                  DesignWindowDirectly(spec, GetParam().bitWidth, false, 0).log);
}

// The values go to standard output in both runs. Without --log they come after the log in the same
// stream; with --log the stream holds the values alone and the log goes to the file.
TEST_P(WindowDesignTest, WindowValuesFollowTheLogOnStandardOutput) {
    const fs::path spec = WriteSpec();
    const EngineWindowDesign engine =
        DesignWindowDirectly(spec, GetParam().bitWidth, true, GetParam().finalLength);
    const std::vector<std::string> bitWidth{"--bitwidth", std::to_string(GetParam().bitWidth)};

    CliRun run = Run({"--window-values", bitWidth[0], bitWidth[1], spec.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The expected text is simply the two parts joined, so a heading or an empty line between them
    // would count as a difference.
    ExpectSameLog(run.out, engine.log + engine.values);

    const fs::path log = Path("design.log");
    run = Run({"--window-values", bitWidth[0], bitWidth[1], "--log", log.string(), spec.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ExpectSameLog(run.out, engine.values);
    ExpectSameLog(ReadFileBytes(log), engine.log);
}

// The empty specification stands for the starting values, 35 taps. The last row asks for 1024, the
// largest length a file may give, and gets 1025: the limit applies to the request and not to the
// raised length.
INSTANTIATE_TEST_SUITE_P(
    Specifications, WindowDesignTest,
    testing::Values(WindowDesignRow{"program_start_rectangle_lowpass", "", 0, 35},
                    WindowDesignRow{"hamming_lowpass_even_length_raised", "L#34\nW#3\n", 16, 35},
                    WindowDesignRow{"kaiser_bandstop_even_length_kept", "T#4\nL#34\nW#6\nK#60\n", 0,
                                    34},
                    WindowDesignRow{"chebyshev_highpass_beyond_the_slider",
                                    "T#2\nL#1024\nW#7\nS#0.1\n", 32, 1025}),
    [](const testing::TestParamInfo<WindowDesignRow>& info) { return info.param.name; });

// Uses one overflowing window twice: first the taps made with it are checked, then the window
// values themselves. Each run must name the kind of value it was asked for.
TEST_F(TapforgeCliTest, WindowValuesThatAreNotFiniteGiveStatus3AndAreStillWritten) {
    // A generalized Hamming alpha near the largest double overflows the window:
    // alpha + (1 - alpha) cos reaches 2 alpha - 1 at the ends.
    const fs::path spec = Path("overflow.wfir");
    // Twice 1.7e308 is 3.4e308, beyond the largest double of about 1.8e308, while alpha itself can
    // still be read as a finite number.
    WriteFile(spec, "W#4\nA#1.7e308\n");
    const fs::path log = Path("design.log");
    // This single direct design serves both runs: its log is expected even from the run without
    // --window-values, its values from the run with them.
    const EngineWindowDesign engine = DesignWindowDirectly(spec, 0, true, 35);

    CliRun run = Run({"--log", log.string(), spec.string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(SaysNotFinite(run.err, "Tap", 35)) << run.err;
    ExpectSameLog(ReadFileBytes(log), engine.log);

    run = Run({"--log", log.string(), "--window-values", spec.string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(SaysNotFinite(run.err, "Window value", 35)) << run.err;
    // The values are expected on standard output in spite of status 3, including those that are
    // not finite.
    ExpectSameLog(run.out, engine.values);
}

// The ending of specName decides whether the text is read as an equiripple or as a window
// specification, so it has to suit specFile.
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

// A specification that can be read but fails validation gives status 1 and the engine's message
// with nothing added, neither a program name nor the usage.
TEST_P(RefusedDesignTest, PrintsTheMessageAloneAndLeavesTheLogAlone) {
    const RefusedRow& row = GetParam();
    const fs::path spec = Path(row.specName);
    const fs::path log = Path("design.log");
    WriteFile(spec, row.specFile);
    // The log exists before the run and must survive it, so the refusal has to come before the
    // program replaces the file.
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

// In the row on overlapping bands, band 1 ends at 0.2 and band 2 begins at 0.2: touching edges are
// refused too. The messages are compared to the last letter, so their spelling here has to stay
// the same as the engine's.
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

// The test creates none of the files its rows name. The command line has to be refused for itself,
// with the problem named first and the whole usage after it.
TEST_P(UsageErrorTest, ExitsWithStatus2AndTheUsage) {
    const CliRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tapforge-cli: " + GetParam().problem + "\n" + kUsageLine);
    EXPECT_EQ(run.out, "");
}

// Numbers are tried just outside their range: 33 and -1 for 0 to 32, 1 and 65 for 2 to 64, a
// height of 149 for a minimum of 150. 1500 lies inside its range but is no power of two, and 16x
// and 4.0 show that a number is not accepted for its leading digits. In log_without_file the
// option is the last word, so no value follows it.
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
                    UsageRow{
                        "hdl_input_bits_below_2",
                        {"--bitwidth", "16", "--hdl-input-bits", "1", "--export", "t.v", "a.fir"},
                        "--hdl-input-bits must be a whole number from 2 to 32, not \"1\""},
                    UsageRow{"response_points_without_response",
                             {"--response-points", "2048", "a.fir"},
                             "--response-points sets the bins of --response"},
                    UsageRow{"response_points_not_a_power_of_two",
                             {"--response", "r.csv", "--response-points", "1500", "a.fir"},
                             "--response-points must be a power of two from 1024 to 4194304, "
                             "not \"1500\""},
                    UsageRow{"hdl_input_bits_without_hdl_export",
                             {"--hdl-input-bits", "12", "--export", "t.csv", "a.fir"},
                             "--hdl-input-bits sets the input width of an --export to .v or .vhd"},
                    UsageRow{"phases_below_2",
                             {"--phases", "1", "--export", "t.h", "a.fir"},
                             "--phases must be a whole number from 2 to 64, not \"1\""},
                    UsageRow{"phases_above_64",
                             {"--phases", "65", "--export", "t.json", "a.fir"},
                             "--phases must be a whole number from 2 to 64, not \"65\""},
                    UsageRow{"phases_not_a_number",
                             {"--phases", "4.0", "--export", "t.csv", "a.fir"},
                             "--phases must be a whole number from 2 to 64, not \"4.0\""},
                    UsageRow{"phases_without_export",
                             {"--phases", "4", "a.fir"},
                             "--phases splits the taps of an --export to .h, .csv, .json or .coe"},
                    UsageRow{"phases_with_a_verilog_export",
                             {"--bitwidth", "16", "--phases", "4", "--export", "t.v", "a.fir"},
                             "--phases splits the taps of an --export to .h, .csv, .json or .coe"},
                    UsageRow{"phases_with_a_vhdl_export",
                             {"--bitwidth", "16", "--phases", "2", "--export", "t.VHD", "a.fir"},
                             "--phases splits the taps of an --export to .h, .csv, .json or .coe"},
                    UsageRow{"decimate_and_interpolate",
                             {"--bitwidth", "16", "--decimate", "2", "--interpolate", "3",
                              "--export", "t.v", "a.fir"},
                             "--decimate and --interpolate exclude each other"},
                    UsageRow{"decimate_without_hdl_export",
                             {"--bitwidth", "16", "--decimate", "2", "--export", "t.h", "a.fir"},
                             "--decimate makes an --export to .v or .vhd a multirate filter"},
                    UsageRow{"interpolate_without_export",
                             {"--bitwidth", "16", "--interpolate", "2", "a.fir"},
                             "--interpolate makes an --export to .v or .vhd a multirate filter"},
                    UsageRow{"interpolate_without_bitwidth",
                             {"--interpolate", "3", "--export", "t.vhd", "a.fir"},
                             "--interpolate needs --bitwidth N above 0 (or --minimum-bitwidth): "
                             "hardware computes with integer taps"},
                    UsageRow{"decimate_above_64",
                             {"--bitwidth", "16", "--decimate", "65", "--export", "t.v", "a.fir"},
                             "--decimate must be a whole number from 2 to 64, not \"65\""},
                    UsageRow{"interpolate_below_2",
                             {"--bitwidth", "16", "--interpolate", "1", "--export", "t.v", "a.fir"},
                             "--interpolate must be a whole number from 2 to 64, not \"1\""},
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

// A bit width of 99 is refused in an ordinary run, yet help still answers with status 0 and prints
// to standard output instead of standard error.
TEST_F(TapforgeCliTest, HelpPrintsTheUsageOnStandardOutput) {
    const CliRun run = Run({"--help", "--bitwidth", "99"});
    EXPECT_EQ(run.status, 0);
    // Only the beginning is compared, because the help goes on after the usage, among other things
    // with the exit statuses.
    EXPECT_EQ(run.out.rfind(kUsageLine, 0), 0u);
    EXPECT_NE(run.out.find("Exit status"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

// Both the bit width and the ending .txt would be usage errors on their own. The second run puts
// --version first, so that help has to win by rank and not by position.
TEST_F(TapforgeCliTest, VersionWinsOverEverythingButHelp) {
    const CliRun version = Run({"--bitwidth", "99", "--version", "a.txt"});
    EXPECT_EQ(version.status, 0);
    // TAPFORGE_VERSION is joined to its neighbours by the compiler, so it has to be defined as a
    // string literal.
    EXPECT_EQ(version.out, "tapforge-cli " TAPFORGE_VERSION "\n");
    EXPECT_EQ(version.err, "");
    const CliRun help = Run({"--version", "--help"});
    EXPECT_EQ(help.out.rfind(kUsageLine, 0), 0u);
}

TEST_F(TapforgeCliTest, UnreadableSpecFileIsAFileError) {
    const fs::path missing = Path("missing.fir");
    const fs::path directory = Path("folder.fir");
    // Linux lets a program open a directory for reading and fails only when it reads, so this case
    // needs more than a check that the open succeeded.
    fs::create_directory(directory);
    for (const fs::path& spec : {missing, directory}) {
        const CliRun run = Run({spec.string()});
        // The status is that of a usage error, but standard error holds the one message without
        // the usage.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "Could not open File: " + spec.string() + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(TapforgeCliTest, UnwritableLogIsAFileError) {
    // The parent folder does not exist, and the program is expected to report that instead of
    // creating it.
    const fs::path log = Path("no-such-folder") / "design.log";
    const CliRun run = Run({"--log", log.string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Cannot open Logfile - Change Settings: " + log.string() + "\n");
    // The log must not turn up on standard output as a substitute for the file.
    EXPECT_EQ(run.out, "");
}

// Every file, in a folder and under names with spaces and letters beyond ASCII,
// is read and written under exactly that name, with the content a plain name
// gets; messages name it byte for byte. (On Windows the names travel as UTF-16,
// not in the ANSI code page, which cannot hold every letter.)
TEST_F(TapforgeCliTest, NamesWithSpacesAndLettersBeyondAsciiNameTheirFiles) {
    const fs::path plain = Path("plain");
    // The escapes keep the source in plain ASCII; the compiler puts the encoded letters into the
    // string.
    const fs::path named = Path("dossier \u00e9t\u00e9 \u03bb");
    const std::string stem = "filtre passe-bas \u00fc";
    // The same design runs under a plain name first and then under the difficult one, so the files
    // of the first run can serve as the standard for the second.
    for (const fs::path& folder : {plain, named}) {
        fs::create_directory(folder);
        const std::string name = folder == plain ? "lowpass" : stem;
        // The specification is copied under the tested name too, so that name is used for reading
        // as well as for the four files written.
        fs::copy_file(kLowpassFir, folder / (name + ".fir"));
        const CliRun run = Run(
            {"--bitwidth", "16", "--log", (folder / (name + ".log")).string(), "--plot",
             (folder / (name + ".svg")).string(), "--response", (folder / (name + ".csv")).string(),
             "--export", (folder / (name + ".h")).string(), (folder / (name + ".fir")).string()});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
    const std::set<std::string> written{stem + ".csv", stem + ".fir", stem + ".h", stem + ".log",
                                        stem + ".svg"};
    // The folder must hold the four outputs and the specification and nothing else: a file under
    // an altered name or a leftover temporary file would show up here.
    EXPECT_EQ(Entries(named), written);
    // The log is checked against the engine too, as the comparison with the plain run alone would
    // miss a mistake made in both.
    EXPECT_EQ(ReadFileBytes(named / (stem + ".log")), EngineRemezLog(kLowpassFir, false, 16));
    // The header is left out of this comparison because its array takes its name from the file, so
    // the two headers differ.
    for (const char* extension : {".log", ".svg", ".csv"}) {
        EXPECT_EQ(ReadFileBytes(named / (stem + extension)),
                  ReadFileBytes(plain / (std::string("lowpass") + extension)))
            << extension;
    }
    // The C array is named after the file, each byte beyond ASCII made '_'.
    EXPECT_NE(ReadFileBytes(named / (stem + ".h")).find("filtre_passe_bas___["), std::string::npos);

    // The missing file ends in .wfir, so the message is also checked for the other kind of
    // specification.
    const fs::path missing = named / ("manquant " + stem + ".wfir");
    const CliRun refused = Run({missing.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "Could not open File: " + missing.string() + "\n");
}

// /dev/full can be opened, and only writing to it fails, for lack of space. The message is
// therefore a different one from that for a log that cannot be opened.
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
    WriteFile(spec, ReadFileBytes(kLowpassFir) +
                        "Band 1#  0 0.2 1 1e999\nBand 2#  0.3 0.5 0 -1e400\n" +
                        "Band 1#  0 0.2 1 1\n");
    const CliRun run = Run({"--log", log.string(), spec.string()});
    // A number that cannot be read gives status 2, like a file error, and not the 1 of a
    // specification that fails validation.
    EXPECT_EQ(run.status, 2);
    // Band 1's weight of 1e999 is replaced by the last line of the file, so only band 2's is left
    // to complain about.
    EXPECT_EQ(run.err, "Band 02 Weight: Please enter a number.\n");
    EXPECT_EQ(run.out, "");
    // No log existed before this run, so its absence shows that the program stopped before it
    // created one.
    EXPECT_FALSE(fs::exists(log));

    const fs::path windowSpec = Path("huge.wfir");
    // 1e-999 is too small for a double rather than too large and is not refused. K# and S# are
    // both too large, and the expected message names only the first of them.
    WriteFile(windowSpec, "C#1e-999\nK#1e999\nS#-1e999\n");
    const CliRun windowRun = Run({"--log", log.string(), windowSpec.string()});
    EXPECT_EQ(windowRun.status, 2);
    EXPECT_EQ(windowRun.err, "Kaiser Attenuation (dB): Please enter a number.\n");
    EXPECT_FALSE(fs::exists(log));
}

}  // namespace

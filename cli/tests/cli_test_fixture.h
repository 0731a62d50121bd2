#pragma once

// Running the built tapforge-cli in the tests, and the engine's own output that
// its runs are compared with.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "spec/equiripple_designer.h"

// What a finished run of the program gave.
struct CliRun {
    int status;  // exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

inline const std::filesystem::path kLowpassFir =
    std::filesystem::path(TAPFORGE_SOURCE_DIR) / "examples" / "lowpass.fir";

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The log the engine writes for a .fir file, designed directly, and the notices
// the design gave.
struct EngineDesign {
    std::string log;
    std::string notices;
};

EngineDesign EngineRemezDesign(const std::filesystem::path& specFile, bool alternate, int bitWidth);
std::string EngineRemezLog(const std::filesystem::path& specFile, bool alternate, int bitWidth);

// The log of a .fir file designed directly by the designer of `method`, or by
// the least-squares designer for a file of that method ("#Method").
std::string EngineEquirippleLog(const std::filesystem::path& specFile, EquirippleMethod method,
                                int bitWidth);

// Whether the tests run the Windows build of the program under wine instead of
// the build's own: TAPFORGE_WINDOWS_CLI_LAUNCHER names a command that starts it.
bool RunsWindowsProgram();

// Expects the program's log `actual` to be the engine's `expected`, byte for byte,
// except when the tests run the Windows build: its C runtime's sin, cos, exp, log
// and pow differ from glibc's in the last bit now and then, and that shows in the
// digits a log prints of rounding noise (taps that are ideally 0, deviations
// printed to their last integer digit). There the text between the numbers must
// still be the same bytes (a number's sign may take the place of a padding
// space), and each number lie within `relative` of the engine's, relative to
// it, or 1e-12 relative to the largest number of the log (a ripple in dB deep in
// the noise, below -250 dB, may be any such figure).
inline constexpr double kLogRelative = 1e-9;
// The `relative` of a long design's log: its exchange carries the last bit's
// difference through hundreds of operations, so that a figure printed to seven
// digits may end one unit apart.
inline constexpr double kLongLogRelative = 2e-6;
void ExpectSameLog(const std::string& actual, const std::string& expected,
                   double relative = kLogRelative);

// The user and group ids of "nobody", whom RunAsNobody runs the program as.
inline constexpr uid_t kNobody = 65534;

// Whether RunAsNobody can work: setpriv is on the search path.
bool SetprivIsAvailable();

// Each test gets a scratch folder of its own, removed afterwards.
class TapforgeCliTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

    // Starts the program; its standard output and error go to files whose names
    // begin with `name`, so that runs at the same time keep theirs apart.
    pid_t Start(const std::vector<std::string>& arguments, const std::string& name = "") const;

    // Waits for a run Start began with the same `name`.
    CliRun Finish(pid_t pid, const std::string& name = "") const;

    CliRun Run(const std::vector<std::string>& arguments) const;

    // Runs the program as the user "nobody" through setpriv, for a test run by root
    // that needs a refusal root never meets. Needs root; the program and every file
    // the run reads or writes must be reachable by that user.
    CliRun RunAsNobody(const std::vector<std::string>& arguments) const;

    std::filesystem::path dir_;

private:
    // The command that starts the program under test, before its arguments.
    static std::vector<std::string> Program();

    // Starts `command`, a program found on the search path and its arguments.
    pid_t Spawn(const std::vector<std::string>& command, const std::string& name) const;
};

// A command line the program refuses with its usage (status 2).
struct UsageRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string problem;  // the message between "tapforge-cli: " and the usage
};

void PrintTo(const UsageRow& row, std::ostream* out);

// Declared here so that each command family lists its own command lines.
class UsageErrorTest : public TapforgeCliTest, public testing::WithParamInterface<UsageRow> {};

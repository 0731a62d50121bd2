#pragma once

// Running the built tapforge-cli in the tests, and the engine's own output that
// its runs are compared with.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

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

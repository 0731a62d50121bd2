/*
 * Runs tapforge-cli as a child process and designs the same specification files inside the test
 * process, so that tests can compare the two outputs. A run goes from Run or Start through Spawn,
 * which sends the child's standard output and error to files in the scratch folder, to Finish,
 * which waits for the child and reads those files back. One environment variable selects the
 * Windows build, and with it both the command that is started and how strictly ExpectSameLog
 * compares.
 */
#include "cli_test_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "report/design_notifier.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "test_support/design_log_text.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Messages are joined with nothing between them, so that the sum can be compared with a program's
// standard error byte for byte.
class NoticeCollector : public DesignNotifier {
public:
    void Notify(const std::string& message) override { notices += message; }
    std::string notices;
};

}  // namespace

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

EngineDesign EngineRemezDesign(const fs::path& specFile, bool alternate, int bitWidth) {
    RemezSpec spec;
    std::ifstream in(specFile, std::ios::binary);
    ReadFirFile(in, spec);
    NoticeCollector notices;
    CRemezDesigner classic;
    CRemezAltDesigner alternative(notices);
    CFirDesigner& designer = alternate ? static_cast<CFirDesigner&>(alternative) : classic;
    PassSpecToDesigner(spec, designer);
    // ASSERT_EQ would not compile in a function that returns a value, so a refused specification
    // is reported here and the design still runs.
    EXPECT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
    std::ostringstream log(std::ios::binary);
    DesignLog designLog(log);
    designer.Design(designLog, bitWidth);
    return {log.str(), notices.notices};
}

std::string EngineRemezLog(const fs::path& specFile, bool alternate, int bitWidth) {
    return EngineRemezDesign(specFile, alternate, bitWidth).log;
}

std::string EngineEquirippleLog(const fs::path& specFile, EquirippleMethod method, int bitWidth) {
    RemezSpec spec;
    std::ifstream in(specFile, std::ios::binary);
    ReadFirFile(in, spec);
    NoticeCollector notices;
    // The notices are declared before the designer that is given them and so are destroyed after
    // it. Their text is not returned.
    const std::unique_ptr<CFirDesigner> designer =
        MakeFirDesigner(spec.method, KindOfText(spec.kind), method, notices);
    PassSpecToDesigner(spec, *designer);
    EXPECT_EQ(designer->Validate(1), 1) << designer->GetErrorText();
    std::ostringstream log(std::ios::binary);
    DesignLog designLog(log);
    designer->Design(designLog, bitWidth);
    return log.str();
}

bool SetprivIsAvailable() {
    const char* searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath != nullptr ? searchPath : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry between two colons gives the relative path setpriv, which is looked up in
        // the current directory, as a shell would do.
        if (access((fs::path(folder) / "setpriv").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

namespace {

// A log cut into its numbers and the text before each (and after the last).
struct LogParts {
    // There is one more text than numbers: texts[i] stands before numbers[i] and texts[i + 1]
    // after it.
    std::vector<std::string> texts;
    std::vector<double> numbers;
};

// The log "a -1.5 DB" gives the texts "a" and " DB" and the number -1.5. A nan or inf has no digit
// to match, so it stays in the text and must agree byte for byte.
LogParts SplitLog(const std::string& log) {
    static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    LogParts parts;
    auto rest = log.cbegin();
    for (std::sregex_iterator match(log.begin(), log.end(), number), end; match != end; ++match) {
        std::string text(rest, (*match)[0].first);
        // A text of spaces alone becomes empty: find_last_not_of gives npos, and npos + 1 wraps to
        // 0.
        text.erase(text.find_last_not_of(' ') + 1);  // the padding a sign may take
        parts.texts.push_back(text);
        parts.numbers.push_back(std::strtod(match->str().c_str(), nullptr));
        rest = (*match)[0].second;
    }
    parts.texts.emplace_back(rest, log.cend());
    return parts;
}

}  // namespace

void ExpectSameLog(const std::string& actual, const std::string& expected, double relative) {
    if (!RunsWindowsProgram()) {
        EXPECT_EQ(actual, expected);
        return;
    }
    const LogParts got = SplitLog(actual);
    const LogParts want = SplitLog(expected);
    // Equal texts also mean equally many numbers, so the loop below may index both lists. That is
    // why a difference has to end the function here.
    ASSERT_EQ(got.texts, want.texts) << "the logs differ in more than their numbers";
    double largest = 0.0;
    for (const double value : want.numbers) {
        largest = std::max(largest, std::abs(value));
    }
    for (size_t i = 0; i < want.numbers.size(); ++i) {
        // A ripple below -250 dB measures the rounding noise itself (double
        // precision ends near -313 dB): any two such figures agree.
        constexpr double kNoiseDecibels = -250.0;
        if (want.texts[i + 1].starts_with(" DB") && want.numbers[i] < kNoiseDecibels &&
            got.numbers[i] < kNoiseDecibels) {
            continue;
        }
        // With `relative` at 1e-9, a 0.5 in a log whose largest number is 1000 may be off by 5e-10
        // + 1e-9 = 1.5e-9. The second part is what lets a number that is ideally 0 differ at all.
        EXPECT_NEAR(got.numbers[i], want.numbers[i],
                    relative * std::abs(want.numbers[i]) + 1e-12 * largest)
            << "number " << i + 1 << " of the log, after \"" << want.texts[i] << '"';
    }
}

namespace {

// The launcher that runs the Windows build under wine, or null for the Linux program.
const char* WindowsProgramLauncher() {
    return std::getenv("TAPFORGE_WINDOWS_CLI_LAUNCHER");
}

}  // namespace

bool RunsWindowsProgram() {
    return WindowsProgramLauncher() != nullptr;
}

void TapforgeCliTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "tapforge-cli-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer; dir_ is set
    // only once the folder exists.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
}

void TapforgeCliTest::TearDown() {
    fs::remove_all(dir_);
}

pid_t TapforgeCliTest::Start(const std::vector<std::string>& arguments,
                             const std::string& name) const {
    std::vector<std::string> command = Program();
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Spawn(command, name);
}

CliRun TapforgeCliTest::Finish(pid_t pid, const std::string& name) const {
    int waitStatus = 0;
    // The output files are complete only when the child has ended, so the wait comes before the
    // reading. It also reaps the child: a pid can be finished once.
    waitpid(pid, &waitStatus, 0);
    const int status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return {status, ReadFileBytes(Path(name + "stdout")), ReadFileBytes(Path(name + "stderr"))};
}

CliRun TapforgeCliTest::Run(const std::vector<std::string>& arguments) const {
    return Finish(Start(arguments));
}

CliRun TapforgeCliTest::RunAsNobody(const std::vector<std::string>& arguments) const {
    // Leaving user id 0 drops root's capabilities as well.
    const std::string nobody = std::to_string(kNobody);
    // setpriv replaces itself with the program, so the pid and the exit status are the program's
    // own.
    std::vector<std::string> command{"setpriv", "--reuid=" + nobody, "--regid=" + nobody,
                                     "--clear-groups"};
    const std::vector<std::string> program = Program();
    command.insert(command.end(), program.begin(), program.end());
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Finish(Spawn(command, ""));
}

std::vector<std::string> TapforgeCliTest::Program() {
    // Wine passes the exit status, the standard streams and the files as they are.
    if (const char* launcher = WindowsProgramLauncher()) {
        return {launcher};
    }
    return {TAPFORGE_CLI_PATH};
}

pid_t TapforgeCliTest::Spawn(const std::vector<std::string>& command,
                             const std::string& name) const {
    // Opened before the program starts, with the test's own rights.
    const std::string outPath = Path(name + "stdout").string();
    const std::string errPath = Path(name + "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    // The pointers lead into the strings of `command`, which outlive the call, and the list has to
    // end with a null pointer.
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawnError, 0);
    return pid;
}

// googletest finds this function by the row's type and prints the name instead of the row's bytes.
void PrintTo(const UsageRow& row, std::ostream* out) {
    *out << row.name;
}

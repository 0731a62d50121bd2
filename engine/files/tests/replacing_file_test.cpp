/*
 * Checks ReplacingFile on a real Linux folder: that readers meet whole files, that links,
 * permission bits and pipes survive a write, and that finished or dropped writes leave no
 * temporary name or descriptor behind. The fixture gives each test its own folder and compares the
 * process's open descriptors before and after. The tests of a half-done write drive ReplacingFile
 * directly; the others go through Replace. A global environment can first install a system-call
 * filter, so that the same tests take the path of the named temporary file.
 */
#include "files/replacing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Makes this process meet what a filesystem without unnamed files answers: every
// openat() asking for O_TMPFILE fails with EOPNOTSUPP (glibc's open() is an
// openat()). False where the filter cannot be installed.
bool RefuseUnnamedFiles() {
#if defined(__x86_64__)
    constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    // O_TMPFILE contains the O_DIRECTORY bit. Without removing it, the bit test below would also
    // refuse the ordinary opening of a directory, which the fixture's directory listings need.
    constexpr unsigned kTmpfileFlag = O_TMPFILE & ~O_DIRECTORY;
    // The low 32 bits of openat's flags, its third argument.
    constexpr unsigned kFlags = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t) +
                                (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 4);
    // Jump counts are relative to the next instruction. A foreign architecture skips 4 and a call
    // other than openat skips 2, both landing on ALLOW; a set O_TMPFILE bit skips 1, over ALLOW to
    // the EOPNOTSUPP answer.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlags),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTmpfileFlag, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // The order matters: an unprivileged process may install a filter only after giving up new
    // privileges. The filter cannot be removed again, and a forked child inherits it, so the
    // killed writer meets it too.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// Run with TAPFORGE_TEST_WITHOUT_UNNAMED_FILES set (CMakeLists.txt registers that
// run too), every test meets a filesystem without unnamed files, so the named
// temporary file that other systems use passes the same tests.
class WithoutUnnamedFilesWhenAsked : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv("TAPFORGE_TEST_WITHOUT_UNNAMED_FILES") != nullptr) {
            ASSERT_TRUE(RefuseUnnamedFiles()) << "no seccomp filter to refuse O_TMPFILE";
        }
    }
};
// The initializer registers the environment before main runs the tests; GoogleTest takes ownership
// of the object.
const ::testing::Environment* const kWithoutUnnamedFilesWhenAsked =
    ::testing::AddGlobalTestEnvironment(new WithoutUnnamedFilesWhenAsked);

// Whether `folder` takes files without a name (Linux's O_TMPFILE).
bool TakesUnnamedFiles(const fs::path& folder) {
    // This open passes through the filter as well, so the answer fits the run with unnamed files
    // refused.
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    ::close(descriptor);
    return true;
}

class ReplacingFileTest : public ::testing::Test {
protected:
    // Process id and test name keep parallel test processes apart; the removal clears what an
    // earlier process with the same id left.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("replacing_file_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        descriptors_ = OpenDescriptors();
    }
    void TearDown() override {
        fs::remove_all(folder_);
        EXPECT_EQ(OpenDescriptors(), descriptors_) << "a descriptor was left open";
    }

    // The process's open descriptors, so each test can see that it closed all it opened.
    static std::set<std::string> OpenDescriptors() {
        std::set<std::string> descriptors;
        // The listing's own descriptor appears in the set too. It takes the lowest free number, so
        // it matches in both snapshots unless something leaked.
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            descriptors.insert(entry.path().filename().string());
        }
        return descriptors;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the content is in the file
        // on return.
        std::ofstream(path, std::ios::binary) << text;
    }
    static bool Replace(const fs::path& path, const std::string& text) {
        ReplacingFile file(path.string());
        if (!file.Open()) {
            return false;
        }
        file.Stream() << text;
        return file.Commit();
    }
    // Names in the folder, so a test can see that no temporary file was left.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder_;
    std::set<std::string> descriptors_;
};

TEST_F(ReplacingFileTest, ReadersSeeTheOldFileUntilTheNewOneIsComplete) {
    const fs::path log = folder_ / "design.log";
    Write(log, "old log\r\n");
    {
        ReplacingFile file(log.string());
        ASSERT_TRUE(file.Open());
        file.Stream() << "new log\r\n";
        // Pushes the bytes out of the stream's buffer; otherwise the old content read next would
        // prove little.
        file.Stream().flush();
        EXPECT_EQ(Read(log), "old log\r\n");
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(Read(log), "new log\r\n");
    EXPECT_EQ(Entries(), std::set<std::string>{"design.log"});
}

TEST_F(ReplacingFileTest, AWriterStoppedHalfWayLeavesTheOldFileAndNoLitter) {
    const fs::path log = folder_ / "design.log";
    Write(log, "old log");
    {
        ReplacingFile file(log.string());
        ASSERT_TRUE(file.Open());
        // No Commit follows: the destructor at the end of the block has to discard the temporary
        // file.
        file.Stream() << "half of a new";
    }
    EXPECT_EQ(Read(log), "old log");
    EXPECT_EQ(Entries(), std::set<std::string>{"design.log"});
}

TEST_F(ReplacingFileTest, AWriterKilledBeforeCommitLeavesTheOldFileAndNoName) {
    const fs::path log = folder_ / "design.log";
    Write(log, "old log");
    const pid_t writer = ::fork();
    ASSERT_NE(writer, -1);
    // SIGKILL lets no destructor run in the child, so any cleanup must come from the kernel. A
    // failed Open exits normally instead, which the parent's WIFSIGNALED check reports.
    if (writer == 0) {
        ReplacingFile file(log.string());
        if (!file.Open()) {
            ::_exit(1);
        }
        file.Stream() << "the whole new log";
        file.Stream().flush();
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer did not open";
    EXPECT_EQ(Read(log), "old log");
    std::set<std::string> entries = Entries();
    if (!TakesUnnamedFiles(folder_)) {
        // Without unnamed files the temporary file is named from the start, and
        // nothing is left to remove it.
        ASSERT_EQ(entries.size(), 2u);
        // A point sorts before "d", so the temporary name is the first of the set.
        const std::string temporary = *entries.begin();
        EXPECT_EQ(temporary.rfind(".design.log.", 0), 0u) << temporary;
        EXPECT_EQ(Read(folder_ / temporary), "the whole new log");
        entries.erase(temporary);
    }
    EXPECT_EQ(entries, std::set<std::string>{"design.log"});
}

TEST_F(ReplacingFileTest, CreatesANewFile) {
    const fs::path log = folder_ / "new.log";
    ASSERT_TRUE(Replace(log, "taps"));
    EXPECT_EQ(Read(log), "taps");
}

TEST_F(ReplacingFileTest, ReplacedFileKeepsItsPermissions) {
    const fs::path log = folder_ / "design.log";
    Write(log, "old");
    // These bits are 0640, which a new file under the common umask 022 would not get: it would be
    // 0644.
    fs::permissions(log, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(Replace(log, "new"));
    EXPECT_EQ(fs::status(log).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ReplacingFileTest, SymbolicLinkStaysAndTheFileItNamesIsReplaced) {
    fs::create_directories(folder_ / "real");
    const fs::path target = folder_ / "real" / "design.log";
    const fs::path link = folder_ / "link.log";
    Write(target, "old");
    // The link's text is relative, so it has to be resolved against the link's folder, not the
    // working directory.
    fs::create_symlink(fs::path("real") / "design.log", link);
    ASSERT_TRUE(Replace(link, "new"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(Read(target), "new");
}

TEST_F(ReplacingFileTest, PipeIsWrittenDirectly) {
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO blocks until the other end is opened too, so reader and writer need separate
    // threads. The read ends when Commit closes the stream.
    std::thread reader([&] { received = Read(pipe); });
    const bool committed = Replace(pipe, "through the pipe");
    reader.join();
    EXPECT_TRUE(committed);
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fs::status(pipe)));
}

TEST_F(ReplacingFileTest, PipeNamedThroughProcFdIsWrittenDirectly) {
    // What /dev/stdout leads to when standard output is a pipe: a link whose text
    // ("pipe:[...]") names no file.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The text is short enough for the pipe's buffer, so the write finishes before anyone reads.
    const bool committed = Replace("/proc/self/fd/" + std::to_string(ends[1]), "to the reader");
    ::close(ends[1]);
    char received[64] = {};
    const ssize_t length = ::read(ends[0], received, sizeof received);
    ::close(ends[0]);
    EXPECT_TRUE(committed);
    EXPECT_EQ(std::string(received, length > 0 ? static_cast<size_t>(length) : 0), "to the reader");
    EXPECT_EQ(Entries(), std::set<std::string>{});
}

TEST_F(ReplacingFileTest, WhatCannotBeOpenedOrWrittenIsRefused) {
    EXPECT_FALSE(Replace(folder_, "a directory is no log"));
    // Neither a temporary file nor the direct write that Open falls back on can be made here.
    EXPECT_FALSE(Replace(folder_ / "missing" / "design.log", "no such folder"));
    // A device is written directly; the full one refuses the bytes at the flush.
    EXPECT_FALSE(Replace("/dev/full", "no room"));
    EXPECT_TRUE(Replace("/dev/null", "discarded"));
}

TEST_F(ReplacingFileTest, ConcurrentWritersNeverMixTheirFiles) {
    const fs::path log = folder_ / "design.log";
    // Different letters and lengths make a mixed or truncated file differ from both texts.
    const std::string first(100000, 'a');
    const std::string second(60000, 'b');
    Write(log, first);
    std::atomic<bool> writing{true};
    std::atomic<int> failures{0};
    auto writer = [&](const std::string& text) {
        for (int round = 0; round < 50; ++round) {
            failures += Replace(log, text) ? 0 : 1;
        }
    };
    std::thread a(writer, first);
    std::thread b(writer, second);
    int mixed = 0;
    std::thread reader([&] {
        while (writing) {
            const std::string seen = Read(log);
            mixed += seen == first || seen == second ? 0 : 1;
        }
    });
    a.join();
    b.join();
    // Cleared only after both writers have ended, so the reader keeps checking throughout their
    // replacements.
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(Entries(), std::set<std::string>{"design.log"});
}

}  // namespace

/*
 * Exercises ReplacingFile against a real file system, with a private folder for each test. The
 * usual path is Open, writes to Stream, then Commit; until Commit the old content must stay
 * readable, and an object destroyed without it must leave the folder as it was. Other tests cover
 * targets that are written directly, such as pipes and devices, targets that are refused, and two
 * threads replacing one file while a third reads it. Listing the folder afterwards shows whether a
 * temporary file was left.
 */
#include "report/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

class ReplacingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running at the same time out of
        // each other's folders.
        folder_ = fs::temp_directory_path() /
                  ("replacing_file_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was killed may have left a folder under a reused process id, which
        // would upset the checks on Entries.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode keeps "\r\n" as written. A file that cannot be opened reads as an empty string,
    // not as an error.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the caller goes on.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Runs the whole sequence and returns false if either Open or Commit fails.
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
};

TEST_F(ReplacingFileTest, ReadersSeeTheOldFileUntilTheNewOneIsComplete) {
    const fs::path log = folder_ / "design.log";
    Write(log, "old log\r\n");
    {
        ReplacingFile file(log.string());
        ASSERT_TRUE(file.Open());
        file.Stream() << "new log\r\n";
        // Pushes the new bytes out of the stream's buffer, so the next check does not pass merely
        // because nothing had been written yet.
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
        // The block ends without Commit, so the destructor alone has to clean up.
        file.Stream() << "half of a new";
    }
    EXPECT_EQ(Read(log), "old log");
    EXPECT_EQ(Entries(), std::set<std::string>{"design.log"});
}

TEST_F(ReplacingFileTest, CreatesANewFile) {
    const fs::path log = folder_ / "new.log";
    ASSERT_TRUE(Replace(log, "taps"));
    EXPECT_EQ(Read(log), "taps");
}

TEST_F(ReplacingFileTest, ReplacedFileKeepsItsPermissions) {
    const fs::path log = folder_ / "design.log";
    Write(log, "old");
    // Mode 0640 differs from the common defaults 0644 and 0600, so a new file that merely got
    // default permissions would be noticed.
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
    // The link text is relative and resolves against the link's own folder, not the working
    // directory.
    fs::create_symlink(fs::path("real") / "design.log", link);
    ASSERT_TRUE(Replace(link, "new"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(Read(target), "new");
}

TEST_F(ReplacingFileTest, PipeIsWrittenDirectly) {
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for reading blocks until a writer opens it, and Read ends only when the
    // writer closes, so reading needs its own thread.
    std::thread reader([&] { received = Read(pipe); });
    const bool committed = Replace(pipe, "through the pipe");
    // Joined before any check on the results; received belongs to the reader thread until then.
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
    // The 13 bytes fit in the pipe's buffer, so one thread can write them all before it reads.
    const bool committed = Replace("/proc/self/fd/" + std::to_string(ends[1]), "to the reader");
    ::close(ends[1]);
    char received[64] = {};
    const ssize_t length = ::read(ends[0], received, sizeof received);
    ::close(ends[0]);
    EXPECT_TRUE(committed);
    // read returns -1 on failure, which must not be turned into a huge string length.
    EXPECT_EQ(std::string(received, length > 0 ? static_cast<size_t>(length) : 0), "to the reader");
    EXPECT_EQ(Entries(), std::set<std::string>{});
}

TEST_F(ReplacingFileTest, WhatCannotBeOpenedOrWrittenIsRefused) {
    EXPECT_FALSE(Replace(folder_, "a directory is no log"));
    EXPECT_FALSE(Replace(folder_ / "missing" / "design.log", "no such folder"));
    // A device is written directly; the full one refuses the bytes at the flush.
    EXPECT_FALSE(Replace("/dev/full", "no room"));
    EXPECT_TRUE(Replace("/dev/null", "discarded"));
}

TEST_F(ReplacingFileTest, ConcurrentWritersNeverMixTheirFiles) {
    const fs::path log = folder_ / "design.log";
    // Different letters and lengths expose both interleaved bytes and a long file's tail left
    // behind a shorter one.
    const std::string first(100000, 'a');
    const std::string second(60000, 'b');
    // The file exists before the reader starts, so a moment without it would read as empty and
    // count as mixed.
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
    // Cleared only after both writers are done, so the reader keeps looking through all 100
    // replacements.
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    // A plain int is enough here: only the reader changes it, and it is read after the join.
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(Entries(), std::set<std::string>{"design.log"});
}

}  // namespace

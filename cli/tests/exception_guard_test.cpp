// The program's catch of last resort: an exception that escapes a run becomes
// a message and exit status 2, with what the run had begun to write undone.

#include "exception_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "files/replacing_file.h"

namespace {

namespace fs = std::filesystem;

struct EscapeRow {
    const char* name;
    std::function<int()> run;
    int status;
    std::string err;
};

void PrintTo(const EscapeRow& row, std::ostream* out) {
    *out << row.name;
}

class EscapedExceptionTest : public testing::TestWithParam<EscapeRow> {};

TEST_P(EscapedExceptionTest, BecomesAMessageAndAnExitStatus) {
    std::ostringstream err;
    EXPECT_EQ(RunGuarded(GetParam().run, err), GetParam().status);
    EXPECT_EQ(err.str(), GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EscapedExceptionTest,
    testing::Values(
        // A run that ends by itself keeps its status and says nothing more.
        EscapeRow{"status_of_a_run_that_returns", [] { return 5; }, 5, ""},
        EscapeRow{"standard_exception_names_what_went_wrong",
                  []() -> int { throw std::runtime_error("the grid has no points"); }, 2,
                  "tapforge-cli: internal error: the grid has no points\n"},
        EscapeRow{"allocation_failure_is_out_of_memory", []() -> int { throw std::bad_alloc(); }, 2,
                  "tapforge-cli: out of memory\n"},
        // Not derived from std::exception: nothing to name but that it happened.
        EscapeRow{"anything_else_thrown", []() -> int { throw 42; }, 2,
                  "tapforge-cli: internal error of an unknown kind\n"}),
    [](const testing::TestParamInfo<EscapeRow>& info) { return info.param.name; });

// The run is unwound, not aborted: a log half written when the exception came
// is not put in place, and the earlier log stays whole.
TEST(EscapedException, LeavesAFileBeingReplacedAsItWas) {
    const fs::path folder = fs::path(testing::TempDir()) / "exception_guard_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path log = folder / "design.log";
    std::ofstream(log, std::ios::binary) << "the earlier log\r\n";

    std::ostringstream err;
    const int status = RunGuarded(
        [&log]() -> int {
            ReplacingFile file(log.string());
            EXPECT_TRUE(file.Open());
            file.Stream() << "half of a new ";
            throw std::length_error("vector too long");
        },
        err);

    EXPECT_EQ(status, 2);
    std::ifstream in(log, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the earlier log\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "a temporary file was left beside the log";
    fs::remove_all(folder);
}

}  // namespace

// --engine chooses the equiripple designer of a .fir: which one designs it, the
// lengths each takes, and the command lines that contradict themselves.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// A lowpass 0-0.2 / 0.205-0.5 of `length` taps; narrow enough for the
// classic exchange to converge at 512 taps (at 0.3 its deviation would reach
// the rounding noise there).
std::string LowpassFir(int length) {
    // The length goes in unchecked, so the same text serves for lengths the program accepts, such
    // as 35 and 512, and for ones it must refuse, such as 513 or 65537. The gap between the bands
    // is 0.205 - 0.2 = 0.005.
    return "T#1\nL#" + std::to_string(length) +
           "\nG#16\nB#2\nBand 1#  0 0.2 1 1\nBand 2#  0.205 0.5 0 1\n";
}

// One command line and the designer expected to answer it. `name` becomes the last part of the
// test name, so it must be unique within the suite and hold only letters, digits and underscores.
struct EngineLogRow {
    const char* name;
    std::vector<std::string> options;
    int length;
    bool alternate;  // the alternate designer's log, else the classic's
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing test would show the row as raw bytes.
void PrintTo(const EngineLogRow& row, std::ostream* out) {
    *out << row.name;
}

class EngineLogTest : public TapforgeCliTest, public testing::WithParamInterface<EngineLogRow> {};

// The log is the named designer's, byte for byte; without a name, lengths up to
// 512 keep the classic designer they always had.
TEST_P(EngineLogTest, IsTheChosenDesignersLog) {
    const EngineLogRow& row = GetParam();
    const fs::path spec = Path("lowpass.fir");
    const fs::path log = Path("design.log");
    WriteFile(spec, LowpassFir(row.length));
    // The row's options go between the log option and the spec, in their own order, so that an
    // option and its value stay adjacent. For alternate_by_name the arguments are --log, the log
    // path, --engine, alternate, the spec path.
    std::vector<std::string> arguments{"--log", log.string()};
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    arguments.push_back(spec.string());
    const CliRun run = Run(arguments);
    // These checks do not stop the test: after a failed status the error text is shown and the log
    // is still compared.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The expected log is made from the same spec file the program was given, so the spec must
    // still be in place here.
    ExpectSameLog(ReadFileBytes(log), EngineRemezLog(spec, row.alternate, 0));
}

// 35 taps is an ordinary length, while 512 is the last one that stays with the classic designer by
// default. The lambda turns a row's name into the test's suffix, as in
// Designers/EngineLogTest.IsTheChosenDesignersLog/default_is_classic.
INSTANTIATE_TEST_SUITE_P(
    Designers, EngineLogTest,
    testing::Values(EngineLogRow{"default_is_classic", {}, 35, false},
                    EngineLogRow{"default_at_512_taps_is_classic", {}, 512, false},
                    EngineLogRow{"classic_by_name", {"--engine", "classic"}, 35, false},
                    EngineLogRow{"alternate_by_name", {"--engine", "alternate"}, 35, true},
                    EngineLogRow{"alternate_switch_beside_its_name",
                                 {"--alternate", "--engine", "alternate"},
                                 35,
                                 true}),
    [](const testing::TestParamInfo<EngineLogRow>& info) { return std::string(info.param.name); });

struct LengthLimitRow {
    const char* name;
    std::vector<std::string> options;
    int length;
    // Held without the line end; the test appends it before comparing.
    std::string message;
};

void PrintTo(const LengthLimitRow& row, std::ostream* out) {
    *out << row.name;
}

class EngineLengthLimitTest : public TapforgeCliTest,
                              public testing::WithParamInterface<LengthLimitRow> {};

// Each designer refuses the lengths beyond its own limit with its own message,
// and the log stays as it was.
TEST_P(EngineLengthLimitTest, RefusesWithTheChosenDesignersMessage) {
    const LengthLimitRow& row = GetParam();
    const fs::path spec = Path("lowpass.fir");
    const fs::path log = Path("design.log");
    WriteFile(spec, LowpassFir(row.length));
    // Known content is put in the log beforehand, because only then can a refused run that empties
    // or rewrites the file be told from one that leaves it alone.
    WriteFile(log, "the previous log\n");
    std::vector<std::string> arguments{"--log", log.string()};
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    arguments.push_back(spec.string());
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 1);
    // The whole error output is compared, so an extra warning or a second message would fail the
    // test as well.
    EXPECT_EQ(run.err, row.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(log), "the previous log\n");
}

// Shared by the classic and alternate rows. The upper bound is inclusive: 512 taps are designed in
// the suite above, and 513 is the first length refused.
const std::string kExchangeLimit = "Filter-Length must be between 3...512";
const std::string kLongLimit = "Filter-Length must be between 3...65536";

// 513 and 65537 lie one past their limits and pin the exact boundary; 600 and 70000 are merely
// beyond them. At 600 taps the options alone decide the outcome: a named classic or alternate
// engine refuses that length, although it is well within the long designer's range.
INSTANTIATE_TEST_SUITE_P(
    Lengths, EngineLengthLimitTest,
    testing::Values(
        LengthLimitRow{"classic_above_512", {"--engine", "classic"}, 513, kExchangeLimit},
        LengthLimitRow{"alternate_above_512", {"--engine", "alternate"}, 600, kExchangeLimit},
        LengthLimitRow{"alternate_switch_above_512", {"--alternate"}, 600, kExchangeLimit},
        // Without a name, the long designer takes over above 512 taps: its limit.
        LengthLimitRow{"default_above_65536", {}, 65537, kLongLimit},
        LengthLimitRow{"long_above_65536", {"--engine", "long"}, 70000, kLongLimit},
        // The search for the fewest bits designs with the same choice.
        LengthLimitRow{"fewest_bits_classic_above_512",
                       {"--minimum-bitwidth", "--engine", "classic", "--target", "2=40dB"},
                       600,
                       kExchangeLimit},
        LengthLimitRow{"fewest_bits_default_above_65536",
                       {"--minimum-bitwidth", "--target", "2=40dB"},
                       65537,
                       kLongLimit}),
    [](const testing::TestParamInfo<LengthLimitRow>& info) {
        return std::string(info.param.name);
    });

// Each row gives a name, the full arguments and the expected message. The clash between
// --alternate and another engine appears in both orders, so the result must not depend on which
// option comes first, and the message repeats the engine that was given. The last two rows differ
// only in how the alternate designer is asked for, and the message must quote the form used:
// --engine alternate or --alternate.
INSTANTIATE_TEST_SUITE_P(
    EngineCommandLines, UsageErrorTest,
    testing::Values(
        UsageRow{"unknown_engine",
                 {"--engine", "fast", "a.fir"},
                 "--engine must be classic, alternate or long, not \"fast\""},
        UsageRow{"engine_in_capitals",
                 {"--engine", "LONG", "a.fir"},
                 "--engine must be classic, alternate or long, not \"LONG\""},
        UsageRow{"engine_without_a_name", {"a.fir", "--engine"}, "--engine needs a value"},
        UsageRow{"engine_for_a_window_design",
                 {"--engine", "long", "a.wfir"},
                 "--engine applies to .fir files only"},
        UsageRow{"alternate_switch_with_another_engine",
                 {"--alternate", "--engine", "long", "a.fir"},
                 "--alternate means --engine alternate: not with --engine long"},
        UsageRow{"another_engine_before_the_alternate_switch",
                 {"--engine", "classic", "--alternate", "a.fir"},
                 "--alternate means --engine alternate: not with --engine classic"},
        UsageRow{"shortest_with_the_alternate_engine",
                 {"--minimum-length", "--engine", "alternate", "--target", "1=0.01", "a.fir"},
                 "--minimum-length designs with the classic or the long designer, not "
                 "--engine alternate"},
        UsageRow{"fewest_bits_with_the_alternate_engine",
                 {"--minimum-bitwidth", "--engine", "alternate", "--target", "1=0.01", "a.fir"},
                 "--minimum-bitwidth designs with the classic or the long designer, not "
                 "--engine alternate"},
        UsageRow{"fewest_bits_with_the_alternate_switch",
                 {"--minimum-bitwidth", "--alternate", "--target", "1=0.01", "a.fir"},
                 "--minimum-bitwidth designs with the classic or the long designer, not "
                 "--alternate"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

}  // namespace

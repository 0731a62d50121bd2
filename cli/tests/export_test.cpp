// Coefficient export (--export): the file holds the taps the design log ends with.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// Refused with the options: nothing is designed, so neither the log nor the
// export is written.
TEST_F(TapforgeCliTest, CoeExportNeedsABitWidthAndThenHoldsTheLogsIntegers) {
    const CliRun refused = Run({"--log", Path("plain.log").string(), "--export",
                                Path("taps.coe").string(), kLowpassFir.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "Could not export the coefficients: a COE file holds integer taps: design with a bit "
              "width of 1 to 32\n");
    EXPECT_FALSE(fs::exists(Path("taps.coe")));
    EXPECT_FALSE(fs::exists(Path("plain.log")));

    const CliRun run = Run({"--bitwidth", "16", "--log", Path("fixed.log").string(), "--export",
                            Path("taps.coe").string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string coe = ReadFileBytes(Path("taps.coe"));
    const size_t data = coe.find("radix=10;\ncoefdata=\n");
    ASSERT_NE(data, std::string::npos) << coe;
    std::istringstream values(coe.substr(data + 20));
    std::vector<std::string> taps;
    for (std::string value; std::getline(values, value);) {
        taps.push_back(value.substr(0, value.size() - 1));  // without ',' or the final ';'
    }
    EXPECT_EQ(taps, CoefficientLines(ReadFileBytes(Path("fixed.log"))));
    EXPECT_EQ(coe.back(), '\n');
    EXPECT_EQ(coe[coe.size() - 2], ';');
}

// The HDL export's input width comes from --hdl-input-bits; the module is named
// after the file, and the taps in its header are the log's.
TEST_F(TapforgeCliTest, HdlExportTakesItsInputWidthAndNameFromTheCommandLine) {
    const CliRun refused = Run({"--log", Path("plain.log").string(), "--export",
                                Path("taps.vhd").string(), kLowpassFir.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "Could not export the coefficients: a VHDL filter computes with integer taps: design "
              "with a bit width of 1 to 32\n");
    EXPECT_FALSE(fs::exists(Path("taps.vhd")));
    EXPECT_FALSE(fs::exists(Path("plain.log")));

    const CliRun run =
        Run({"--bitwidth", "16", "--hdl-input-bits", "12", "--log", Path("fixed.log").string(),
             "--export", Path("2nd lowpass.V").string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string verilog = ReadFileBytes(Path("2nd lowpass.V"));
    EXPECT_NE(verilog.find("module f_2nd_lowpass (\n"), std::string::npos) << verilog;
    EXPECT_NE(verilog.find("input wire signed [11:0] x,\n"), std::string::npos) << verilog;
    std::string logged;
    for (const std::string& tap : CoefficientLines(ReadFileBytes(Path("fixed.log")))) {
        logged += (logged.empty() ? "" : ", ") + tap;
    }
    std::string listed;
    for (size_t at = verilog.find("// taps:\n");
         (at = verilog.find("//   ", at + 1)) != std::string::npos;) {
        listed +=
            (listed.empty() ? "" : ", ") + verilog.substr(at + 5, verilog.find('\n', at) - at - 5);
    }
    EXPECT_EQ(listed, logged);
}

// --decimate and --interpolate make the module or entity multirate, with the
// strobes and the rate in its header; the exports simulate in hdl_rate_test.
TEST_F(TapforgeCliTest, RateOptionsMakeTheHdlExportMultirate) {
    struct Row {
        const char* option;
        const char* file;
        const char* ports;  // a port the single-rate form does not have
        const char* rate;
    };
    for (const Row row :
         {Row{"--decimate", "down.v", "    input wire x_valid,\n", "decimator by 4"},
          Row{"--interpolate", "up.vhd", "        y_valid : out std_logic;\n",
              "interpolator by 4"}}) {
        const CliRun run = Run({"--bitwidth", "16", row.option, "4", "--export",
                                Path(row.file).string(), kLowpassFir.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string text = ReadFileBytes(Path(row.file));
        EXPECT_NE(text.find(row.ports), std::string::npos) << text;
        EXPECT_NE(text.find(row.rate), std::string::npos) << text;
    }
}

// Whether an export needs integer taps is decided with the options, before
// SPECFILE is read: a file that does not exist shows which came first.
struct EarlyExportRow {
    const char* name;
    std::vector<std::string> arguments;  // before "--export" PATH "missing.fir"
    std::string exportName;
    std::string
        err;  // after "Could not export the coefficients: ", or whole when it names the file
};

void PrintTo(const EarlyExportRow& row, std::ostream* out) {
    *out << row.name;
}

class EarlyExportTest : public TapforgeCliTest,
                        public testing::WithParamInterface<EarlyExportRow> {};

TEST_P(EarlyExportTest, IsRefusedBeforeSpecFileIsReadOrTakenOnToIt) {
    const EarlyExportRow& row = GetParam();
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(),
                     {"--export", Path(row.exportName).string(), Path("missing.fir").string()});
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::string missing = "Could not open File: " + Path("missing.fir").string() + "\n";
    EXPECT_EQ(run.err, row.err == "missing"
                           ? missing
                           : "Could not export the coefficients: " + row.err + "\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2)
        << "only the run's standard output and error belong in the folder";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, EarlyExportTest,
    testing::Values(
        EarlyExportRow{"verilog_of_float_taps",
                       {},
                       "taps.v",
                       "a Verilog filter computes with integer taps: design with a bit width of 1 "
                       "to 32"},
        EarlyExportRow{"coe_of_an_explicit_bit_width_0",
                       {"--bitwidth", "0"},
                       "taps.COE",
                       "a COE file holds integer taps: design with a bit width of 1 to 32"},
        EarlyExportRow{"vhdl_of_the_shortest_filter",
                       {"--minimum-length", "--target", "1=0.1dB"},
                       "taps.vhd",
                       "a VHDL filter computes with integer taps: design with a bit width of 1 "
                       "to 32"},
        // Formats that take float taps, and bit widths to come, go on to SPECFILE.
        EarlyExportRow{"c_header_of_float_taps", {}, "taps.h", "missing"},
        EarlyExportRow{"verilog_at_the_fewest_bits",
                       {"--minimum-bitwidth", "--target", "1=0.1dB"},
                       "taps.v",
                       "missing"}),
    [](const testing::TestParamInfo<EarlyExportRow>& info) { return info.param.name; });

// --phases reaches the export: the CSV's phases, read column by column, are
// the log's taps and then the zeros that pad them; more phases than SPECFILE's
// taps is refused before anything is designed or written.
TEST_F(TapforgeCliTest, PhasesSplitTheLoggedTapsOrAreRefusedBeyondTheLength) {
    const CliRun run = Run({"--phases", "4", "--log", Path("bank.log").string(), "--export",
                            Path("bank.csv").string(), kLowpassFir.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream rows(ReadFileBytes(Path("bank.csv")));
    std::string row;
    std::getline(rows, row);
    EXPECT_EQ(row, "phase,index,tap");
    const std::vector<std::string> logged = CoefficientLines(ReadFileBytes(Path("bank.log")));
    ASSERT_EQ(logged.size(), 35u);
    std::vector<std::string> columns(36);  // 4 phases of 9
    for (int count = 0; std::getline(rows, row); ++count) {
        const size_t first = row.find(','), second = row.find(',', first + 1);
        const size_t at = std::stoul(row.substr(0, first)) +
                          4 * std::stoul(row.substr(first + 1, second - first - 1));
        ASSERT_LT(at, columns.size()) << row;
        columns[at] = row.substr(second + 1);
        ASSERT_LT(count, 36);
    }
    EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.begin() + 35), logged);
    EXPECT_EQ(std::stod(columns[35]), 0.0);

    const CliRun refused = Run({"--phases", "36", "--log", Path("refused.log").string(), "--export",
                                Path("refused.h").string(), kLowpassFir.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
              "tapforge-cli: --phases 36: a polyphase bank of 36 phases needs at least 36 taps; "
              "the design has 35");
    EXPECT_NE(refused.err.find("Usage: tapforge-cli"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("refused.h")));
    EXPECT_FALSE(fs::exists(Path("refused.log")));
}

}  // namespace

// Polyphase banks in the exports, read back by readers that share no code with
// the writer: numpy (polyphase_check.py) for the JSON, python3's csv module and
// the C compiler. Each must give the taps again when the phases are read column
// by column, and the zeros that pad the last column.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "export/coefficient_export.h"
#include "export/polyphase_bank.h"
#include "test_support/shell_command.h"

namespace {

namespace fs = std::filesystem;

// One bank to test. The bit width also picks the kind of number in the tests below: above 0 the
// taps are integers, at 0 they are fractions and the COE test expects a refusal.
struct BankRow {
    const char* name;
    int taps;      // N
    int phases;    // M
    int bitWidth;  // 0: floating-point taps
};

// googletest finds this through the type's namespace and prints the name with a failing case, in
// place of the bytes of the struct.
void PrintTo(const BankRow& row, std::ostream* out) {
    *out << row.name;
}

// N taps of distinct values, signs mixed: integers at a bit width, else
// multiples of 1/1024, which "%.14E" writes exactly.
std::vector<double> DistinctTaps(int count, int bitWidth) {
    std::vector<double> taps;
    for (int i = 0; i < count; ++i) {
        // The magnitude grows by 37 with i, so no two taps are equal and a swapped pair shows: 5,
        // -42, 79, 116, -153 for i = 0 to 4. The largest of 31 taps is 1115, which still fits the
        // row of 12 bits.
        const double value = (i % 3 == 1 ? -1.0 : 1.0) * (37.0 * i + 5.0);
        taps.push_back(bitWidth > 0 ? value : value / 1024.0);
    }
    return taps;
}

class PolyphaseExportTest : public testing::TestWithParam<BankRow> {
protected:
    void SetUp() override {
        // The process id and the row's name keep the folders apart when rows run at the same time
        // in several processes.
        folder_ = fs::temp_directory_path() /
                  ("tapforge_polyphase_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::create_directories(folder_);
        design_.title = "polyphase test";
        design_.bitWidth = GetParam().bitWidth;
        design_.taps = DistinctTaps(GetParam().taps, GetParam().bitWidth);
        design_.phases = GetParam().phases;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // An empty string is the exporter's success. The check is an EXPECT because an ASSERT cannot
    // be used in a function that returns a value.
    fs::path Export(const std::string& name) {
        fs::path path = folder_ / name;
        EXPECT_EQ(ExportCoefficients(path.string(), design_), "");
        return path;
    }

    // The taps, then the zeros that pad the phases to ceil(N / M) values each.
    std::vector<double> TapsThenPadding() const {
        std::vector<double> values = design_.taps;
        const int phases = GetParam().phases;
        // Rounds up: 31 taps in 3 phases give 33 / 3 = 11 values each, so 2 zeros are added; 70
        // taps in 64 phases give 2 each and 58 zeros.
        const int length = (GetParam().taps + phases - 1) / phases;
        values.resize(static_cast<size_t>(length * phases), 0.0);
        return values;
    }

    fs::path folder_;
    ExportedDesign design_;
};

TEST_P(PolyphaseExportTest, JsonPhasesInterleaveToTheTapsAndDecimateAsTheTapsDoInNumpy) {
    const fs::path path = Export("bank.json");
    // The whole output is compared, so a message beside the "ok" fails the test too.
    EXPECT_EQ(RunCommand("/usr/bin/python3 " TAPFORGE_SOURCE_DIR
                         "/engine/export/tests/polyphase_check.py '" +
                         path.string() + "' " + std::to_string(GetParam().phases)),
              "ok\n");
}

// The script puts each tap at phase + index * M, so with M = 3 the row of phase 2, index 4 is tap
// 14. Two rows for one tap would leave fewer keys than rows, and a gap would fail the lookup by k.
// Python's repr gives enough digits to read the same double back, so the comparison can be exact.
TEST_P(PolyphaseExportTest, CsvRowsReadByPythonGiveTheTapsColumnByColumn) {
    const fs::path path = Export("bank.csv");
    // Rows "phase,index,tap"; value i of phase p is tap p + i M.
    const std::string out = RunCommand(
        "/usr/bin/python3 -c \"import csv, sys\nrows = list(csv.reader(open(sys.argv[1])))\n"
        "assert rows[0] == ['phase', 'index', 'tap'], rows[0]\nm = int(sys.argv[2])\n"
        "taps = {int(r[0]) + int(r[1]) * m: float(r[2]) for r in rows[1:]}\n"
        "assert len(taps) == len(rows) - 1\n"
        "print(' '.join(repr(taps[k]) for k in range(len(taps))))\" '" +
        path.string() + "' " + std::to_string(GetParam().phases));
    EXPECT_EQ(Numbers(out), TapsThenPadding());
}

// Writes a small C program around the exported header, builds it and reads its output. The program
// takes value i from phase i % M at index i / M, which undoes the split, and prints the padding as
// well.
TEST_P(PolyphaseExportTest, HeaderCompiledByTheCCompilerHoldsTheTapsAndThePhases) {
    const fs::path path = Export("bank.h");
    const fs::path program = folder_ / "print_bank.c";
    const bool integers = GetParam().bitWidth > 0;
    std::ofstream source(program);
    source << "#include <stdio.h>\n#include \"bank.h\"\nint main(void) {\n"
           << "  const " << (integers ? "int32_t" : "double") << "* phases[] = {";
    for (int p = 0; p < GetParam().phases; ++p) {
        source << (p == 0 ? "" : ", ") << "bank_phase" << p;
    }
    // The sizes are checked before anything is printed, so a wrong one leaves the output empty.
    // sizeof counts elements here only because the header's names are arrays and not pointers.
    source << "};\n  if (sizeof phases / sizeof phases[0] != BANK_PHASES ||\n"
           << "      sizeof bank / sizeof bank[0] != BANK_LENGTH ||\n"
           << "      sizeof bank_phase0 / sizeof bank_phase0[0] != BANK_PHASE_LENGTH) return 1;\n"
           << "  for (int i = 0; i < BANK_PHASES * BANK_PHASE_LENGTH; ++i)\n"
           << "    printf(\"" << (integers ? "%lld" : "%.17g") << "\\n\", "
           << (integers ? "(long long)" : "") << "phases[i % BANK_PHASES][i / BANK_PHASES]);\n"
           << "  for (int i = 0; i < BANK_LENGTH; ++i) if (bank[i] != phases[i % BANK_PHASES]"
           << "[i / BANK_PHASES]) return 2;\n  return 0;\n}\n";
    // Closing flushes the source to disk before the compiler reads it.
    source.close();
    const fs::path binary = folder_ / "print_bank";
    // Warnings are errors, so a header that compiles with a warning yields no program and the
    // comparison below finds no taps. The source lies beside bank.h, where the quoted include
    // looks first.
    RunCommand("cc -std=c99 -Wall -Wextra -Werror -o '" + binary.string() + "' '" +
               program.string() + "'");
    EXPECT_EQ(Numbers(RunCommand("'" + binary.string() + "'")), TapsThenPadding());
}

// The COE keeps the single vector, the taps as without phases, and says why;
// floating-point taps are refused as without phases.
TEST_P(PolyphaseExportTest, CoeKeepsTheSingleVectorAndSaysSo) {
    if (GetParam().bitWidth == 0) {
        EXPECT_EQ(RenderCoefficients(CoefficientFormat::kCoe, design_, "").error,
                  "a COE file holds integer taps: design with a bit width of 1 to 32");
        return;
    }
    const RenderedCoefficients banked = RenderCoefficients(CoefficientFormat::kCoe, design_, "");
    // The same design with one phase is the reference for the text without the note.
    design_.phases = 1;
    const RenderedCoefficients single = RenderCoefficients(CoefficientFormat::kCoe, design_, "");
    const std::string note = "; polyphase by " + std::to_string(GetParam().phases) +
                             ": the single vector; an FPGA FIR core splits it into its phases "
                             "itself\n";
    const size_t at = banked.text.find(note);
    // Stops here when the note is missing, since erasing at npos would throw.
    ASSERT_NE(at, std::string::npos) << banked.text;
    EXPECT_EQ(std::string(banked.text).erase(at, note.size()), single.text);
}

// The rows cover an even split, splits with padding, as many phases as taps, and the upper limit
// of 64 phases, with integer and floating-point taps.
INSTANTIATE_TEST_SUITE_P(Banks, PolyphaseExportTest,
                         testing::Values(BankRow{"halves_of_32_integer_taps", 32, 2, 16},
                                         BankRow{"thirds_of_31_integer_taps_padded", 31, 3, 16},
                                         BankRow{"one_integer_tap_per_phase", 31, 31, 12},
                                         BankRow{"64_phases_of_70_integer_taps", 70, 64, 32},
                                         BankRow{"quarters_of_31_float_taps_padded", 31, 4, 0},
                                         BankRow{"fifths_of_23_float_taps_padded", 23, 5, 0}),
                         [](const testing::TestParamInfo<BankRow>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Phases the taps cannot be split into, or a filter in hardware, which takes
// its rate itself: refused with the reason, and nothing is written.
TEST(PolyphaseExportRefusalTest, NothingIsWrittenForPhasesThatDoNotSplitTheTaps) {
    const fs::path folder =
        fs::temp_directory_path() / ("tapforge_polyphase_bad_" + std::to_string(::getpid()));
    // The folder has to exist, or a file could be missing for that reason and not because of the
    // refusal.
    fs::create_directories(folder);
    struct Row {
        const char* file;
        int phases;
        std::string message;
    };
    // 65 is just past the upper limit, and 8 phases are one more than the 7 taps. The two hardware
    // rows use 2 phases, a valid split, so their refusal comes from the format alone.
    for (const Row& row :
         {Row{"bank.h", 0, "a polyphase bank has 2 to 64 phases, not 0"},
          Row{"bank.json", 65, "a polyphase bank has 2 to 64 phases, not 65"},
          Row{"bank.csv", 8,
              "a polyphase bank of 8 phases needs at least 8 taps; the design has 7"},
          Row{"bank.v", 2,
              "a Verilog or VHDL filter is not split into phases: it takes its rate itself"},
          Row{"bank.vhd", 2,
              "a Verilog or VHDL filter is not split into phases: it takes its rate itself"}}) {
        ExportedDesign design;
        design.bitWidth = 16;
        design.taps = DistinctTaps(7, 16);
        design.phases = row.phases;
        EXPECT_EQ(ExportCoefficients((folder / row.file).string(), design), row.message);
        EXPECT_FALSE(fs::exists(folder / row.file)) << row.file;
    }
    fs::remove_all(folder);
}

TEST(PolyphaseBankTest, OnePhaseIsTheTapsThemselves) {
    const std::vector<double> taps = {1.0, -2.0, 3.0};
    // One phase means no split, so the bank is a single row equal to the taps.
    EXPECT_EQ(PolyphaseBank(taps, 1), std::vector<std::vector<double>>{taps});
    // One phase is accepted although the message for a bad count names 2 to 64, and so are as many
    // phases as taps.
    EXPECT_EQ(PolyphaseRefusal(1, 3), "");
    EXPECT_EQ(PolyphaseRefusal(3, 3), "");
}

}  // namespace

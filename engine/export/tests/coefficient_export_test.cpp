// Exported coefficients read back by readers that share no code with the writer:
// python3's csv and json modules, the C compiler, and a COE parser written here.
// Each must give the taps of the design log's coefficient lines.

#include "export/coefficient_export.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "export/specification_json.h"
#include "spec/design_values.h"
#include "spec/fir_file.h"
#include "test_support/design_log_text.h"
#include "test_support/shell_command.h"

namespace {

namespace fs = std::filesystem;

struct Design {
    ExportedDesign exported;
    std::vector<double> logTaps;  // the log's coefficient lines, read as numbers
};

// Runs a real 31-tap design and keeps both its values, for export, and its log, for comparison.
// The quotes inside the title make the writers deal with characters that JSON and C strings must
// escape.
Design LowpassDesign(int bitWidth) {
    RemezSpec spec;
    spec.filterLength = 31;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    std::ostringstream text;
    DesignRequest request;
    request.spec = spec;
    request.bitWidth = bitWidth;
    request.log = &text;
    Result<DesignedValues> designed = DesignValues(request);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void. After a failure the taps stay empty and the function still returns.
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    Design design;
    design.exported.title = "equiripple \"lowpass\"";
    design.exported.specificationJson = SpecificationJson(spec);
    design.exported.bitWidth = bitWidth;
    if (designed) {
        design.exported.taps = designed->values;
    }
    // Fixed figures, not measured from the design; the JSON test reads back only the band numbers
    // 1 and 2.
    design.exported.deviations = {{1, 0.0, 0.2, 0.0123}, {2, 0.3, 0.5, 0.0123}};
    for (const std::string& line : CoefficientLines(text.str())) {
        design.logTaps.push_back(std::strtod(line.c_str(), nullptr));
    }
    // Makes an empty log fail here, where it could otherwise compare equal to an empty export.
    EXPECT_EQ(design.logTaps.size(), 31u);
    return design;
}

// The parameter is the bit width, 0 standing for floating-point taps. The design is made afresh
// for each test, in a folder that is removed afterwards.
class CoefficientExportTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The process id and the bit width keep test processes that run at the same time out of
        // each other's folders.
        folder_ = fs::temp_directory_path() / ("tapforge_export_" + std::to_string(::getpid()) +
                                               "_" + std::to_string(GetParam()));
        fs::create_directories(folder_);
        design_ = LowpassDesign(GetParam());
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Export(const std::string& name) {
        fs::path path = folder_ / name;
        // An empty string means success. The path is returned even after a failure, so the reader
        // that follows reports its own mismatch as well.
        EXPECT_EQ(ExportCoefficients(path.string(), design_.exported), "");
        return path;
    }

    fs::path folder_;
    Design design_;
};

// The script wants the header row and indices running from 0 without a gap. Python's repr gives
// digits that read back as the same double, so the comparison can be exact. A failed assert ends
// the script before it prints a tap.
TEST_P(CoefficientExportTest, CsvReadByPythonEqualsTheLog) {
    const fs::path path = Export("taps.csv");
    const std::string out = RunCommand(
        "/usr/bin/python3 -c \"import csv, sys\nrows = list(csv.reader(open(sys.argv[1])))\n"
        "assert rows[0] == ['index', 'tap'], rows[0]\n"
        "assert [int(r[0]) for r in rows[1:]] == list(range(len(rows) - 1))\n"
        "print(' '.join(repr(float(r[1])) for r in rows[1:]))\" " +
        path.string());
    EXPECT_EQ(Numbers(out), design_.logTaps);
}

TEST_P(CoefficientExportTest, JsonReadByPythonEqualsTheLog) {
    const fs::path path = Export("taps.json");
    const std::string out = RunCommand(
        "/usr/bin/python3 -c \"import json, sys\nd = json.load(open(sys.argv[1]))\n"
        "assert d['length'] == len(d['taps']) == 31\n"
        "assert d['specification']['bands'][1]['lower'] == 0.3\n"
        "assert [x['band'] for x in d['deviations']] == [1, 2]\n"
        "print(d['bitWidth'], ' '.join(repr(float(t)) for t in d['taps']))\" " +
        path.string());
    std::vector<double> values = Numbers(out);
    // Must stop the test here, since front() and begin() below need at least one value.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), GetParam());
    values.erase(values.begin());
    EXPECT_EQ(values, design_.logTaps);
}

TEST_P(CoefficientExportTest, HeaderCompiledByTheCCompilerEqualsTheLog) {
    // The blank and the hyphen are deliberate: the header has to turn them into my_lowpass_1 and
    // MY_LOWPASS_1_LENGTH, the names the program below uses.
    const fs::path path = Export("my lowpass-1.h");
    const fs::path program = folder_ / "print_taps.c";
    // Quantised taps are integers, and the cast to long long makes %lld fit whichever integer type
    // the header declares. The doubled backslash leaves \n as an escape in the generated C source
    // instead of breaking its string over two lines.
    const std::string format = GetParam() == 0 ? "%.17g\\n" : "%lld\\n";
    const std::string cast = GetParam() == 0 ? "" : "(long long)";
    // The program lies beside the header, so the quoted include finds it. The stream is a
    // temporary that closes at the end of this statement, which puts the whole source on disk
    // before the compiler reads it.
    std::ofstream(program) << "#include <stdio.h>\n#include \"my lowpass-1.h\"\n"
                           << "int main(void) {\n  for (int i = 0; i < MY_LOWPASS_1_LENGTH; ++i)\n"
                           << "    printf(\"" << format << "\", " << cast << "my_lowpass_1[i]);\n"
                           << "  return sizeof my_lowpass_1 / sizeof my_lowpass_1[0] != 31;\n}\n";
    const fs::path binary = folder_ / "print_taps";
    // With -Werror a mere warning about the header stops the build, and then there is no program
    // to print the taps.
    RunCommand("cc -std=c99 -Wall -Werror -o '" + binary.string() + "' '" + program.string() + "'");
    EXPECT_EQ(Numbers(RunCommand("'" + binary.string() + "'")), design_.logTaps);
}

TEST_P(CoefficientExportTest, CoeParsedHereEqualsTheLogOrIsRefusedWithoutBitWidth) {
    const fs::path path = folder_ / "taps.coe";
    const std::string error = ExportCoefficients(path.string(), design_.exported);
    if (GetParam() == 0) {
        EXPECT_NE(error.find("bit width"), std::string::npos) << error;
        // A refused export must leave no file behind, not even an empty one.
        EXPECT_FALSE(fs::exists(path));
        return;
    }
    ASSERT_EQ(error, "");
    // COE: ';' comments to the line end, "radix=10;", "coefdata=" then values
    // separated by commas and blanks, the last followed by ';'.
    std::ifstream in(path);
    std::string content, line;
    while (std::getline(in, line)) {
        // Drops a line only if it begins with ';', as a comment does. Lines such as "radix=10;"
        // are kept whole, because their ';' ends a value and is searched for below.
        content += line.substr(0, line.find(';') == 0 ? 0 : std::string::npos) + "\n";
    }
    const size_t radix = content.find("radix=10;");
    const size_t data = content.find("coefdata=");
    ASSERT_NE(radix, std::string::npos);
    ASSERT_NE(data, std::string::npos);
    // The search starts at the data, so the ';' that closes the radix line is not taken for the
    // end of the list.
    const size_t end = content.find(';', data);
    ASSERT_NE(end, std::string::npos);
    // 9 is the length of "coefdata=", so the text runs from just after the '=' up to the closing
    // ';'.
    std::string values = content.substr(data + 9, end - data - 9);
    for (char& c : values) {
        c = c == ',' ? ' ' : c;
    }
    EXPECT_EQ(Numbers(values), design_.logTaps);
    // After the closing ';' only blanks and line ends may follow, comment lines having been
    // dropped above.
    EXPECT_EQ(content.find_first_not_of(" \n", end + 1), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BitWidths, CoefficientExportTest, testing::Values(0, 16),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names.
                             return info.param == 0 ? std::string("floating_point")
                                                    : "bitwidth_" + std::to_string(info.param);
                         });

TEST(CoefficientExportRefusalTest, NothingIsWrittenForABadRequest) {
    const fs::path folder =
        fs::temp_directory_path() / ("tapforge_export_bad_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ExportedDesign design;
    design.taps = {0.5, NAN, 0.5};
    struct Row {
        const char* file;
        const char* message;
    };
    // With the same bad tap throughout, the rows show the order of the checks: the extension is
    // refused before the taps are looked at, and the taps before the file is opened, so the
    // missing folder goes unmentioned in the third row.
    for (const Row row : {Row{"taps.json", "tap 2 of 3 is not a finite number"},
                          Row{"taps.txt", "must end in .h, .csv, .coe, .json, .v or .vhd"},
                          Row{"missing/taps.csv", "not a finite number"}}) {
        const std::string error = ExportCoefficients((folder / row.file).string(), design);
        EXPECT_NE(error.find(row.message), std::string::npos) << row.file << ": " << error;
        EXPECT_FALSE(fs::exists(folder / row.file));
    }
    // With the tap finite, the same missing folder is now reached and reported.
    design.taps = {0.5};
    EXPECT_NE(
        ExportCoefficients((folder / "missing/taps.csv").string(), design).find("cannot open"),
        std::string::npos);
    fs::remove_all(folder);
}

// The user types the name, so its case names no other format; what counts is
// the last name's extension alone.
TEST(CoefficientFormatOfTest, ExtensionInAnyCaseNamesTheFormat) {
    struct Row {
        const char* path;
        std::optional<CoefficientFormat> format;
    };
    for (const Row row :
         {Row{"taps.CSV", CoefficientFormat::kCsv}, Row{"taps.Json", CoefficientFormat::kJson},
          Row{"taps.H", CoefficientFormat::kCHeader}, Row{"taps.coe", CoefficientFormat::kCoe},
          Row{"/home/user/TAPS.COE", CoefficientFormat::kCoe},
          Row{"filter.V", CoefficientFormat::kVerilog}, Row{"filter.vhd", CoefficientFormat::kVhdl},
          Row{"filter.vhdl", std::nullopt}, Row{"taps.csv.txt", std::nullopt},
          Row{"taps", std::nullopt},
          Row{".csv", std::nullopt},  // a hidden file's name, no extension
          Row{"out.JSON/taps", std::nullopt}, Row{"out.csv/", std::nullopt}}) {
        // The row's path is added to the message, since a failure in the loop would not show which
        // row it came from.
        EXPECT_EQ(CoefficientFormatOf(row.path), row.format) << row.path;
    }
}

// A leading digit is kept behind an added underscore, and an empty name becomes a lone underscore,
// so the result can always be declared in C.
TEST(CIdentifierTest, MakesAnyFileNameAnIdentifier) {
    EXPECT_EQ(CIdentifier("lowpass"), "lowpass");
    EXPECT_EQ(CIdentifier("my lowpass-1"), "my_lowpass_1");
    EXPECT_EQ(CIdentifier("3taps"), "_3taps");
    EXPECT_EQ(CIdentifier(""), "_");
}

}  // namespace

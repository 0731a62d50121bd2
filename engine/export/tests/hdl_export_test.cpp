// The exported Verilog and VHDL run in real simulators (iverilog, ghdl) against a
// bit-exact model of the filter's sum in 128-bit integers, sample by sample, on
// an impulse, a step, the inputs that drive the output to its two extremes and
// random input with resets in between. The Verilog is also linted (verilator)
// and synthesized (yosys), and its multipliers counted before technology
// mapping. A missing tool skips the test with its name, or fails it with CI=true
// in the environment, where scripts/install-deps has installed every tool.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "export/coefficient_export.h"
#include "export/hdl_structure.h"
#include "hdl_test_support.h"
#include "quantization/tap_quantizer.h"
#include "spec/design_values.h"
#include "spec/remez_spec.h"

namespace {

namespace fs = std::filesystem;
using Int = __int128;

enum class Kind { kLowpass, kHilbert, kGiven };

struct Case {
    const char* name;  // also the exported files' stem
    Kind kind;
    int length;
    int bitWidth;
    int inputBits;
    bool fullSynthesis;  // technology mapping too; slow for wide multipliers
    std::vector<double> givenTaps;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::vector<double> DesignedTaps(const Case& c) {
    if (c.kind == Kind::kGiven) {
        return c.givenTaps;
    }
    RemezSpec spec;
    spec.filterLength = c.length;
    if (c.kind == Kind::kHilbert) {
        spec.filterType = 2;
        spec.bandCount = 1;
        spec.bands[0] = {0.05, 0.45, 1.0, 1.0};
    } else {
        spec.bandCount = 2;
        spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
        spec.bands[1] = {0.25, 0.5, 0.0, 1.0};
    }
    DesignRequest request;
    request.spec = spec;
    request.bitWidth = c.bitWidth;
    Result<DesignedValues> designed = DesignValues(request);
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? std::move(designed->values) : std::vector<double>{};
}

struct Sample {
    bool reset;
    Int x;
};

// Resets, an impulse, a step, the two worst cases and random input with a reset
// in the middle, then a reset and zeros: each part is as long as it must be for
// the output to show it, since the 512-tap filter simulates slowly in ghdl.
std::vector<Sample> Stimulus(const std::vector<Int>& h, int inputBits) {
    const Int high = (static_cast<Int>(1) << (inputBits - 1)) - 1;
    const Int low = -high - 1;
    const size_t n = h.size();
    std::vector<Sample> s = {{true, 0}, {true, high}, {false, high}};
    s.insert(s.end(), n + 16, Sample{false, 0});
    s.insert(s.end(), n + 16, Sample{false, low});
    for (const bool maximum : {true, false}) {
        // x[m-k] takes the sign of h[k] (its opposite for the minimum) at full scale.
        for (size_t i = 0; i < n; ++i) {
            const bool positive = (h[n - 1 - i] >= 0) == maximum;
            s.push_back({false, positive ? high : low});
        }
    }
    std::mt19937_64 random(n * 131 + static_cast<unsigned>(inputBits));
    // The reset comes well after the worst cases have reached the output.
    const size_t randomCount = n / 2 + 64;
    for (size_t i = 0; i < randomCount; ++i) {
        const Int value = static_cast<Int>(random() >> (64 - inputBits)) + low;
        s.push_back({i == randomCount / 2, value});
    }
    s.push_back({true, high});
    s.insert(s.end(), n + 16, Sample{false, 0});
    return s;
}

// y just after each rising edge: the sum of h[j] x[t - latency - j] over the
// samples taken since the last reset (a reset edge takes none).
std::vector<Int> Model(const std::vector<Int>& h, const std::vector<Sample>& s, int latency) {
    std::vector<Int> y(s.size(), 0);
    long lastReset = -1;
    for (long t = 0; t < static_cast<long>(s.size()); ++t) {
        lastReset = s[t].reset ? t : lastReset;
        for (long j = 0; j < static_cast<long>(h.size()); ++j) {
            const long k = t - latency - j;
            if (k > lastReset) {
                y[t] += h[j] * s[k].x;
            }
        }
    }
    return y;
}

std::string VerilogBench(const std::string& name, int inputBits, int outputBits) {
    std::ostringstream out;
    out << "`timescale 1ns/1ps\nmodule bench;\n"
        << "    reg clk = 1'b0;\n    reg rst = 1'b1;\n"
        << "    reg signed [" << inputBits - 1 << ":0] x = 0;\n"
        << "    wire signed [" << outputBits - 1 << ":0] y;\n"
        << "    reg r;\n    reg [" << inputBits - 1 << ":0] value;\n    integer in, out;\n"
        << "    " << name << " dut (.clk(clk), .rst(rst), .x(x), .y(y));\n"
        << "    initial begin\n"
        << "        in = $fopen(\"stimulus.txt\", \"r\");\n"
        << "        out = $fopen(\"verilog.txt\", \"w\");\n"
        << "        while ($fscanf(in, \"%b %b\\n\", r, value) == 2) begin\n"
        << "            rst = r;\n            x = value;\n"
        << "            #1 clk = 1'b1;\n            #1 $fdisplay(out, \"%b\", y);\n"
        << "            clk = 1'b0;\n        end\n"
        << "        $fclose(out);\n        $finish;\n    end\nendmodule\n";
    return out.str();
}

std::string VhdlBench(const std::string& name, int inputBits, int outputBits) {
    std::ostringstream out;
    out << "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\nuse "
           "std.textio.all;\n\n"
        << "entity bench is\nend entity bench;\n\narchitecture sim of bench is\n"
        << "    signal clk, rst : std_logic := '0';\n"
        << "    signal x : signed(" << inputBits - 1 << " downto 0) := (others => '0');\n"
        << "    signal y : signed(" << outputBits - 1 << " downto 0);\n"
        << "begin\n"
        << "    dut : entity work." << name
        << " port map (clk => clk, rst => rst, x => x, y => y);\n"
        << "    process\n"
        << "        file stimulus : text open read_mode is \"stimulus.txt\";\n"
        << "        file response : text open write_mode is \"vhdl.txt\";\n"
        << "        variable in_line, out_line : line;\n"
        << "        variable r : bit;\n"
        << "        variable value : bit_vector(" << inputBits - 1 << " downto 0);\n"
        << "    begin\n"
        << "        while not endfile(stimulus) loop\n"
        << "            readline(stimulus, in_line);\n"
        << "            read(in_line, r);\n            read(in_line, value);\n"
        << "            rst <= to_stdulogic(r);\n"
        << "            x <= signed(to_stdlogicvector(value));\n"
        << "            wait for 1 ns;\n            clk <= '1';\n            wait for 1 ns;\n"
        << "            write(out_line, to_bitvector(std_logic_vector(y)));\n"
        << "            writeline(response, out_line);\n"
        << "            clk <= '0';\n"
        << "        end loop;\n        wait;\n    end process;\nend architecture sim;\n";
    return out.str();
}

void ExpectResponse(const fs::path& file, const std::vector<Int>& expected, const char* simulator) {
    std::ifstream in(file);
    std::string line;
    size_t t = 0;
    int mismatches = 0;
    for (; std::getline(in, line) && t < expected.size(); ++t) {
        const Int y = FromBits(line);
        if (y != expected[t] && ++mismatches <= 5) {
            ADD_FAILURE() << simulator << ": y after edge " << t << " is " << Text(y)
                          << ", the sum is " << Text(expected[t]);
        }
    }
    EXPECT_EQ(t, expected.size()) << simulator << " wrote fewer samples than it was given";
    EXPECT_EQ(mismatches, 0) << simulator;
}

int LatencyStated(const std::string& text, const std::string& pattern) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << pattern;
    return match.empty() ? -1 : std::stoi(match[1]);
}

class HdlSimulationTest : public ::testing::TestWithParam<Case> {};

TEST_P(HdlSimulationTest, BothLanguagesComputeTheExactSum) {
    for (const char* tool : {"iverilog", "vvp", "ghdl", "verilator", "yosys"}) {
        if (!HaveTool(tool)) {
            if (InContinuousIntegration()) {
                FAIL() << tool
                       << " is not installed but CI=true (scripts/install-deps installs it)";
            }
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
        }
    }
    const Case& c = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("tapforge_hdl_" + std::string(c.name) +
                                                         "_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);

    ExportedDesign design;
    design.title = "test filter";
    design.bitWidth = c.bitWidth;
    design.taps = DesignedTaps(c);
    design.hdlInputBits = c.inputBits;
    const fs::path verilog = folder / (std::string(c.name) + ".v");
    const fs::path vhdl = folder / (std::string(c.name) + ".vhd");
    ASSERT_EQ(ExportCoefficients(verilog.string(), design), "");
    ASSERT_EQ(ExportCoefficients(vhdl.string(), design), "");

    std::vector<Int> h;
    for (const double tap : design.taps) {
        h.push_back(QuantizedTapAsInteger(tap));
    }
    // The output's range over every input sequence, and the width it needs.
    const Int high = (static_cast<Int>(1) << (c.inputBits - 1)) - 1;
    Int maximum = 0;
    Int minimum = 0;
    for (const Int tap : h) {
        maximum += tap > 0 ? tap * high : tap * (-high - 1);
        minimum += tap > 0 ? tap * (-high - 1) : tap * high;
    }
    int outputBits = 1;
    while (minimum < -(static_cast<Int>(1) << (outputBits - 1)) ||
           maximum >= (static_cast<Int>(1) << (outputBits - 1))) {
        ++outputBits;
    }

    const std::string verilogText = ReadFile(verilog);
    const std::string vhdlText = ReadFile(vhdl);
    const int latency = LatencyStated(verilogText, R"(localparam integer LATENCY = (\d+);)");
    EXPECT_EQ(LatencyStated(vhdlText, R"(constant LATENCY : natural := (\d+);)"), latency);
    EXPECT_NE(verilogText.find("output reg signed [" + std::to_string(outputBits - 1) + ":0] y"),
              std::string::npos);
    EXPECT_NE(vhdlText.find("y   : out signed(" + std::to_string(outputBits - 1) + " downto 0)"),
              std::string::npos);

    const std::vector<Sample> stimulus = Stimulus(h, c.inputBits);
    const std::vector<Int> expected = Model(h, stimulus, latency);
    bool reachedMaximum = false;
    bool reachedMinimum = false;
    for (const Int y : expected) {
        reachedMaximum = reachedMaximum || y == maximum;
        reachedMinimum = reachedMinimum || y == minimum;
    }
    EXPECT_TRUE(reachedMaximum && reachedMinimum) << "the worst-case inputs miss an extreme";
    {
        std::ofstream out(folder / "stimulus.txt");
        for (const Sample& s : stimulus) {
            out << (s.reset ? '1' : '0') << ' ' << Bits(s.x, c.inputBits) << '\n';
        }
        std::ofstream(folder / "bench.v") << VerilogBench(c.name, c.inputBits, outputBits);
        std::ofstream(folder / "bench.vhd") << VhdlBench(c.name, c.inputBits, outputBits);
    }
    const std::string in = "cd '" + folder.string() + "' && ";
    const std::string module = std::string(c.name);

    Succeeding(in + "iverilog -g2001 -Wall -o bench.vvp bench.v " + module + ".v");
    Succeeding(in + "vvp -n bench.vvp");
    ExpectResponse(folder / "verilog.txt", expected, "iverilog");

    Succeeding(in + "ghdl -a --std=93 " + module + ".vhd bench.vhd && ghdl -e --std=93 bench");
    Succeeding(in + "ghdl -r --std=93 bench");
    ExpectResponse(folder / "vhdl.txt", expected, "ghdl");

    EXPECT_EQ(Succeeding(in + "verilator --lint-only -Wall " + module + ".v"), "");

    // One multiplier per pair of mirrored non-zero taps (or per non-zero tap
    // without symmetry), counted before technology mapping.
    const size_t n = h.size();
    bool mirrored = true;
    for (size_t i = 0; i < n; ++i) {
        mirrored = mirrored && (h[i] == h[n - 1 - i] || h[i] == -h[n - 1 - i]);
    }
    size_t multipliers = 0;
    for (size_t i = 0; i < n; ++i) {
        multipliers += h[i] != 0 && (!mirrored || i <= n - 1 - i) ? 1 : 0;
    }
    // Without -noalumacc the coarse pass turns every $mul into a $macc cell, and
    // the count would say nothing.
    Succeeding(in + "yosys -q -p 'read_verilog " + module + ".v; synth -top " + module +
               " -noalumacc -run :fine; tee -o mul_count.txt stat'");
    std::smatch count;
    const std::string stat = ReadFile(folder / "mul_count.txt");
    const unsigned long cells =
        std::regex_search(stat, count, std::regex(R"(\$mul\s+(\d+))")) ? std::stoul(count[1]) : 0UL;
    // Fewer where yosys makes a tap of a power of two a shift.
    EXPECT_LE(cells, multipliers) << stat;
    if (mirrored) {
        EXPECT_LE(multipliers, (n + 1) / 2);
    }
    std::cout << c.name << ": " << cells << " $mul cells for " << n << " taps (" << multipliers
              << " pairs or taps not 0), latency " << latency << ", y " << outputBits << " bits\n";
    if (c.fullSynthesis) {
        Succeeding(in + "yosys -q -p 'read_verilog " + module + ".v; synth -top " + module + "'");
    }
    if (!HasFailure()) {
        fs::remove_all(folder);
    }
}

// Lengths 3, 35, 64 (even, antisymmetric) and 512, bit widths 4, 16 and 32 and
// input widths 2, 16 and 32, each met at least once rather than crossed: every
// case simulates in two simulators. Wide taps (bit width 32) with a 32-bit input
// give literals over 32 bits and sums over 64; bit width 4 at 512 taps leaves
// most taps 0; the given taps have no symmetry and zero taps between, or make a
// single multiplier whose product register is the output.
const std::vector<double> kAsymmetricTaps = {1200.0, 0.0, -3.0, 0.0, 7.0, 32767.0, -32768.0};

INSTANTIATE_TEST_SUITE_P(
    Cases, HdlSimulationTest,
    ::testing::Values(Case{"lowpass3_b16_x16", Kind::kLowpass, 3, 16, 16, true, {}},
                      Case{"lowpass35_b4_x2", Kind::kLowpass, 35, 4, 2, true, {}},
                      Case{"lowpass35_b32_x32", Kind::kLowpass, 35, 32, 32, false, {}},
                      Case{"hilbert64_b16_x2", Kind::kHilbert, 64, 16, 2, true, {}},
                      Case{"hilbert64_b32_x32", Kind::kHilbert, 64, 32, 32, false, {}},
                      Case{"lowpass512_b16_x16", Kind::kLowpass, 512, 16, 16, false, {}},
                      Case{"lowpass512_b4_x32", Kind::kLowpass, 512, 4, 32, false, {}},
                      Case{"given7_b16_x16", Kind::kGiven, 7, 16, 16, true, kAsymmetricTaps},
                      Case{"given3_b8_x16", Kind::kGiven, 3, 8, 16, true, {0.0, -5.0, 0.0}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HdlIdentifierTest, AnyFileNameBecomesALegalNameInBothLanguages) {
    struct Row {
        const char* stem;
        const char* identifier;
    };
    for (const Row row :
         {Row{"lowpass", "lowpass"}, Row{"my lowpass-1", "my_lowpass_1"}, Row{"a  --b", "a_b"},
          Row{"35taps", "f_35taps"}, Row{"_taps", "f_taps"}, Row{"taps_", "taps"}, Row{"", "f"},
          Row{"--", "f"}, Row{"module", "f_module"},  // Verilog's
          Row{"Entity", "f_Entity"},                  // VHDL's, in any case
          Row{"signal_1", "signal_1"}, Row{"b\xc3\xa4nder", "b_nder"}}) {
        EXPECT_EQ(HdlIdentifier(row.stem), row.identifier) << row.stem;
    }
}

TEST(HdlRefusalTest, NoHardwareWithoutIntegerTapsOrForAFilterOfZeros) {
    ExportedDesign design;
    design.taps = {3.0, 5.0, 3.0};
    EXPECT_EQ(RenderCoefficients(CoefficientFormat::kVerilog, design, "f").error,
              "a Verilog filter computes with integer taps: design with a bit width of 1 to 32");
    design.bitWidth = 4;
    design.hdlInputBits = 33;
    EXPECT_EQ(RenderCoefficients(CoefficientFormat::kVhdl, design, "f").error,
              "the HDL input width must be 2 to 32 bits");
    design.hdlInputBits = 16;
    design.taps = {0.0, 0.0};
    EXPECT_EQ(RenderCoefficients(CoefficientFormat::kVhdl, design, "f").error,
              "every integer tap is 0 at this bit width: the filter's output is always 0");
}

}  // namespace

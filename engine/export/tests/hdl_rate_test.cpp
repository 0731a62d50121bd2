// The exported decimators and interpolators run in iverilog and ghdl against a
// model of their outputs in 128-bit integers: the sequence of values shown with
// y_valid, and the edge at which each one shows, from the stated LATENCY.
// Segments between resets: an impulse, a step, the inputs that drive every
// output phase to its two extremes, random input with x_valid on every clock
// (every L-th for the interpolator) and with random gaps; x carries noise
// while x_valid is low. The Verilog is linted (verilator) and synthesized
// (yosys), and its multipliers counted before technology mapping against the
// count the header states and the count the taps allow.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "export/coefficient_export.h"
#include "hdl_test_support.h"
#include "quantization/tap_quantizer.h"
#include "spec/design_values.h"
#include "spec/remez_spec.h"

namespace {

namespace fs = std::filesystem;
using Int = __int128;

struct Case {
    const char* name;  // also the exported files' stem
    HdlRateKind kind;
    int rate;
    int length;  // 23: the hand-made half-band; otherwise a designed lowpass
    int bitWidth;
    int inputBits;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// A half-band of 23 taps at 16 bits: the centre 2^14 (0.5), the taps at odd
// distance d a truncated sinc 10430 / d of alternating sign, zeros at even d.
std::vector<double> HalfbandTaps() {
    std::vector<double> taps(23, 0.0);
    taps[11] = 16384.0;
    for (int d = 1; d <= 11; d += 2) {
        const double tap = std::round(10430.0 / d) * (((d - 1) / 2) % 2 == 0 ? 1.0 : -1.0);
        taps[11 - d] = tap;
        taps[11 + d] = tap;
    }
    return taps;
}

std::vector<double> DesignedTaps(const Case& c) {
    if (c.length == 23) {
        return HalfbandTaps();
    }
    RemezSpec spec;
    spec.filterLength = c.length;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.08, 1.0, 1.0};
    spec.bands[1] = {0.16, 0.5, 0.0, 1.0};
    DesignRequest request;
    request.spec = spec;
    request.bitWidth = c.bitWidth;
    Result<DesignedValues> designed = DesignValues(request);
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? std::move(designed->values) : std::vector<double>{};
}

// One clock of the stimulus.
struct Clock {
    bool reset;
    bool valid;
    Int x;
};

// An output as the model predicts it: its value and the edge it shows after.
struct Output {
    Int y;
    size_t edge;
};

// The filter's outputs for the inputs of one segment, taken at `edges`.
void ModelSegment(const Case& c, const std::vector<Int>& h, const std::vector<Int>& x,
                  const std::vector<size_t>& edges, int latency, std::vector<Output>& out) {
    const auto input = [&x](long i) { return i < 0 ? Int{0} : x[i]; };
    const long r = c.rate;
    if (c.kind == HdlRateKind::kDecimator) {
        for (long n = 0; n * r < static_cast<long>(x.size()); ++n) {
            Int y = 0;
            for (long j = 0; j < static_cast<long>(h.size()); ++j) {
                y += h[j] * input(n * r - j);
            }
            out.push_back({y, edges[n * r] + latency});
        }
        return;
    }
    for (long k = 0; k < static_cast<long>(x.size()); ++k) {
        for (long p = 0; p < r; ++p) {
            Int y = 0;
            for (long j = p; j < static_cast<long>(h.size()); j += r) {
                y += h[j] * input(k - (j - p) / r);
            }
            out.push_back({y, edges[k] + latency + p});
        }
    }
}

// The stimulus and the outputs it must give.
struct Simulation {
    std::vector<Clock> clocks;
    std::vector<Output> outputs;
};

class Stimulus {
public:
    Stimulus(const Case& c, std::vector<Int> h, int latency)
        : c_(c), h_(std::move(h)), latency_(latency), random_(c.length * 977 + c.inputBits) {
        high_ = (static_cast<Int>(1) << (c.inputBits - 1)) - 1;
        low_ = -high_ - 1;
    }

    // Inputs `x` after a reset; `gaps`: random clocks without x_valid between
    // them (for the interpolator, beyond the L - 1 its contract needs).
    void Segment(const std::vector<Int>& x, bool gaps) {
        run_.clocks.push_back({true, true, high_});
        std::vector<size_t> edges;
        for (const Int value : x) {
            const int idle = (c_.kind == HdlRateKind::kInterpolator ? c_.rate - 1 : 0) +
                             (gaps ? static_cast<int>(random_() % 3) : 0);
            for (int i = 0; i < idle; ++i) {
                run_.clocks.push_back({false, false, Noise()});
            }
            edges.push_back(run_.clocks.size());
            run_.clocks.push_back({false, true, value});
        }
        ModelSegment(c_, h_, x, edges, latency_, run_.outputs);
        // Every output of the segment shows before the next reset.
        for (int i = 0; i < latency_ + 2 * c_.rate; ++i) {
            run_.clocks.push_back({false, false, Noise()});
        }
    }

    std::vector<Int> Random(size_t count) {
        std::vector<Int> x;
        for (size_t i = 0; i < count; ++i) {
            x.push_back(Noise());
        }
        return x;
    }

    // Inputs giving every phase's largest (`maximum`) or smallest output: the
    // window of each output phase in turn at full scale with its taps' signs.
    std::vector<Int> Extremes(bool maximum) const {
        const long n = static_cast<long>(h_.size());
        const long r = c_.rate;
        const auto extreme = [&](Int tap) { return (tap >= 0) == maximum ? high_ : low_; };
        std::vector<Int> x;
        if (c_.kind == HdlRateKind::kDecimator) {
            // The window x[nM - j] ends on an input of index a multiple of M.
            x.assign(static_cast<size_t>((r - (n - 1) % r) % r), Int{0});
            for (long j = n - 1; j >= 0; --j) {
                x.push_back(extreme(h_[j]));
            }
            return x;
        }
        for (long p = 0; p < r; ++p) {
            for (long j = p + (n - 1 - p) / r * r; j >= p; j -= r) {
                x.push_back(extreme(h_[j]));
            }
        }
        return x;
    }

    Simulation Finished() { return std::move(run_); }

private:
    Int Noise() { return static_cast<Int>(random_() >> (64 - c_.inputBits)) + low_; }

    const Case& c_;
    std::vector<Int> h_;
    int latency_;
    std::mt19937_64 random_;
    Int high_ = 0;
    Int low_ = 0;
    Simulation run_;
};

std::string VerilogBench(const std::string& name, int inputBits, int outputBits) {
    std::ostringstream out;
    out << "`timescale 1ns/1ps\nmodule bench;\n"
        << "    reg clk = 1'b0;\n    reg rst = 1'b1;\n    reg x_valid = 1'b0;\n"
        << "    reg signed [" << inputBits - 1 << ":0] x = 0;\n"
        << "    wire y_valid;\n"
        << "    wire signed [" << outputBits - 1 << ":0] y;\n"
        << "    reg r, v;\n    reg [" << inputBits - 1 << ":0] value;\n    integer in, out;\n"
        << "    " << name
        << " dut (.clk(clk), .rst(rst), .x_valid(x_valid), .x(x), .y_valid(y_valid), .y(y));\n"
        << "    initial begin\n"
        << "        in = $fopen(\"stimulus.txt\", \"r\");\n"
        << "        out = $fopen(\"verilog.txt\", \"w\");\n"
        << "        while ($fscanf(in, \"%b %b %b\\n\", r, v, value) == 3) begin\n"
        << "            rst = r;\n            x_valid = v;\n            x = value;\n"
        << "            #1 clk = 1'b1;\n            #1 $fdisplay(out, \"%b %b\", y_valid, y);\n"
        << "            clk = 1'b0;\n        end\n"
        << "        $fclose(out);\n        $finish;\n    end\nendmodule\n";
    return out.str();
}

std::string VhdlBench(const std::string& name, int inputBits, int outputBits) {
    std::ostringstream out;
    out << "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\nuse "
           "std.textio.all;\n\n"
        << "entity bench is\nend entity bench;\n\narchitecture sim of bench is\n"
        << "    signal clk, rst, x_valid, y_valid : std_logic := '0';\n"
        << "    signal x : signed(" << inputBits - 1 << " downto 0) := (others => '0');\n"
        << "    signal y : signed(" << outputBits - 1 << " downto 0);\n"
        << "begin\n"
        << "    dut : entity work." << name
        << " port map (clk => clk, rst => rst, x_valid => x_valid, x => x, y_valid => y_valid,"
           " y => y);\n"
        << "    process\n"
        << "        file stimulus : text open read_mode is \"stimulus.txt\";\n"
        << "        file response : text open write_mode is \"vhdl.txt\";\n"
        << "        variable in_line, out_line : line;\n"
        << "        variable r, v : bit;\n"
        << "        variable value : bit_vector(" << inputBits - 1 << " downto 0);\n"
        << "    begin\n"
        << "        while not endfile(stimulus) loop\n"
        << "            readline(stimulus, in_line);\n"
        << "            read(in_line, r);\n            read(in_line, v);\n"
        << "            read(in_line, value);\n"
        << "            rst <= to_stdulogic(r);\n            x_valid <= to_stdulogic(v);\n"
        << "            x <= signed(to_stdlogicvector(value));\n"
        << "            wait for 1 ns;\n            clk <= '1';\n            wait for 1 ns;\n"
        << "            write(out_line, to_bit(y_valid));\n"
        << "            write(out_line, ' ');\n"
        << "            write(out_line, to_bitvector(std_logic_vector(y)));\n"
        << "            writeline(response, out_line);\n"
        << "            clk <= '0';\n"
        << "        end loop;\n        wait;\n    end process;\nend architecture sim;\n";
    return out.str();
}

// The simulator's outputs (y where y_valid is high) against the model's, value
// and edge, in order.
void ExpectOutputs(const fs::path& file, const std::vector<Output>& expected,
                   const char* simulator) {
    std::ifstream in(file);
    std::string line;
    std::vector<Output> shown;
    for (size_t edge = 0; std::getline(in, line); ++edge) {
        if (line.size() > 2 && line[0] == '1') {
            shown.push_back({FromBits(line.substr(2)), edge});
        }
    }
    int mismatches = 0;
    for (size_t i = 0; i < std::min(shown.size(), expected.size()); ++i) {
        if ((shown[i].y != expected[i].y || shown[i].edge != expected[i].edge) &&
            ++mismatches <= 5) {
            ADD_FAILURE() << simulator << ": output " << i << " is " << Text(shown[i].y)
                          << " after edge " << shown[i].edge << ", the model's "
                          << Text(expected[i].y) << " after edge " << expected[i].edge;
        }
    }
    EXPECT_EQ(shown.size(), expected.size()) << simulator << ": outputs shown";
    EXPECT_EQ(mismatches, 0) << simulator;
}

int Stated(const std::string& text, const std::string& pattern) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << pattern;
    return match.empty() ? -1 : std::stoi(match[1]);
}

// The products a polyphase form needs: one per pair of mirrored non-zero taps
// (or per non-zero tap without symmetry) of `taps`.
size_t Branches(const std::vector<Int>& taps) {
    const size_t n = taps.size();
    bool mirrored = true;
    for (size_t i = 0; i < n; ++i) {
        mirrored = mirrored && (taps[i] == taps[n - 1 - i] || taps[i] == -taps[n - 1 - i]);
    }
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        count += taps[i] != 0 && (!mirrored || i <= n - 1 - i) ? 1 : 0;
    }
    return count;
}

class HdlRateTest : public ::testing::TestWithParam<Case> {};

TEST_P(HdlRateTest, BothLanguagesGiveEveryOutputExactlyAndInTime) {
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
    const fs::path folder =
        fs::temp_directory_path() /
        ("tapforge_hdl_rate_" + std::string(c.name) + "_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);

    ExportedDesign design;
    design.title = "test filter";
    design.bitWidth = c.bitWidth;
    design.taps = DesignedTaps(c);
    design.hdlInputBits = c.inputBits;
    design.hdlRate = c.rate;
    design.hdlRateKind = c.kind;
    const std::string module = c.name;
    ASSERT_EQ(ExportCoefficients((folder / (module + ".v")).string(), design), "");
    ASSERT_EQ(ExportCoefficients((folder / (module + ".vhd")).string(), design), "");
    std::vector<Int> h;
    for (const double tap : design.taps) {
        h.push_back(QuantizedTapAsInteger(tap));
    }

    // The largest and smallest output over every input, over every phase of the
    // interpolator, and the width they need.
    const Int high = (static_cast<Int>(1) << (c.inputBits - 1)) - 1;
    Int maximum = 0;
    Int minimum = 0;
    const size_t phases = c.kind == HdlRateKind::kInterpolator ? c.rate : 1;
    std::vector<std::vector<Int>> phaseTaps(phases);
    for (size_t p = 0; p < phases; ++p) {
        Int top = 0;
        Int bottom = 0;
        for (size_t j = p; j < h.size(); j += phases) {
            top += h[j] > 0 ? h[j] * high : h[j] * (-high - 1);
            bottom += h[j] > 0 ? h[j] * (-high - 1) : h[j] * high;
            phaseTaps[p].push_back(h[j]);
        }
        maximum = std::max(maximum, top);
        minimum = std::min(minimum, bottom);
    }
    int outputBits = 1;
    while (minimum < -(static_cast<Int>(1) << (outputBits - 1)) ||
           maximum >= (static_cast<Int>(1) << (outputBits - 1))) {
        ++outputBits;
    }
    const std::string verilogText = ReadFile(folder / (module + ".v"));
    const std::string vhdlText = ReadFile(folder / (module + ".vhd"));
    const int latency = Stated(verilogText, R"(localparam integer LATENCY = (\d+);)");
    EXPECT_EQ(Stated(vhdlText, R"(constant LATENCY : natural := (\d+);)"), latency);
    const std::string by = std::to_string(outputBits - 1);
    EXPECT_NE(verilogText.find("output reg signed [" + by + ":0] y\n"), std::string::npos);
    EXPECT_NE(vhdlText.find("y       : out signed(" + by + " downto 0)\n"), std::string::npos);

    Stimulus stimulus(c, h, latency);
    std::vector<Int> impulse(h.size() + 2, Int{0});
    impulse[0] = 1;
    stimulus.Segment(impulse, false);
    stimulus.Segment(std::vector<Int>(h.size() + c.rate, -high - 1), false);
    stimulus.Segment(stimulus.Extremes(true), false);
    stimulus.Segment(stimulus.Extremes(false), false);
    stimulus.Segment(stimulus.Random(h.size() + 16), false);
    stimulus.Segment(stimulus.Random(h.size() + 16), true);
    stimulus.Segment(std::vector<Int>(h.size(), high), true);
    const Simulation run = stimulus.Finished();
    bool reachedMaximum = false;
    bool reachedMinimum = false;
    for (const Output& o : run.outputs) {
        reachedMaximum = reachedMaximum || o.y == maximum;
        reachedMinimum = reachedMinimum || o.y == minimum;
    }
    EXPECT_TRUE(reachedMaximum && reachedMinimum) << "the worst-case inputs miss an extreme";
    {
        std::ofstream out(folder / "stimulus.txt");
        for (const Clock& clock : run.clocks) {
            out << (clock.reset ? '1' : '0') << ' ' << (clock.valid ? '1' : '0') << ' '
                << Bits(clock.x, c.inputBits) << '\n';
        }
        std::ofstream(folder / "bench.v") << VerilogBench(module, c.inputBits, outputBits);
        std::ofstream(folder / "bench.vhd") << VhdlBench(module, c.inputBits, outputBits);
    }
    const std::string in = "cd '" + folder.string() + "' && ";
    Succeeding(in + "iverilog -g2001 -Wall -o bench.vvp bench.v " + module + ".v");
    Succeeding(in + "vvp -n bench.vvp");
    ExpectOutputs(folder / "verilog.txt", run.outputs, "iverilog");
    Succeeding(in + "ghdl -a --std=93 " + module + ".vhd bench.vhd && ghdl -e --std=93 bench");
    Succeeding(in + "ghdl -r --std=93 bench");
    ExpectOutputs(folder / "vhdl.txt", run.outputs, "ghdl");
    EXPECT_EQ(Succeeding(in + "verilator --lint-only -Wall " + module + ".v"), "");

    // The decimator shares the products of the whole filter over its M steps,
    // the interpolator needs the products of its largest phase at each step.
    size_t needed = 0;
    if (c.kind == HdlRateKind::kDecimator) {
        needed = (Branches(h) + c.rate - 1) / c.rate;
        const size_t nonzero = h.size() - std::count(h.begin(), h.end(), Int{0});
        EXPECT_LE(needed, (nonzero + c.rate - 1) / c.rate);
    } else {
        for (const std::vector<Int>& phase : phaseTaps) {
            needed = std::max(needed, Branches(phase));
        }
    }
    const int claimed = Stated(verilogText, R"(multiply +(\d+) multipliers)");
    EXPECT_EQ(claimed, static_cast<int>(needed));
    EXPECT_EQ(Stated(vhdlText, R"(multiply +(\d+) multipliers)"), claimed);
    Succeeding(in + "yosys -q -p 'read_verilog " + module + ".v; synth -top " + module +
               " -noalumacc -run :fine; tee -o mul_count.txt stat'");
    std::smatch count;
    const std::string stat = ReadFile(folder / "mul_count.txt");
    const int cells =
        std::regex_search(stat, count, std::regex(R"(\$mul\s+(\d+))")) ? std::stoi(count[1]) : 0;
    EXPECT_EQ(cells, claimed) << stat;
    std::cout << c.name << ": " << cells << " $mul cells, " << claimed << " claimed, for "
              << h.size() - std::count(h.begin(), h.end(), Int{0}) << " taps not 0 of " << h.size()
              << ", latency " << latency << ", y " << outputBits << " bits\n";
    if (!HasFailure()) {
        fs::remove_all(folder);
    }
}

// The half-band decimator by 2, a 64-tap decimator by 4 and a 48-tap
// interpolator by 3; bit widths 4, 16 and 32 and input widths 2, 16 and 32,
// each met at least once rather than crossed. Bit width 4 leaves many taps 0;
// 32 with a 32-bit input gives sums over 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HdlRateTest,
    ::testing::Values(Case{"halfband23_by2_b16_x16", HdlRateKind::kDecimator, 2, 23, 16, 16},
                      Case{"lowpass64_by4_b4_x2", HdlRateKind::kDecimator, 4, 64, 4, 2},
                      Case{"lowpass64_by4_b32_x32", HdlRateKind::kDecimator, 4, 64, 32, 32},
                      Case{"lowpass48_up3_b16_x32", HdlRateKind::kInterpolator, 3, 48, 16, 32},
                      Case{"lowpass48_up3_b32_x2", HdlRateKind::kInterpolator, 3, 48, 32, 2},
                      Case{"halfband23_up2_b16_x2", HdlRateKind::kInterpolator, 2, 23, 16, 2}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

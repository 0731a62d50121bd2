#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The pipelined filter both HDL writers put into words, so the arithmetic, the
// register widths and the latency are decided once:
//   stage 0  delay line: d0 <= x, dj <= d(j-1); after rising edge k, dj = x[k-j];
//   stage 1  one pre-add per multiplier: di + dj for a symmetric pair (tap j the
//            mirror of tap i), di - dj for an antisymmetric pair, di alone for an
//            unpaired tap; a zero tap gets none;
//   stage 2  the products pi * Ci, one multiplier per pre-add;
//   stage 3+ a balanced adder tree, one register per node and level; its root
//            is the output y.
// Every register is sized from the range its value can take for any input
// sequence (the taps' signs and magnitudes), so nothing wraps and nothing is
// wider than that range needs.
struct HdlSignal {
    std::string name;
    int bits = 0;  // signed
};

// pre <= delay[first] (+ or -) delay[second]; product <= pre * coefficient.
struct HdlBranch {
    int first = 0;
    int second = -1;  // -1: the tap has no partner
    bool subtract = false;
    std::int64_t coefficient = 0;
    HdlSignal coefficientConstant;
    HdlSignal pre;
    HdlSignal product;
};

// out <= a + b, or out <= a when the level has an odd node left over.
struct HdlSum {
    HdlSignal out;
    HdlSignal a;
    HdlSignal b;  // name empty: none
};

struct HdlStructure {
    std::string name;  // the module's and entity's identifier
    std::vector<std::int64_t> taps;
    std::string symmetry;  // "symmetric", "antisymmetric" or "no symmetry"
    int inputBits = 0;
    int outputBits = 0;
    int latency = 0;                // rising edges from x[k] to the sum holding it on y
    std::vector<HdlSignal> delays;  // d0 .. d(n-1), only as far as a tap reads
    std::vector<HdlBranch> branches;
    // The adder tree, level by level; its last node is y. Empty for a single
    // multiplier, whose product register is then y.
    std::vector<std::vector<HdlSum>> levels;
};

// Integer taps as the design log prints them.
struct HdlRequest {
    std::string name;
    std::vector<std::int64_t> taps;
    int inputBits = 16;
};

struct PlannedHdl {
    HdlStructure structure;
    std::string error;  // not empty: no hardware to describe (the reason)
};

PlannedHdl PlanHdl(const HdlRequest& request);

// The width a signed value in [low, high] needs.
int SignedBitsFor(__int128 low, __int128 high);

// `text` made an identifier legal in Verilog and VHDL alike: every character
// outside [A-Za-z0-9_] becomes '_', runs of '_' collapse to one and a trailing
// one goes (VHDL allows neither), and "f_" is put in front of a leading
// non-letter or a reserved word of either language.
std::string HdlIdentifier(const std::string& text);

// The header comment's lines, the same for both languages: what the module
// computes, its ports and widths, the latency, the structure and the taps.
std::vector<std::string> HdlDescription(const HdlStructure& structure, const std::string& title);

// The taps as the header comments list them: eight to a line, each line
// indented by two spaces.
std::vector<std::string> HdlTapLines(const std::vector<std::int64_t>& taps);

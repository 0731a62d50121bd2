/*
 * Plans the circuit of a single-rate FIR filter from its integer taps, and supplies the identifier
 * and description text that go with it. PlanHdl lets PlanBranches make the pre-adds and products
 * and PlanTree add these up, then lays out the delay line and names the output y. The exact range
 * of each value is carried along from the input to the root, and each signal gets the smallest
 * signed width for its range, so nothing is rounded or overflows.
 */
#include "export/hdl_structure.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// Inclusive bounds. 128 bits are needed because a 33-bit pre-add times a 64-bit tap no longer fits
// in 64.
struct Range {
    __int128 low = 0;
    __int128 high = 0;
};

// A negative coefficient swaps the ends: -8..7 times -3 gives 24 and -21, hence the range -21..24.
Range ProductRange(const Range& pre, std::int64_t coefficient) {
    const __int128 a = pre.low * coefficient;
    const __int128 b = pre.high * coefficient;
    return {std::min(a, b), std::max(a, b)};
}

// A node of the adder tree with the range its value can take.
struct TreeNode {
    HdlSignal signal;
    Range range;
};

// {1, 2, 1} is symmetric and {1, 0, -1} antisymmetric; an odd-length antisymmetric filter needs a
// zero in the middle. All-zero taps satisfy both tests and count as symmetric. HdlDescription
// compares the returned words, so they must change together.
std::string Symmetry(const std::vector<std::int64_t>& taps, bool* symmetric, bool* antisymmetric) {
    const size_t n = taps.size();
    *symmetric = true;
    *antisymmetric = true;
    for (size_t i = 0; i < n; ++i) {
        *symmetric = *symmetric && taps[i] == taps[n - 1 - i];
        *antisymmetric = *antisymmetric && taps[i] == -taps[n - 1 - i];
    }
    return *symmetric ? "symmetric" : *antisymmetric ? "antisymmetric" : "no symmetry";
}

// The pre-adds and products: one per symmetric or antisymmetric pair of non-zero
// taps, one per other non-zero tap.
void PlanBranches(HdlStructure& s, const Range& input, std::vector<TreeNode>& products) {
    bool symmetric = false;
    bool antisymmetric = false;
    s.symmetry = Symmetry(s.taps, &symmetric, &antisymmetric);
    const int n = static_cast<int>(s.taps.size());
    const bool paired = symmetric || antisymmetric;
    for (int i = 0; i < n; ++i) {
        const int mirror = n - 1 - i;
        // The second tap of a pair is skipped because the branch of the first already covers it.
        if (s.taps[i] == 0 || (paired && mirror < i)) {
            continue;
        }
        HdlBranch branch;
        branch.first = i;
        branch.coefficient = s.taps[i];
        Range pre = input;
        // The middle tap of an odd length is its own mirror and gets a branch without a partner.
        // For a 4-bit input, -8..7, a pair's sum spans -16..14 and its difference -15..15; both
        // need 5 bits.
        if (paired && mirror != i) {
            branch.second = mirror;
            branch.subtract = antisymmetric;
            pre = antisymmetric ? Range{input.low - input.high, input.high - input.low}
                                : Range{2 * input.low, 2 * input.high};
        }
        // Numbered by branch, not by tap, so the names have no gaps where taps are skipped.
        const std::string k = std::to_string(s.branches.size());
        const Range product = ProductRange(pre, branch.coefficient);
        branch.coefficientConstant = {"C" + k,
                                      SignedBitsFor(branch.coefficient, branch.coefficient)};
        branch.pre = {"p" + k, SignedBitsFor(pre.low, pre.high)};
        // Sized from the tap's actual value, which can beat adding the operand widths: -16..14
        // times 5 is -80..70 and fits in 8 bits, where 5 + 4 would give 9.
        branch.product = {"m" + k, SignedBitsFor(product.low, product.high)};
        products.push_back({branch.product, product});
        s.branches.push_back(branch);
    }
}

// Adds neighbours level by level until one node is left: 5 products become 3, 2, then 1, in 3
// levels. A single product needs no level. Branches read separate input samples, so their extremes
// can occur together and adding the ranges gives exact bounds.
void PlanTree(HdlStructure& s, std::vector<TreeNode> nodes) {
    while (nodes.size() > 1) {
        std::vector<HdlSum> level;
        std::vector<TreeNode> next;
        for (size_t i = 0; i < nodes.size(); i += 2) {
            HdlSum sum;
            sum.a = nodes[i].signal;
            Range range = nodes[i].range;
            // An odd node at the end still gets a sum, with `b` left unset and its range
            // unchanged. This registers it once per level and keeps it in step with the other
            // paths.
            if (i + 1 < nodes.size()) {
                sum.b = nodes[i + 1].signal;
                range = {range.low + nodes[i + 1].range.low, range.high + nodes[i + 1].range.high};
            }
            std::string name = "s";
            name += std::to_string(s.levels.size());
            name += '_';
            name += std::to_string(i / 2);
            sum.out = {name, SignedBitsFor(range.low, range.high)};
            level.push_back(sum);
            next.push_back({sum.out, range});
        }
        s.levels.push_back(level);
        nodes = next;
    }
}

const std::set<std::string>& ReservedWords() {
    // Verilog-2001 keywords and VHDL-93 reserved words, in lower case.
    // clang-format off
    static const std::set<std::string> words = {
        "abs", "access", "after", "alias", "all", "always", "and", "architecture", "array",
        "assert", "assign", "attribute", "automatic", "begin", "block", "body", "buf", "bufif0",
        "bufif1", "buffer", "bus", "case", "casex", "casez", "cell", "cmos", "component",
        "config", "configuration", "constant", "deassign", "default", "defparam", "design",
        "disable", "disconnect", "downto", "edge", "else", "elsif", "end", "endcase",
        "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive", "endspecify",
        "endtable", "endtask", "entity", "event", "exit", "file", "for", "force", "forever",
        "fork", "function", "generate", "generic", "genvar", "group", "guarded", "highz0",
        "highz1", "if", "ifnone", "impure", "in", "incdir", "include", "inertial", "initial",
        "inout", "input", "instance", "integer", "is", "join", "label", "large", "liblist",
        "library", "linkage", "literal", "localparam", "loop", "macromodule", "map", "medium",
        "mod", "module", "nand", "negedge", "new", "next", "nmos", "nor", "noshowcancelled",
        "not", "notif0", "notif1", "null", "of", "on", "open", "or", "others", "out", "output",
        "package", "parameter", "pmos", "port", "posedge", "postponed", "primitive",
        "procedure", "process", "pull0", "pull1", "pulldown", "pullup", "pulsestyle_onevent",
        "pulsestyle_ondetect", "pure", "range", "rcmos", "real", "realtime", "record", "reg",
        "register", "reject", "release", "rem", "repeat", "report", "return", "rnmos", "rol",
        "ror", "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "select", "severity",
        "shared", "showcancelled", "signal", "signed", "sla", "sll", "small", "specify",
        "specparam", "sra", "srl", "strong0", "strong1", "subtype", "supply0", "supply1",
        "table", "task", "then", "time", "to", "tran", "tranif0", "tranif1", "transport", "tri",
        "tri0", "tri1", "triand", "trior", "trireg", "type", "unaffected", "units", "unsigned",
        "until", "use", "uwire", "variable", "vectored", "wait", "wand", "weak0", "weak1",
        "when", "while", "wire", "with", "wor", "xnor", "xor"};
    // clang-format on
    return words;
}

}  // namespace

// Counts up to the smallest two's complement width holding both ends: 0..0 takes 1 bit, 5..5 takes
// 4, -16..14 takes 5 and 0..128 takes 9.
int SignedBitsFor(__int128 low, __int128 high) {
    int bits = 1;
    while (low < -(static_cast<__int128>(1) << (bits - 1)) ||
           high > (static_cast<__int128>(1) << (bits - 1)) - 1) {
        ++bits;
    }
    return bits;
}

// Makes a name both languages accept. VHDL allows no leading, trailing or doubled underscore, so
// runs collapse: "my--filter_" becomes "my_filter", "_a" becomes "f_a" and "2tap" becomes
// "f_2tap".
std::string HdlIdentifier(const std::string& text) {
    std::string name;
    for (const char c : text) {
        const bool kept = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
        // Bytes from 0x80 up are replaced even if the current locale calls them letters.
        const char next = kept && static_cast<unsigned char>(c) < 0x80 ? c : '_';
        if (next != '_' || name.empty() || name.back() != '_') {
            name += next;
        }
    }
    // One removal is enough, since the loop leaves no two underscores in a row.
    if (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.empty()) {
        return "f";
    }
    if (name.front() == '_') {
        return "f" + name;  // "f_" and the '_' already there collapse to one
    }
    // The comparison uses the lower-case copy because VHDL ignores case: "Signal" becomes
    // "f_Signal". Words of both languages are refused for either, so a name does not depend on the
    // language.
    if (std::isalpha(static_cast<unsigned char>(name.front())) == 0 ||
        ReservedWords().count(lower) != 0) {
        return "f_" + name;
    }
    return name;
}

PlannedHdl PlanHdl(const HdlRequest& request) {
    PlannedHdl planned;
    HdlStructure& s = planned.structure;
    s.name = request.name;
    s.taps = request.taps;
    s.inputBits = request.inputBits;
    // Must come before the shifts below, which use inputBits - 1 as their count.
    if (request.inputBits < 2 || request.inputBits > 32) {
        planned.error = "the HDL input width must be 2 to 32 bits";
        return planned;
    }
    // For 16 bits this is -32768..32767.
    const Range input{-(static_cast<__int128>(1) << (request.inputBits - 1)),
                      (static_cast<__int128>(1) << (request.inputBits - 1)) - 1};
    std::vector<TreeNode> products;
    PlanBranches(s, input, products);
    if (products.empty()) {
        planned.error = "every integer tap is 0 at this bit width: the filter's output is always 0";
        return planned;
    }
    // The delay line reaches only as far as the last sample a branch reads: taps {3, 5, 0, 0} need
    // d0 and d1 only.
    int lastDelay = 0;
    for (const HdlBranch& branch : s.branches) {
        lastDelay = std::max({lastDelay, branch.first, branch.second});
    }
    for (int j = 0; j <= lastDelay; ++j) {
        std::string name = "d";
        name += std::to_string(j);
        s.delays.push_back({name, request.inputBits});
    }
    PlanTree(s, products);
    // The tree's root is the output register itself.
    HdlSignal& root = s.levels.empty() ? s.branches.back().product : s.levels.back().back().out;
    // Renamed after PlanTree, which has already copied the other names into the sums. No sum reads
    // the root, so no copy of its old name remains. With a single branch the product register
    // itself becomes y.
    root.name = std::string(1, 'y');
    s.outputBits = root.bits;
    // The sample is in d0 after edge k, the pre-add follows at k + 1 and the product at k + 2,
    // then comes one edge per tree level. Five products, with 3 levels, give a latency of 5.
    s.latency = 2 + static_cast<int>(s.levels.size());
    return planned;
}

// Expects a structure PlanHdl filled without an error: with no taps, size() - 1 would wrap around.
std::vector<std::string> HdlDescription(const HdlStructure& s, const std::string& title) {
    const std::string n = std::to_string(s.taps.size());
    std::vector<std::string> lines = {
        s.name + ": " + title + ", " + n + " integer taps h[0.." +
            std::to_string(s.taps.size() - 1) + "], " + s.symmetry,
        "",
        "y = sum over j of h[j] * x[k-j], exact: no rounding, no overflow",
        "ports:",
        "  clk  rising edge",
        "  rst  synchronous, active high, clears every register",
        "  x    signed, " + std::to_string(s.inputBits) + " bits, sampled at each rising edge",
        "  y    signed, " + std::to_string(s.outputBits) +
            " bits, the smallest width holding every value the sum can take",
        "LATENCY = " + std::to_string(s.latency) + ": with x[k] the value on x at rising edge k,",
        "  y holds the sum just after rising edge k + " + std::to_string(s.latency),
        "structure, one register stage each:",
        "  delay line   d0 <= x, dj <= d(j-1): dj = x[k-j]",
        std::string("  pre-add      ") +
            (s.symmetry == "symmetric"       ? "di + d(N-1-i) per pair of equal taps"
             : s.symmetry == "antisymmetric" ? "di - d(N-1-i) per pair of opposite taps"
                                             : "di per tap") +
            "; zero taps are left out",
        "  multiply     " + std::to_string(s.branches.size()) + " multipliers, one per pre-add",
        "  adder tree   " + std::to_string(s.levels.size()) +
            " levels of registered two-input adds, the last one is y",
        "taps:",
    };
    const std::vector<std::string> taps = HdlTapLines(s.taps);
    lines.insert(lines.end(), taps.begin(), taps.end());
    return lines;
}

// Eight taps a line, so 35 taps take 5 lines, the last holding 3. Lines are indented by two spaces
// and do not end in a comma.
std::vector<std::string> HdlTapLines(const std::vector<std::int64_t>& taps) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < taps.size(); i += 8) {
        std::string line = " ";
        for (size_t j = i; j < std::min(i + 8, taps.size()); ++j) {
            line += (j == i ? " " : ", ") + std::to_string(taps[j]);
        }
        lines.push_back(line);
    }
    return lines;
}

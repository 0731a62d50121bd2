/*
 * Turns a filter structure into the text of one Verilog module: a delay line, an optional sum or
 * difference of two delayed samples per branch, a multiply by a constant, then levels of sums.
 * Constants and register declarations go straight to the output, while the reset and run
 * assignments collect in two buffers that are pasted into a single clocked block at the end.
 * Names, widths and latency are taken from the structure as given, so a width too small there
 * would truncate silently here.
 */
#include "export/verilog_writer.h"

#include <sstream>

namespace {

std::string Range(int bits) {
    std::string text = "[";
    text += std::to_string(bits - 1);
    text += ":0]";
    return text;
}

// `signal` sign-extended to `bits`, written out so that every operand of an
// operator has the operator's width (the lint checks widths strictly).
std::string Extended(const HdlSignal& signal, int bits) {
    if (signal.bits == bits) {
        return signal.name;
    }
    // Needs bits to be no less than signal.bits, or the replication count goes negative. A 16-bit
    // x at 18 bits becomes {{2{x[15]}}, x}. The concatenation is unsigned in Verilog, which
    // changes no result here: operands and target share one width, and the low bits of a sum or
    // product do not depend on signedness.
    return "{{" + std::to_string(bits - signal.bits) + "{" + signal.name + "[" +
           std::to_string(signal.bits - 1) + "]}}, " + signal.name + "}";
}

// The sign goes before the size, so -3 at 18 bits reads -18'sd3. Negating after the cast to
// unsigned also yields the magnitude of the most negative 64-bit value, where a signed negation
// would overflow.
std::string Literal(std::int64_t value, int bits) {
    const std::string magnitude =
        std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                 : static_cast<unsigned long long>(value));
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(bits);
    text += "'sd";
    text += magnitude;
    return text;
}

void Declare(std::ostringstream& out, const HdlSignal& signal) {
    // The register named y is already declared by the port list as output reg.
    if (signal.name != "y") {
        out << "    reg signed " << Range(signal.bits) << " " << signal.name << ";\n";
    }
}

}  // namespace

std::string VerilogModule(const HdlStructure& s, const std::string& title) {
    std::ostringstream out;
    for (const std::string& line : HdlDescription(s, title)) {
        out << (line.empty() ? "//" : "// " + line) << "\n";
    }
    // With no default net type a misspelt name is an error instead of an implicit one-bit wire;
    // the last line restores the default for sources compiled after this one.
    out << "\n`default_nettype none\n\n"
        << "module " << s.name << " (\n"
        << "    input wire clk,\n"
        << "    input wire rst,\n"
        << "    input wire signed " << Range(s.inputBits) << " x,\n"
        << "    output reg signed " << Range(s.outputBits) << " y\n"
        << ");\n"
        << "    // For the instantiating design: rising edges from x to its sum on y.\n"
        << "    /* verilator lint_off UNUSEDPARAM */\n"
        << "    localparam integer LATENCY = " << s.latency << ";\n"
        << "    /* verilator lint_on UNUSEDPARAM */\n\n";
    for (const HdlBranch& b : s.branches) {
        // At the product's width, so the multiply needs no extension of it.
        out << "    localparam signed " << Range(b.product.bits) << " "
            << b.coefficientConstant.name << " = " << Literal(b.coefficient, b.product.bits)
            << ";  // h[" << b.first << "]\n";
    }
    out << "\n";
    for (const HdlSignal& d : s.delays) {
        Declare(out, d);
    }
    for (const HdlBranch& b : s.branches) {
        Declare(out, b.pre);
        Declare(out, b.product);
    }
    for (const std::vector<HdlSum>& level : s.levels) {
        for (const HdlSum& sum : level) {
            Declare(out, sum.out);
        }
    }
    std::ostringstream reset;
    std::ostringstream run;
    // Writes a register's reset and run lines together, so neither can be forgotten. Non-blocking
    // assignments read the values from before the edge, so line order is free and each register
    // adds one clock.
    const auto assign = [&](const HdlSignal& target, const std::string& value) {
        reset << "            " << target.name << " <= " << target.bits << "'sd0;\n";
        run << "            " << target.name << " <= " << value << ";\n";
    };
    for (size_t j = 0; j < s.delays.size(); ++j) {
        assign(s.delays[j], j == 0 ? "x" : s.delays[j - 1].name);
    }
    for (const HdlBranch& b : s.branches) {
        std::string pre = Extended(s.delays[b.first], b.pre.bits);
        // A negative second means the branch has one sample only; it still passes through the pre
        // register and so stays in step with the paired branches.
        if (b.second >= 0) {
            pre += (b.subtract ? " - " : " + ") + Extended(s.delays[b.second], b.pre.bits);
        }
        assign(b.pre, pre);
    }
    for (const HdlBranch& b : s.branches) {
        assign(b.product, Extended(b.pre, b.product.bits) + " * " + b.coefficientConstant.name);
    }
    for (const std::vector<HdlSum>& level : s.levels) {
        for (const HdlSum& sum : level) {
            std::string value = Extended(sum.a, sum.out.bits);
            // An empty name for b marks a sum with one operand, registered alone to keep the level
            // aligned.
            if (!sum.b.name.empty()) {
                value += " + " + Extended(sum.b, sum.out.bits);
            }
            assign(sum.out, value);
        }
    }
    out << "\n    always @(posedge clk) begin\n"
        << "        if (rst) begin\n"
        << reset.str() << "        end else begin\n"
        << run.str() << "        end\n"
        << "    end\n"
        << "endmodule\n\n`default_nettype wire\n";
    return out.str();
}

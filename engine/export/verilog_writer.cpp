/*
 * Turns a filter structure that is already worked out into the text of a Verilog module.
 * VerilogModule writes a pipeline in which every multiplier has one fixed coefficient;
 * VerilogRateModule writes a decimator or its counterpart, whose multipliers are shared over
 * several steps. Names, widths and latency come from the structure, and the code here only spells
 * them out. Both functions write the header, ports and declarations directly, and collect the
 * clocked statements in two streams, reset and run, which WriteClockedBlock joins at the end. A
 * register must be added to both streams to have a defined value after reset.
 */
#include "export/verilog_writer.h"

#include <sstream>
#include <vector>

namespace {

// The lines of a description as a comment block, one "// " line each
// ("//" alone for an empty one).
void WriteCommentBlock(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out << (line.empty() ? "//" : "// " + line) << "\n";
    }
}

// 16 bits give "[15:0]"; the width must be at least 1.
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
    return "{{" + std::to_string(bits - signal.bits) + "{" + signal.name + "[" +
           std::to_string(signal.bits - 1) + "]}}, " + signal.name + "}";
}

std::string Literal(std::int64_t value, int bits) {
    // The sign goes in front of the literal, so -5 at 8 bits is "-8'sd5". Negating as unsigned
    // keeps the lowest 64-bit value from overflowing.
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
    // The output y is declared as a register in the port list, and a second declaration would be
    // an error.
    if (signal.name != "y") {
        out << "    reg signed " << Range(signal.bits) << " " << signal.name << ";\n";
    }
}

// The module's one clocked block, `reset` under rst and `run` else, and the
// module's end.
void WriteClockedBlock(std::ostream& out, const std::string& reset, const std::string& run) {
    // The reset is synchronous, as rst is read at the clock edge alone. The last line restores the
    // default net type, which the module's opening sets to none, so that files compiled afterwards
    // are not affected.
    out << "\n    always @(posedge clk) begin\n"
        << "        if (rst) begin\n"
        << reset << "        end else begin\n"
        << run << "        end\n"
        << "    end\n"
        << "endmodule\n\n`default_nettype wire\n";
}

}  // namespace

std::string VerilogModule(const HdlStructure& s, const std::string& title) {
    std::ostringstream out;
    WriteCommentBlock(out, HdlDescription(s, title));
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
    // Adds a register to both streams at once, so none can miss its reset. The assignments are
    // nonblocking: right sides are read before the edge, each call therefore makes one pipeline
    // stage, and the order of the lines does not matter.
    const auto assign = [&](const HdlSignal& target, const std::string& value) {
        reset << "            " << target.name << " <= " << target.bits << "'sd0;\n";
        run << "            " << target.name << " <= " << value << ";\n";
    };
    // A shift register: x enters the first delay and each later one takes the old value of the one
    // before.
    for (size_t j = 0; j < s.delays.size(); ++j) {
        assign(s.delays[j], j == 0 ? "x" : s.delays[j - 1].name);
    }
    for (const HdlBranch& b : s.branches) {
        std::string pre = Extended(s.delays[b.first], b.pre.bits);
        // A negative second index marks a tap without a partner. It still passes through the pre
        // register, so its product arrives together with the others.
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
            // A sum without a second operand passes the first one on through a register, which
            // keeps it in step with the rest of its level.
            std::string value = Extended(sum.a, sum.out.bits);
            if (!sum.b.name.empty()) {
                value += " + " + Extended(sum.b, sum.out.bits);
            }
            assign(sum.out, value);
        }
    }
    WriteClockedBlock(out, reset.str(), run.str());
    return out.str();
}

namespace {

// An unsigned literal for the counters: 3 at 2 bits is "2'd3". The value must fit the width.
std::string Counter(int value, int bits) {
    return std::to_string(bits) + "'d" + std::to_string(value);
}

// The operand is extended before the sum or difference is taken, so that the carry is kept when
// the width allows for it.
std::string Operand(const RateProduct& p, int bits) {
    std::string text = Extended(p.first, bits);
    if (!p.second.name.empty()) {
        text += (p.subtract ? " - " : " + ") + Extended(p.second, bits);
    }
    return text;
}

// `signal` as the value of `choice(i)` at step m.steps[i], 0 at any other step.
template <typename Choice>
std::string StepMultiplexer(const RateStructure& s, const RateMultiplier& m,
                            const HdlSignal& signal, Choice choice) {
    // Builds a chain of conditionals. For steps 0 and 2 with a 2-bit counter it reads step == 2'd0
    // ? first : step == 2'd2 ? second : zero. Entry i of the steps belongs to entry i of the
    // products, so the two lists must keep the same order.
    std::string text = "    wire signed " + Range(signal.bits) + " " + signal.name + " =";
    for (size_t i = 0; i < m.steps.size(); ++i) {
        text +=
            "\n        step == " + Counter(m.steps[i], s.counterBits) + " ? " + choice(i) + " :";
    }
    return text + "\n        " + std::to_string(signal.bits) + "'sd0;\n";
}

}  // namespace

// A start sets step to 0 and active to 1; the multipliers then work through the steps, and their
// registered products are added one clock later in total. The decimator gathers the totals of a
// run in acc and gives one output, while the other kind gives an output for every valid step.
std::string VerilogRateModule(const RateStructure& s, const std::string& title) {
    const bool decimator = s.kind == HdlRateKind::kDecimator;
    const int cb = s.counterBits;
    std::ostringstream out;
    WriteCommentBlock(out, RateHdlDescription(s, title));
    out << "\n`default_nettype none\n\n"
        << "module " << s.name << " (\n"
        << "    input wire clk,\n"
        << "    input wire rst,\n"
        << "    input wire x_valid,\n"
        << "    input wire signed " << Range(s.inputBits) << " x,\n"
        << "    output reg y_valid,\n"
        << "    output reg signed " << Range(s.outputBits) << " y\n"
        << ");\n"
        << "    // For the instantiating design: see the header comment.\n"
        << "    /* verilator lint_off UNUSEDPARAM */\n"
        << "    localparam integer LATENCY = " << s.latency << ";\n"
        << "    /* verilator lint_on UNUSEDPARAM */\n\n"
        << "    reg " << Range(cb) << " step;\n"
        << "    reg active;\n";
    if (decimator) {
        out << "    reg " << Range(cb) << " phase;\n";
    }
    for (const HdlSignal& d : s.delays) {
        Declare(out, d);
    }
    for (const HdlBranch& b : s.snapshots) {
        Declare(out, b.pre);
    }
    for (const RateMultiplier& m : s.multipliers) {
        out << StepMultiplexer(s, m, m.operand, [&](size_t i) {
            return Operand(m.products[i], m.operand.bits);
        }) << StepMultiplexer(s, m, m.coefficient, [&](size_t i) {
            return Literal(m.products[i].coefficient, m.coefficient.bits);
        });
        Declare(out, m.product);
    }
    out << "    reg mvalid;\n";
    // At the first step the sum starts from zero instead of acc. No clock is spent on clearing
    // acc, so one run can follow directly on another.
    std::string total =
        decimator ? "(mfirst ? " + std::to_string(s.outputBits) + "'sd0 : acc)" : "";
    if (decimator) {
        out << "    reg mfirst;\n    reg mlast;\n";
        Declare(out, {"acc", s.outputBits});
    }
    for (const RateMultiplier& m : s.multipliers) {
        total += (total.empty() ? "" : " + ") + Extended(m.product, s.outputBits);
    }
    out << "    wire signed " << Range(s.outputBits) << " total = " << total << ";\n";

    std::ostringstream reset;
    std::ostringstream run;
    const auto clear = [&](const std::string& name, const std::string& zero) {
        reset << "            " << name << " <= " << zero << ";\n";
    };
    const auto zero = [](const HdlSignal& signal) { return std::to_string(signal.bits) + "'sd0"; };
    clear("step", Counter(0, cb));
    clear("active", "1'b0");
    // This condition stays open across the delay, phase and snapshot lines, and is closed just
    // before the start condition.
    run << "            if (x_valid) begin\n";
    for (size_t j = 0; j < s.delays.size(); ++j) {
        clear(s.delays[j].name, zero(s.delays[j]));
        run << "                " << s.delays[j].name
            << " <= " << (j == 0 ? "x" : s.delays[j - 1].name) << ";\n";
    }
    std::string start = "x_valid";
    if (decimator) {
        clear("phase", Counter(0, cb));
        // The phase counts accepted inputs, not clocks, and wraps after rate - 1. It is 0 after
        // reset, so the first input starts a run; with a rate of 4 the next start is at the fifth
        // input.
        run << "                phase <= phase == " << Counter(s.rate - 1, cb) << " ? "
            << Counter(0, cb) << " : phase + " << Counter(1, cb) << ";\n"
            << "                if (phase == " << Counter(0, cb) << ") begin\n";
        // The snapshots hold the operands for the whole run while the delays go on shifting with
        // new inputs. They are taken at the same edge as the shift, so the right sides still see
        // the delays as they were before it.
        for (const HdlBranch& b : s.snapshots) {
            clear(b.pre.name, zero(b.pre));
            std::string pre = Extended(s.window[b.first], b.pre.bits);
            if (b.second >= 0) {
                pre += (b.subtract ? " - " : " + ") + Extended(s.window[b.second], b.pre.bits);
            }
            run << "                    " << b.pre.name << " <= " << pre << ";\n";
        }
        run << "                end\n";
        start = "x_valid && phase == " + Counter(0, cb);
    }
    // A start takes precedence over counting. With a rate of 4 the steps are 0, 1, 2, 3, and
    // active falls after 3 unless a new start comes at that same edge. An earlier start would cut
    // the run short, so starts must be at least rate clocks apart; the decimator's phase ensures
    // this.
    run << "            end\n"
        << "            if (" << start << ") begin\n"
        << "                step <= " << Counter(0, cb) << ";\n"
        << "                active <= 1'b1;\n"
        << "            end else if (active) begin\n"
        << "                step <= step + " << Counter(1, cb) << ";\n"
        << "                active <= step != " << Counter(s.rate - 1, cb) << ";\n"
        << "            end\n";
    for (const RateMultiplier& m : s.multipliers) {
        clear(m.product.name, zero(m.product));
        // Both wires are declared signed, so Verilog extends them by sign to the width of the
        // product before multiplying.
        run << "            " << m.product.name << " <= " << m.operand.name << " * "
            << m.coefficient.name << ";\n";
    }
    clear("mvalid", "1'b0");
    clear("y_valid", "1'b0");
    clear("y", std::to_string(s.outputBits) + "'sd0");
    // mvalid lags active by one clock, as the product register lags the step.
    run << "            mvalid <= active;\n";
    if (decimator) {
        clear("mfirst", "1'b0");
        clear("mlast", "1'b0");
        clear("acc", std::to_string(s.outputBits) + "'sd0");
        // These flags are delayed like the products they describe. They follow step even when no
        // run is active, so they count only together with mvalid.
        run << "            mfirst <= step == " << Counter(0, cb) << ";\n"
            << "            mlast <= step == " << Counter(s.rate - 1, cb) << ";\n"
            << "            if (mvalid) begin\n"
            << "                acc <= total;\n"
            << "            end\n"
            << "            y_valid <= mvalid && mlast;\n"
            << "            if (mvalid && mlast) begin\n";
    } else {
        run << "            y_valid <= mvalid;\n"
            << "            if (mvalid) begin\n";
    }
    // Closes the condition opened in either branch above; y keeps its value until the next valid
    // output.
    run << "                y <= total;\n"
        << "            end\n";
    WriteClockedBlock(out, reset.str(), run.str());
    return out.str();
}

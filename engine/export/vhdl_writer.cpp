/*
 * Builds VHDL text from a structure whose signal names and widths are already settled. Both entry
 * points write the header comment, entity and declarations straight to the output, while the reset
 * and run halves of the clocked process gather in two side buffers, because VHDL wants each signal
 * declared before the architecture's begin. WriteClockedProcess then joins the halves and ends the
 * architecture. The first form gives each operation its own register stage; the second shares
 * multipliers over the steps of a run, with multiplexers standing as concurrent assignments ahead
 * of the process.
 */
#include "export/vhdl_writer.h"

#include <sstream>
#include <vector>

namespace {

// The lines of a description as a comment block, one "-- " line each
// ("--" alone for an empty one).
void WriteCommentBlock(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out << (line.empty() ? "--" : "-- " + line) << "\n";
    }
}

std::string Type(int bits) {
    return "signed(" + std::to_string(bits - 1) + " downto 0)";
}

std::string Resized(const HdlSignal& signal, int bits) {
    return signal.bits == bits ? signal.name
                               : "resize(" + signal.name + ", " + std::to_string(bits) + ")";
}

// A bit string literal: a tap can need more bits than a VHDL integer holds.
std::string BitString(std::int64_t value, int bits) {
    // Written from the top bit down in two's complement: -3 in 4 bits gives "1101".
    std::string text;
    for (int i = bits - 1; i >= 0; --i) {
        // The shift stops at 63 because shifting a 64-bit value by 64 or more is undefined in C++;
        // positions above 63 therefore repeat the sign bit, which extends the value correctly.
        text +=
            ((static_cast<unsigned long long>(value) >> (i > 63 ? 63 : i)) & 1U) != 0 ? '1' : '0';
    }
    return "\"" + text + "\"";
}

// The architecture's one clocked process, `reset` under rst and `run` else,
// and the architecture's end.
void WriteClockedProcess(std::ostream& out, const std::string& reset, const std::string& run) {
    // Both strings must hold complete, indented lines with their own line ends. rst is tested
    // inside the rising edge, so the reset is synchronous.
    out << "    process (clk)\n"
        << "    begin\n"
        << "        if rising_edge(clk) then\n"
        << "            if rst = '1' then\n"
        << reset << "            else\n"
        << run << "            end if;\n"
        << "        end if;\n"
        << "    end process;\n"
        << "end architecture rtl;\n";
}

}  // namespace

// A sample passes one register per stage: delay line, pre-adder, product, then one for each level
// of sums. They load at every edge, so each clock takes a new sample.
std::string VhdlEntity(const HdlStructure& s, const std::string& title) {
    std::ostringstream out;
    WriteCommentBlock(out, HdlDescription(s, title));
    out << "\nlibrary ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n\n"
        << "entity " << s.name << " is\n"
        << "    port (\n"
        << "        clk : in  std_logic;\n"
        << "        rst : in  std_logic;\n"
        << "        x   : in  " << Type(s.inputBits) << ";\n"
        << "        y   : out " << Type(s.outputBits) << "\n"
        << "    );\n"
        << "end entity " << s.name << ";\n\n"
        << "architecture rtl of " << s.name << " is\n"
        << "    -- For the instantiating design: rising edges from x to its sum on y.\n"
        << "    constant LATENCY : natural := " << s.latency << ";\n";
    for (const HdlBranch& b : s.branches) {
        out << "    constant " << b.coefficientConstant.name << " : "
            << Type(b.coefficientConstant.bits)
            << " := " << BitString(b.coefficient, b.coefficientConstant.bits) << ";  -- h["
            << b.first << "] = " << b.coefficient << "\n";
    }
    // y is already declared as an output port; a second declaration under that name would clash.
    const auto declare = [&](const HdlSignal& signal) {
        if (signal.name != "y") {
            out << "    signal " << signal.name << " : " << Type(signal.bits) << ";\n";
        }
    };
    std::ostringstream reset;
    std::ostringstream run;
    // Makes `target` a register: its declaration goes to `out`, its zero to the reset half, its
    // value to the run half. Because it declares, it must be called before "begin" is written, and
    // once per signal.
    const auto assign = [&](const HdlSignal& target, const std::string& value) {
        declare(target);
        reset << "                " << target.name << " <= (others => '0');\n";
        run << "                " << target.name << " <= " << value << ";\n";
    };
    // VHDL signal assignments take effect after the process has run, so each delay reads its
    // neighbour's old value, whatever the order of these lines.
    for (size_t j = 0; j < s.delays.size(); ++j) {
        assign(s.delays[j], j == 0 ? "x" : s.delays[j - 1].name);
    }
    // Operands are widened before adding, because numeric_std gives a sum the width of its longer
    // operand and would lose the carry: 7 + 1 in 4 bits wraps to -8. A negative `second` marks a
    // branch without a partner.
    for (const HdlBranch& b : s.branches) {
        std::string pre = Resized(s.delays[b.first], b.pre.bits);
        if (b.second >= 0) {
            pre += (b.subtract ? " - " : " + ") + Resized(s.delays[b.second], b.pre.bits);
        }
        assign(b.pre, pre);
    }
    for (const HdlBranch& b : s.branches) {
        assign(b.product, "resize(" + b.pre.name + " * " + b.coefficientConstant.name + ", " +
                              std::to_string(b.product.bits) + ")");
    }
    // An empty name in `b` means that `a` has no partner at this level; it still gets a register,
    // so it reaches the next level together with the sums beside it.
    for (const std::vector<HdlSum>& level : s.levels) {
        for (const HdlSum& sum : level) {
            std::string value = Resized(sum.a, sum.out.bits);
            if (!sum.b.name.empty()) {
                value += " + " + Resized(sum.b, sum.out.bits);
            }
            assign(sum.out, value);
        }
    }
    out << "begin\n";
    WriteClockedProcess(out, reset.str(), run.str());
    return out.str();
}

namespace {

std::string Operand(const RateProduct& p, int bits) {
    std::string text = Resized(p.first, bits);
    if (!p.second.name.empty()) {
        text += (p.subtract ? " - " : " + ") + Resized(p.second, bits);
    }
    return text;
}

// `signal` as the value of `choice(i)` at step m.steps[i], 0 at any other step.
template <typename Choice>
std::string StepMultiplexer(const RateMultiplier& m, const HdlSignal& signal, Choice choice) {
    // Steps 0 and 2 give "A when step = 0 else B when step = 2 else to_signed(0, n)". The closing
    // zero gives the signal a value at every step, so no latch is inferred.
    std::string text = "    " + signal.name + " <=";
    for (size_t i = 0; i < m.steps.size(); ++i) {
        text += "\n        " + choice(i) + " when step = " + std::to_string(m.steps[i]) + " else";
    }
    return text + "\n        to_signed(0, " + std::to_string(signal.bits) + ");\n";
}

}  // namespace

// Control and data move in two stages: while active is high, step selects the operands, and one
// edge later mvalid marks the registered products that total adds up. A decimator accumulates
// total over a run and emits once; an interpolator emits total at each valid step.
std::string VhdlRateEntity(const RateStructure& s, const std::string& title) {
    const bool decimator = s.kind == HdlRateKind::kDecimator;
    const std::string last = std::to_string(s.rate - 1);
    std::ostringstream out;
    WriteCommentBlock(out, RateHdlDescription(s, title));
    out << "\nlibrary ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n\n"
        << "entity " << s.name << " is\n"
        << "    port (\n"
        << "        clk     : in  std_logic;\n"
        << "        rst     : in  std_logic;\n"
        << "        x_valid : in  std_logic;\n"
        << "        x       : in  " << Type(s.inputBits) << ";\n"
        << "        y_valid : out std_logic;\n"
        << "        y       : out " << Type(s.outputBits) << "\n"
        << "    );\n"
        << "end entity " << s.name << ";\n\n"
        << "architecture rtl of " << s.name << " is\n"
        << "    -- For the instantiating design: see the header comment.\n"
        << "    constant LATENCY : natural := " << s.latency << ";\n"
        << "    signal step : natural range 0 to " << last << ";\n"
        << "    signal active : std_logic;\n";
    if (decimator) {
        out << "    signal phase : natural range 0 to " << last << ";\n";
    }
    const auto declare = [&](const HdlSignal& signal) {
        out << "    signal " << signal.name << " : " << Type(signal.bits) << ";\n";
    };
    for (const HdlSignal& d : s.delays) {
        declare(d);
    }
    for (const HdlBranch& b : s.snapshots) {
        declare(b.pre);
    }
    for (const RateMultiplier& m : s.multipliers) {
        declare(m.operand);
        declare(m.coefficient);
        declare(m.product);
    }
    out << "    signal mvalid : std_logic;\n";
    if (decimator) {
        out << "    signal mfirst : std_logic;\n    signal mlast : std_logic;\n";
        declare({"acc", s.outputBits});
        declare({"base", s.outputBits});
    }
    declare({"total", s.outputBits});
    out << "begin\n";
    std::string total = decimator ? "base" : "";
    for (const RateMultiplier& m : s.multipliers) {
        out << StepMultiplexer(m, m.operand, [&](size_t i) {
            return Operand(m.products[i], m.operand.bits);
        }) << StepMultiplexer(m, m.coefficient, [&](size_t i) {
            return BitString(m.products[i].coefficient, m.coefficient.bits);
        });
        total += (total.empty() ? "" : " + ") + Resized(m.product, s.outputBits);
    }
    // Taking zero instead of acc for the first product starts a new sum without a clearing cycle,
    // so runs can follow each other directly. With one multiplier, rate 3 and products p0, p1, p2,
    // total is p0, then p0 + p1, then p0 + p1 + p2.
    if (decimator) {
        out << "    base <= to_signed(0, " << s.outputBits << ") when mfirst = '1' else acc;\n";
    }
    out << "    total <= " << total << ";\n";

    std::ostringstream reset;
    std::ostringstream run;
    const auto clear = [&](const std::string& name, const std::string& zero) {
        reset << "                " << name << " <= " << zero << ";\n";
    };
    clear("step", "0");
    clear("active", "'0'");
    run << "                if x_valid = '1' then\n";
    for (size_t j = 0; j < s.delays.size(); ++j) {
        clear(s.delays[j].name, "(others => '0')");
        run << "                    " << s.delays[j].name
            << " <= " << (j == 0 ? "x" : s.delays[j - 1].name) << ";\n";
    }
    std::string start = "x_valid = '1'";
    if (decimator) {
        clear("phase", "0");
        // Both tests of phase read its value from before the edge. At rate 4, inputs 0, 4 and 8
        // after reset meet phase 0 and load the snapshots while the count moves on.
        run << "                    if phase = " << last << " then\n"
            << "                        phase <= 0;\n"
            << "                    else\n"
            << "                        phase <= phase + 1;\n"
            << "                    end if;\n"
            << "                    if phase = 0 then\n";
        // Snapshots hold the pre-added samples still for the whole run, while the delays go on
        // shifting with new inputs.
        for (const HdlBranch& b : s.snapshots) {
            clear(b.pre.name, "(others => '0')");
            std::string pre = Resized(s.window[b.first], b.pre.bits);
            if (b.second >= 0) {
                pre += (b.subtract ? " - " : " + ") + Resized(s.window[b.second], b.pre.bits);
            }
            run << "                        " << b.pre.name << " <= " << pre << ";\n";
        }
        run << "                    end if;\n";
        start = "x_valid = '1' and phase = 0";
    }
    // A start outranks the count, so one that falls on the last step leads straight into step 0
    // with active still high. A start in mid-run would drop the remaining steps, so starts must
    // lie at least `rate` edges apart; a decimator's do, being `rate` accepted inputs apart.
    run << "                end if;\n"
        << "                if " << start << " then\n"
        << "                    step <= 0;\n"
        << "                    active <= '1';\n"
        << "                elsif active = '1' then\n"
        << "                    if step = " << last << " then\n"
        << "                        active <= '0';\n"
        << "                    else\n"
        << "                        step <= step + 1;\n"
        << "                    end if;\n"
        << "                end if;\n";
    for (const RateMultiplier& m : s.multipliers) {
        clear(m.product.name, "(others => '0')");
        run << "                " << m.product.name << " <= resize(" << m.operand.name << " * "
            << m.coefficient.name << ", " << m.product.bits << ");\n";
    }
    clear("mvalid", "'0'");
    clear("y_valid", "'0'");
    clear("y", "(others => '0')");
    // Delays active by the one edge the product register takes; mfirst and mlast follow step in
    // the same way.
    run << "                mvalid <= active;\n";
    std::string emit = "mvalid = '1'";
    if (decimator) {
        clear("mfirst", "'0'");
        clear("mlast", "'0'");
        clear("acc", "(others => '0')");
        run << "                if step = 0 then\n"
            << "                    mfirst <= '1';\n"
            << "                else\n"
            << "                    mfirst <= '0';\n"
            << "                end if;\n"
            << "                if step = " << last << " then\n"
            << "                    mlast <= '1';\n"
            << "                else\n"
            << "                    mlast <= '0';\n"
            << "                end if;\n"
            << "                if mvalid = '1' then\n"
            << "                    acc <= total;\n"
            << "                end if;\n";
        // Only the last product completes the sum. y takes total, because acc receives that final
        // value only at this same edge.
        emit = "mvalid = '1' and mlast = '1'";
    }
    run << "                if " << emit << " then\n"
        << "                    y_valid <= '1';\n"
        << "                    y <= total;\n"
        << "                else\n"
        << "                    y_valid <= '0';\n"
        << "                end if;\n";
    WriteClockedProcess(out, reset.str(), run.str());
    return out.str();
}

/*
 * Renders a filter structure as a VHDL entity and architecture with the same register stages as
 * the Verilog writer: delays, pre-adders, products, then levels of sums. One pass over the
 * structure writes signal declarations directly to the output and gathers the reset and run
 * assignments in two buffers, which then fill the two arms of a single clocked process. Widths are
 * made explicit with resize, because numeric_std derives a result's length from its operands.
 */
#include "export/vhdl_writer.h"

#include <sstream>

namespace {

std::string Type(int bits) {
    return "signed(" + std::to_string(bits - 1) + " downto 0)";
}

// The numeric_std sum is only as long as its longer operand, so operands are widened before adding
// to keep the carry: two 16-bit signals summed into 17 bits become resize(a, 17) + resize(b, 17).
std::string Resized(const HdlSignal& signal, int bits) {
    return signal.bits == bits ? signal.name
                               : "resize(" + signal.name + ", " + std::to_string(bits) + ")";
}

// A bit string literal: a tap can need more bits than a VHDL integer holds.
std::string BitString(std::int64_t value, int bits) {
    std::string text;
    for (int i = bits - 1; i >= 0; --i) {
        // Emits the two's complement bits from the top down: -3 in 4 bits gives "1101". The shift
        // stops at 63, since shifting a 64-bit value further is undefined; higher positions repeat
        // the sign bit.
        text +=
            ((static_cast<unsigned long long>(value) >> (i > 63 ? 63 : i)) & 1U) != 0 ? '1' : '0';
    }
    return "\"" + text + "\"";
}

}  // namespace

std::string VhdlEntity(const HdlStructure& s, const std::string& title) {
    std::ostringstream out;
    for (const std::string& line : HdlDescription(s, title)) {
        out << (line.empty() ? "--" : "-- " + line) << "\n";
    }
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
    const auto declare = [&](const HdlSignal& signal) {
        // y is already a port of the entity, and a signal of that name would clash with it.
        if (signal.name != "y") {
            out << "    signal " << signal.name << " : " << Type(signal.bits) << ";\n";
        }
    };
    std::ostringstream reset;
    std::ostringstream run;
    // Declares the target as well, so all calls must come before the architecture's "begin" is
    // written. Signals change only once the process suspends, so each assignment reads values from
    // before the edge and the order of the lines is free.
    const auto assign = [&](const HdlSignal& target, const std::string& value) {
        declare(target);
        reset << "                " << target.name << " <= (others => '0');\n";
        run << "                " << target.name << " <= " << value << ";\n";
    };
    for (size_t j = 0; j < s.delays.size(); ++j) {
        assign(s.delays[j], j == 0 ? "x" : s.delays[j - 1].name);
    }
    for (const HdlBranch& b : s.branches) {
        std::string pre = Resized(s.delays[b.first], b.pre.bits);
        // A negative second leaves a lone sample, delayed by the same register as a pair.
        if (b.second >= 0) {
            pre += (b.subtract ? " - " : " + ") + Resized(s.delays[b.second], b.pre.bits);
        }
        assign(b.pre, pre);
    }
    for (const HdlBranch& b : s.branches) {
        // The product is as long as both operands together, so the constant keeps its own width
        // and the result is resized to fit the register. When resize shortens a signed value it
        // keeps the sign bit and the low bits, so product.bits must hold the full value.
        assign(b.product, "resize(" + b.pre.name + " * " + b.coefficientConstant.name + ", " +
                              std::to_string(b.product.bits) + ")");
    }
    for (const std::vector<HdlSum>& level : s.levels) {
        for (const HdlSum& sum : level) {
            std::string value = Resized(sum.a, sum.out.bits);
            // Without a second operand the value is just registered, arriving with the rest of its
            // level.
            if (!sum.b.name.empty()) {
                value += " + " + Resized(sum.b, sum.out.bits);
            }
            assign(sum.out, value);
        }
    }
    out << "begin\n"
        << "    process (clk)\n"
        << "    begin\n"
        << "        if rising_edge(clk) then\n"
        << "            if rst = '1' then\n"
        << reset.str() << "            else\n"
        << run.str() << "            end if;\n"
        << "        end if;\n"
        << "    end process;\n"
        << "end architecture rtl;\n";
    return out.str();
}

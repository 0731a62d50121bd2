// --help and the usage line, written from the option table.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli_options.h"
#include "option_table.h"

namespace {

constexpr std::size_t kWidth = 80;        // columns of a line
constexpr std::size_t kHelpColumn = 24;   // where an option's description starts
constexpr std::size_t kUsageIndent = 20;  // under the first option of the usage line

// `items` after `lead` (which may end in the spaces of a column), one space
// apart, in lines of at most kWidth columns where the items allow; lines after
// the first start with `indent` spaces. Ends with a line feed.
std::string Wrapped(std::string lead, const std::vector<std::string>& items, std::size_t indent) {
    std::string text;
    std::string line = std::move(lead);
    bool atColumn = line.empty() || line.back() == ' ';  // the next item needs no space
    for (const std::string& item : items) {
        if (!atColumn && line.size() + 1 + item.size() > kWidth) {
            text += line + '\n';
            line.assign(indent, ' ');
            atColumn = true;
        }
        if (!atColumn) {
            line += ' ';
        }
        line += item;
        atColumn = false;
    }
    return text + line + '\n';
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            words.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// "--log FILE": the option as the command line writes it, after `before`.
std::string Spelled(const CliOption& option, std::string_view before = "") {
    std::string spelled(before);
    spelled += option.name;
    if (!option.valueName.empty()) {
        spelled += ' ';
        spelled += option.valueName;
    }
    return spelled;
}

// "[--log FILE]", "[--target BAND=VALUE|NAME=VALUE ...]": the option in a synopsis.
std::string Bracketed(const CliOption& option) {
    return Spelled(option, "[") + (option.repeatable ? " ...]" : "]");
}

// The option's name and value in the first columns, its description from
// kHelpColumn on (from the next line when the name is longer).
std::string OptionHelp(const CliOption& option) {
    std::string label = Spelled(option, "  ");
    if (label.size() + 2 > kHelpColumn) {
        return label + '\n' +
               Wrapped(std::string(kHelpColumn, ' '), Words(option.help), kHelpColumn);
    }
    label.resize(kHelpColumn, ' ');
    return Wrapped(label, Words(option.help), kHelpColumn);
}

std::string GroupHelp(OptionGroup group) {
    std::string text;
    for (const CliOption& option : CliOptionTable()) {
        if (option.group == group) {
            text += OptionHelp(option);
        }
    }
    return text;
}

// "TITLE: tapforge-cli --minimum-length [--target ...] [--save-spec FILE] [options]
// SPECFILE": the group's first option, which chooses the command, the targets it
// searches for, and the other options of the group.
std::string GroupSynopsis(std::string_view title, OptionGroup group) {
    std::vector<std::string> items;
    for (const CliOption& option : CliOptionTable()) {
        if (option.group != group) {
            continue;
        }
        if (items.empty()) {
            items.push_back(Spelled(option));
            items.push_back(Bracketed(*FindCliOption("--target")));
        } else {
            items.push_back(Bracketed(option));
        }
    }
    items.emplace_back("[options]");
    items.emplace_back("SPECFILE");
    std::string lead(title);
    lead += ": tapforge-cli";
    return Wrapped(lead, items, 2);
}

std::string Paragraph(std::string_view text, std::string_view lead = "", std::size_t indent = 0) {
    return Wrapped(std::string(lead), Words(text), indent);
}

// "  2    TEXT": one exit status and when the program gives it.
std::string ExitStatusLine(int status, std::string_view when) {
    return Paragraph(when, "  " + std::to_string(status) + "  ", 5);
}

}  // namespace

std::string UsageLine() {
    std::vector<std::string> items;
    for (const CliOption& option : CliOptionTable()) {
        if (option.group == OptionGroup::kDesign) {
            items.push_back(Bracketed(option));
        }
    }
    items.emplace_back("SPECFILE");
    return Wrapped("Usage: tapforge-cli", items, kUsageIndent);
}

std::string HelpText() {
    return UsageLine() + '\n' +
           Paragraph(
               "Designs the FIR filter of a specification file and writes its design log: a .fir "
               "file with an equiripple (Remez exchange) designer (--engine: classic up to 512 "
               "taps, long above) or the least-squares designer (--method), a .wfir file with the "
               "window-method designer. Options come in "
               "any order; -- ends them.") +
           '\n' + GroupHelp(OptionGroup::kDesign) + '\n' +
           GroupSynopsis("Shortest filter", OptionGroup::kShortestFilter) +
           GroupHelp(OptionGroup::kShortestFilter) +
           Paragraph(
               "Example: a lowpass.fir with bands 0-0.2 (value 1) and 0.25-0.5 (value 0), grid "
               "density 16, and --target 1=0.1dB --target 2=60dB: the estimate is 55 taps, the "
               "verified minimum 58 (even length). A Kaiser lowpass.wfir, cut-off 0.25, with "
               "--target transition=0.05 --target stop=60dB: Kaiser's estimate is 74 taps, the "
               "verified minimum 85.") +
           '\n' + GroupSynopsis("Fewest bits", OptionGroup::kFewestBits) +
           GroupHelp(OptionGroup::kFewestBits) + '\n' + GroupHelp(OptionGroup::kProgram) +
           "\nExit status:\n" + ExitStatusLine(0, "designed") +
           ExitStatusLine(1, "the designer refused the specification") +
           ExitStatusLine(2,
                          "a usage error (also an --export that needs --bitwidth without it), an "
                          "unreadable SPECFILE or --reference FILE, a file that cannot be "
                          "written, a number in SPECFILE that is not finite, or an internal "
                          "error") +
           ExitStatusLine(3, "designed, but some tap is not a finite number (wins over 5)") +
           ExitStatusLine(4,
                          "no length up to 65536 (512 with --engine classic; --minimum-length) or "
                          "no bit width up to 32 (--minimum-bitwidth) meets the targets") +
           ExitStatusLine(5, "designed, but the design misses a target") +
           ExitStatusLine(6,
                          "designed, but the equiripple exchange did not converge: the classic "
                          "designer reached its pass limit (its failure section), the alternate "
                          "one its pass limit, the long one ended unconverged, or the "
                          "least-squares solve reached its iteration limit; standard error "
                          "gets \"Design did not converge: DESIGNER, P passes, deviation D\" (the "
                          "long designer adds \", q Q\"). Every file is written; wins over 5, and "
                          "2, 3 and 4 win over it");
}

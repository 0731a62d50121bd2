#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli_options.h"

// The options of tapforge-cli, one row each: ParseCommandLine reads the command
// line with the rows' handlers, and --help and the usage line are written from
// their names and help texts, so that what is parsed and what is documented are
// one list.

// ParseCommandLine's gathering: the options, and what the checks across options
// need to know of how they were given.
struct OptionReading {
    CliOptions options;
    bool bitWidthGiven = false;        // --bitwidth appeared, even as 0
    bool hdlInputBitsGiven = false;    // --hdl-input-bits appeared
    bool phasesGiven = false;          // --phases appeared
    bool responsePointsGiven = false;  // --response-points appeared
    bool alternateGiven = false;       // --alternate appeared
    bool shapeGiven = false;           // --shape appeared
    // The --engine value as given ("long"), when it appeared.
    std::optional<std::string> engineName;
    bool outputFormatGiven = false;  // --output-format appeared
};

// Where --help lists an option. The usage line is that of a design: kDesign.
enum class OptionGroup {
    kDesign,          // a design of SPECFILE and the files it writes
    kShortestFilter,  // --minimum-length and what only it takes
    kFewestBits,      // --minimum-bitwidth
    kProgram,         // --help, --version
};

struct CliOption {
    std::string_view name;  // "--log"
    // The placeholder of its value in the usage and --help ("FILE"): the next
    // argument is the option's value. Empty: the option takes no value.
    std::string_view valueName;
    OptionGroup group;
    bool repeatable;  // each occurrence adds a value (--target); otherwise the last one holds
    // Takes the option's value ("" for an option without one) into `reading`;
    // returns "" or why the value is refused (one line, no line feed).
    std::string (*take)(OptionReading& reading, std::string_view value);
    std::string_view help;  // --help's description: sentences, wrapped when printed
    // An option of two values (`valueName` of two words, "INPUT OUTPUT") takes
    // its second one with this; nullptr for an option of one value or none.
    std::string (*takeSecond)(OptionReading& reading, std::string_view value) = nullptr;
};

// Every option, in the order the usage line and --help list them.
std::span<const CliOption> CliOptionTable();

// The option named exactly `name` ("--log"), or nullptr.
const CliOption* FindCliOption(std::string_view name);

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/signal_files.h"
#include "plot/plot_view.h"
#include "spec/equiripple_designer.h"

// The command line of tapforge-cli: the options option_table.h lists, read into
// CliOptions.

enum class SpecKind { kRemez, kWindow };  // a .fir or a .wfir file

struct CliOptions {
    bool help = false;
    bool version = false;
    std::optional<std::string> logPath;  // none: the log goes to standard output
    int bitWidth = 0;                    // 0 to 32
    // .fir only: the equiripple designer (--engine, --alternate); none: the
    // classic one up to 512 taps, the long one above (AutomaticEquirippleMethod).
    std::optional<EquirippleMethod> engine;
    // The option that chose `engine` ("--engine" or "--alternate"), for messages.
    std::string engineOption;
    // .fir only: --method; none: the method of SPECFILE's "#Method" line.
    std::optional<DesignMethod> method;
    // .fir only: the --shape texts of bands 1 to 10 (NormalisedShapeText; ""
    // flat), each in place of SPECFILE's shape of that band; none: the file's.
    std::array<std::optional<std::string>, 10> shapes{};
    bool floatDesign = false;                  // the float twin beside integer taps (bitWidth > 0)
    bool windowValues = false;                 // .wfir only: return-window mode
    std::optional<std::string> plotPath;       // the display's first picture as SVG
    int plotWidth = 800;                       // picture size in pixels, 100 .. 10000
    int plotHeight = 600;                      // 150 .. 10000
    std::optional<std::string> responsePath;   // the displayed response bins as CSV
    int responsePoints = 1024;                 // its bins: a power of two, 1024 .. 4194304
    PlotView view = PlotView::kResponse;       // what --plot draws
    std::optional<std::string> referencePath;  // --plot: a .fir or .wfir drawn as the reference
    std::optional<std::string> exportPath;     // coefficients in the format of its extension
    int hdlInputBits = 16;                     // a .v or .vhd export's input width, 2 to 32
    int phases = 1;                // --phases: the export's polyphase bank, 2 to 64; 1: none
    int decimate = 0;              // a .v or .vhd export as a decimator by 2 to 64; 0: not one
    int interpolate = 0;           // a .v or .vhd export as an interpolator by 2 to 64; 0: not one
    bool minimumLength = false;    // search the shortest length
    bool minimumBitWidth = false;  // search the fewest bits (not with --bitwidth)
    std::vector<std::string> targets;  // --target texts "BAND=VALUE" or "NAME=VALUE", as given
    std::optional<std::string> saveSpecPath;  // --minimum-length: the resulting .fir or .wfir
    // --apply INPUT OUTPUT: the signal file filtered with the design, and where
    // the filtered signal goes (both or neither).
    std::optional<std::string> applyInput;
    std::optional<std::string> applyOutput;
    SignalOutputFormat outputFormat = SignalOutputFormat::kDefault;  // --output-format
    std::string specPath;
    SpecKind specKind = SpecKind::kRemez;
};

// Either the options or the reason they are not usable (one line, no line feed).
struct ParsedCommandLine {
    CliOptions options;
    std::string error;  // empty when the options are usable
};

// argv[1..argc-1]: options in any order, one SPECFILE ending in ".fir" or ".wfir";
// "--" ends the options. --help wins over everything else, then --version.
ParsedCommandLine ParseCommandLine(int argc, const char* const argv[]);

// The usage error of an --engine or --alternate in `options` with the
// least-squares method, whose `source` is named in parentheses: "--engine
// chooses an equiripple designer: not with least squares (--method
// least-squares)".
std::string EngineWithLeastSquaresRefusal(const CliOptions& options, std::string_view source);

// The usage of a design, "Usage: tapforge-cli [--log FILE] ... SPECFILE", in lines
// of at most 80 columns, ending with a line feed: after every usage error, and
// first in --help.
std::string UsageLine();

// What --help prints: the usage line, then every option with its description
// and the exit statuses.
std::string HelpText();

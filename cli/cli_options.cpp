#include "cli_options.h"

#include <string_view>
#include <utility>

#include "export/coefficient_export.h"

const char* const kUsageLine =
    "Usage: tapforge-cli [--log FILE] [--bitwidth N] [--alternate] [--window-values]\n"
    "                    [--plot FILE.svg] [--plot-size WxH] [--response FILE.csv]\n"
    "                    [--export FILE] SPECFILE\n";

const char* const kHelpDetails =
    "\n"
    "Designs the FIR filter of a specification file and writes its design log:\n"
    "a .fir file with the equiripple (Remez exchange) designer, a .wfir file with the\n"
    "window-method designer.\n"
    "\n"
    "  --log FILE       write the design log to FILE (default: standard output)\n"
    "  --bitwidth N     integer taps of N bits, 0 to 32 (default 0: floating-point taps)\n"
    "  --alternate      .fir only: use the alternate equiripple designer\n"
    "  --window-values  .wfir only: write the window values, one per line, to standard\n"
    "                   output after the log (alone when --log is given)\n"
    "  --plot FILE.svg  draw the plot the display shows first after the design as an\n"
    "                   SVG picture: magnitude in dB and phase over the 1024 bins up\n"
    "                   to half the sampling rate; with --window-values the window\n"
    "  --plot-size WxH  the picture's width and height in pixels (default 800x600;\n"
    "                   W 100 to 10000, H 150 to 10000)\n"
    "  --response FILE.csv  write those 1024 bins as CSV: bin, frequency (bin / 2048),\n"
    "                   real, imaginary, magnitude, magnitude_db, phase (radians)\n"
    "  --view VIEW      what --plot draws of the taps: response (the default, the\n"
    "                   picture above), impulse (the taps as stems over their index),\n"
    "                   step (their running sum as a staircase), zeros (the zeros in\n"
    "                   the z-plane with the unit circle, a multiple zero labelled\n"
    "                   with its multiplicity) or delay (the group delay in samples\n"
    "                   over the 1024 bins). --response is the same whatever the view.\n"
    "                   Not with --window-values\n"
    "  --reference FILE  with --plot: design FILE (.fir or .wfir) the way SPECFILE is\n"
    "                   designed (--bitwidth, --alternate for a .fir) and draw it under\n"
    "                   the design in the same view (orange), in the design's tap\n"
    "                   units, named in a legend (\"Reference: 35 taps, equiripple\n"
    "                   bandpass\"). When FILE cannot be read or designed, the plot is\n"
    "                   not written (exit status 2; the log and other files are)\n"
    "  --float          with --bitwidth N above 0: set the floating-point design (the\n"
    "                   same specification at bit width 0, whose taps the integer\n"
    "                   taps are truncated from) beside the integer taps, in their\n"
    "                   units (x 2^N): --plot draws its magnitude (green) with the\n"
    "                   magnitude's trace, --response appends the columns\n"
    "                   float_magnitude,float_magnitude_db after phase, and each\n"
    "                   target line and the verdict give its figure (\"; float\n"
    "                   design: margin 0.41 dB\"). The integer taps' values and\n"
    "                   exit status stay as without it. A usage error without a\n"
    "                   bit width, with --window-values or --minimum-length\n"
    "  --export FILE    also write the taps to FILE, in the format of its extension\n"
    "                   (in any case): .h (C header), .csv, .coe (Xilinx), .json, or\n"
    "                   the filter in hardware: .v (Verilog-2001 module), .vhd\n"
    "                   (VHDL-93 entity), named after FILE; .coe, .v and .vhd need\n"
    "                   --bitwidth. The module's ports: clk (rising edge), rst\n"
    "                   (synchronous, active high, clears every register), x (signed\n"
    "                   input), y (signed, as wide as the exact sum can need). y holds\n"
    "                   sum h[j] x[k-j] just after rising edge k + LATENCY, with x[k]\n"
    "                   taken at edge k; LATENCY, a constant of the module, and the\n"
    "                   widths are in its header comment. Mirrored taps share a\n"
    "                   multiplier, zero taps have none\n"
    "  --hdl-input-bits N  the width of x in a .v or .vhd export, 2 to 32 (default 16)\n"
    "  --target B=V     check the design against targets: band B's (.fir) or, as\n"
    "                   --target NAME=V, a .wfir's transition, stop and pass targets\n"
    "                   (both forms below); those of SPECFILE's \"#Target\" lines\n"
    "                   apply, each replaced by a --target of the same band or name.\n"
    "                   Standard error gets one line per target and a verdict\n"
    "                   (\"Meets all targets; smallest margin 0.4 dB (band 3)\" or\n"
    "                   \"Band 2 misses 60 dB by 1.3 dB at f = 0.262\"), measured on 32\n"
    "                   points per tap and at the band edges; --plot draws each\n"
    "                   target's limits (blue), the response where it breaks them\n"
    "                   (red) and the verdict. Not with --window-values\n"
    "  --help           print this help\n"
    "  --version        print the version of tapforge-cli\n"
    "\n"
    "Shortest filter: tapforge-cli --minimum-length [--target B=V|NAME=V ...] [--save-spec FILE]\n"
    "[--log FILE] [--bitwidth N] [--export FILE] SPECFILE\n"
    "  --minimum-length  design the shortest filter (3 to 512 taps) whose response,\n"
    "                    checked on 32 points per tap and at the band edges, keeps each\n"
    "                    targeted band within its target; weights follow from the targets\n"
    "  --target B=V      band B's largest deviation: a number (0.01), a ripple (0.1dB)\n"
    "                    or, for a band of value 0, an attenuation (60dB); bands without\n"
    "                    a target are don't-care; replaces the target a \"#Target B V\"\n"
    "                    line of SPECFILE gives band B (those apply without --target)\n"
    "  --target transition=W  --target stop=V  [--target pass=V]\n"
    "                    for a .wfir file: the transition width W, centred on each ideal\n"
    "                    edge, and the stop and pass bands' largest deviations (stop=60dB,\n"
    "                    pass=0.1dB; without pass the pass bands are held to the stop\n"
    "                    deviation); replace the file's \"#Target NAME V\" lines. Every\n"
    "                    length from a lower bound up is designed with the file's window,\n"
    "                    the first that meets is the minimum. Kaiser: the attenuation\n"
    "                    follows from the stricter target; Chebyshev: the transition\n"
    "                    width is the target's\n"
    "  --save-spec FILE  write the resulting .fir (length, weights, targets) or .wfir\n"
    "                    (length, Kaiser attenuation or Chebyshev width, targets) to FILE\n"
    "Example: a lowpass.fir with bands 0-0.2 (value 1) and 0.25-0.5 (value 0), grid\n"
    "density 16, and --target 1=0.1dB --target 2=60dB: the estimate is 55 taps, the\n"
    "verified minimum 58 (even length). A Kaiser lowpass.wfir, cut-off 0.25, with\n"
    "--target transition=0.05 --target stop=60dB: Kaiser's estimate is 74 taps, the\n"
    "verified minimum 85.\n"
    "\n"
    "Fewest bits: tapforge-cli --minimum-bitwidth [--target B=V|NAME=V ...] [--log FILE]\n"
    "[--export FILE] SPECFILE\n"
    "  --minimum-bitwidth  design the filter of SPECFILE with the smallest bit width B\n"
    "                    (1 to 32) whose integer taps (truncated toward zero) meet every\n"
    "                    target, checked as --target checks; the log is that of\n"
    "                    --bitwidth B, and standard error gets \"minimum bit width: B\".\n"
    "                    Truncation can land unluckily, so meeting at B does not always\n"
    "                    mean meeting at B + 1: the answer is the smallest B that meets,\n"
    "                    found by checking each B upward from a lower bound (the first\n"
    "                    bit width at which some tap is not truncated to 0). Targets as\n"
    "                    for --target; needs at least one. Not with --bitwidth,\n"
    "                    --minimum-length, --alternate or --window-values\n"
    "\n"
    "Exit status: 0 designed; 1 the designer refused the specification; 2 usage error,\n"
    "unreadable SPECFILE, unwritable log or a number that is not finite; 3 designed,\n"
    "but some tap is not a finite number; 4 no length up to 512 (--minimum-bitwidth:\n"
    "no bit width up to 32) meets the targets;\n"
    "5 designed, but the design misses a target (3 wins over 5).\n";

namespace {

bool ExportsHdl(const CliOptions& options) {
    const std::optional<CoefficientFormat> format =
        options.exportPath ? CoefficientFormatOf(*options.exportPath) : std::nullopt;
    return format == CoefficientFormat::kVerilog || format == CoefficientFormat::kVhdl;
}

// A bit count from `low` to 32 in plain decimal digits, or nothing.
std::optional<int> ParseBitCount(std::string_view text, int low) {
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < low || value > 32) {
        return std::nullopt;
    }
    return value;
}

// "WxH" with W in 100..10000 and H in 150..10000, plain decimal digits.
bool ParsePlotSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    const auto parse = [](std::string_view digits, int low, int& value) {
        if (digits.empty() || digits.size() > 5) {
            return false;
        }
        value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        return value >= low && value <= 10000;
    };
    return parse(text.substr(0, x), 100, width) && parse(text.substr(x + 1), 150, height);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The views and the reference are pictures of taps: a filter's, drawn by --plot.
template <class Fail>
void CheckPlotViewOptions(const CliOptions& options, const Fail& fail) {
    if (options.referencePath) {
        if (!options.plotPath) {
            fail("--reference draws the reference in the --plot picture: it needs --plot");
        } else if (!EndsWith(*options.referencePath, ".fir") &&
                   !EndsWith(*options.referencePath, ".wfir")) {
            fail("unsupported --reference " + *options.referencePath + " (expected .fir or .wfir)");
        }
    }
    if (options.windowValues && (options.view != PlotView::kResponse || options.referencePath)) {
        fail("--view and --reference draw the filter's taps, not --window-values");
    }
}

// --minimum-bitwidth chooses the bit width, and designs the filter as the
// classic designer does.
template <class Fail>
void CheckMinimumBitWidthOptions(const CliOptions& options, bool bitWidthGiven, const Fail& fail) {
    if (!options.minimumBitWidth) {
        return;
    }
    if (bitWidthGiven) {
        fail("--minimum-bitwidth chooses the bit width: not with --bitwidth");
    } else if (options.minimumLength) {
        fail("--minimum-bitwidth and --minimum-length exclude each other");
    } else if (options.alternate) {
        fail("--minimum-bitwidth designs with the classic designer, not --alternate");
    } else if (options.windowValues) {
        fail("--minimum-bitwidth designs the filter, not --window-values");
    }
}

template <class Fail>
void CheckMinimumLengthOptions(const CliOptions& options, const Fail& fail) {
    if (!options.minimumLength) {
        if (options.saveSpecPath) {
            fail("--save-spec applies with --minimum-length only");
        } else if (!options.targets.empty() && options.windowValues) {
            fail("--target checks the design's taps, not --window-values");
        }
        return;
    }
    if (options.alternate) {
        fail("--minimum-length designs with the classic designer, not --alternate");
    } else if (options.windowValues) {
        fail("--minimum-length designs the filter, not --window-values");
    }
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const argv[]) {
    ParsedCommandLine parsed;
    CliOptions& options = parsed.options;
    std::string error;  // the first problem found
    const auto fail = [&error](std::string message) {
        if (error.empty()) {
            error = std::move(message);
        }
    };
    int specFileCount = 0;
    bool bitWidthGiven = false;
    bool hdlInputBitsGiven = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument.empty() || argument.front() != '-') {
            options.specPath = argument;
            ++specFileCount;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--alternate") {
            options.alternate = true;
        } else if (argument == "--float") {
            options.floatDesign = true;
        } else if (argument == "--window-values") {
            options.windowValues = true;
        } else if (argument == "--minimum-length") {
            options.minimumLength = true;
        } else if (argument == "--minimum-bitwidth") {
            options.minimumBitWidth = true;
        } else if (argument == "--log" || argument == "--bitwidth" || argument == "--plot" ||
                   argument == "--plot-size" || argument == "--response" ||
                   argument == "--export" || argument == "--target" || argument == "--save-spec" ||
                   argument == "--hdl-input-bits" || argument == "--view" ||
                   argument == "--reference") {
            if (i + 1 == argc) {
                fail(std::string(argument) + " needs a value");
                continue;
            }
            const std::string_view value = argv[++i];
            bitWidthGiven = bitWidthGiven || argument == "--bitwidth";
            if (argument == "--log") {
                options.logPath = std::string(value);
            } else if (argument == "--plot") {
                options.plotPath = std::string(value);
            } else if (argument == "--response") {
                options.responsePath = std::string(value);
            } else if (argument == "--view") {
                if (const std::optional<PlotView> view = PlotViewNamed(value)) {
                    options.view = *view;
                } else {
                    fail("--view must be response, impulse, step, zeros or delay, not \"" +
                         std::string(value) + "\"");
                }
            } else if (argument == "--reference") {
                options.referencePath = std::string(value);
            } else if (argument == "--plot-size") {
                if (!ParsePlotSize(value, options.plotWidth, options.plotHeight)) {
                    fail(
                        "--plot-size must be WxH with W from 100 to 10000 and H from 150 to "
                        "10000, not \"" +
                        std::string(value) + "\"");
                }
            } else if (argument == "--export") {
                options.exportPath = std::string(value);
            } else if (argument == "--target") {
                options.targets.emplace_back(value);
            } else if (argument == "--save-spec") {
                options.saveSpecPath = std::string(value);
            } else if (argument == "--hdl-input-bits") {
                hdlInputBitsGiven = true;
                if (const std::optional<int> bits = ParseBitCount(value, 2)) {
                    options.hdlInputBits = *bits;
                } else {
                    fail("--hdl-input-bits must be a whole number from 2 to 32, not \"" +
                         std::string(value) + "\"");
                }
            } else if (const std::optional<int> bitWidth = ParseBitCount(value, 0)) {
                options.bitWidth = *bitWidth;
            } else {
                fail("--bitwidth must be a whole number from 0 to 32, not \"" + std::string(value) +
                     "\"");
            }
        } else {
            fail("unknown option " + std::string(argument));
        }
    }
    if (options.help || options.version) {
        return parsed;
    }
    if (specFileCount != 1) {
        fail(specFileCount == 0 ? "no SPECFILE given" : "more than one SPECFILE given");
    } else if (EndsWith(options.specPath, ".fir")) {
        options.specKind = SpecKind::kRemez;
    } else if (EndsWith(options.specPath, ".wfir")) {
        options.specKind = SpecKind::kWindow;
    } else {
        fail("unsupported SPECFILE " + options.specPath + " (expected .fir or .wfir)");
    }
    if (options.alternate && options.specKind != SpecKind::kRemez) {
        fail("--alternate applies to .fir files only");
    }
    if (options.windowValues && options.specKind != SpecKind::kWindow) {
        fail("--window-values applies to .wfir files only");
    }
    CheckPlotViewOptions(options, fail);
    if (options.windowValues && options.responsePath) {
        fail("--response needs the taps' response, not --window-values");
    }
    CheckMinimumLengthOptions(options, fail);
    if (options.floatDesign &&
        (options.bitWidth == 0 || options.windowValues || options.minimumLength)) {
        fail(
            "--float sets the float design beside integer taps: it needs --bitwidth N above "
            "0 and a plain design (not --window-values or --minimum-length)");
    }
    CheckMinimumBitWidthOptions(options, bitWidthGiven, fail);
    if (options.windowValues && options.exportPath) {
        fail("--export and --window-values exclude each other (the design returns the window)");
    }
    if (hdlInputBitsGiven && !ExportsHdl(options)) {
        fail("--hdl-input-bits sets the input width of an --export to .v or .vhd");
    }
    parsed.error = error;
    return parsed;
}

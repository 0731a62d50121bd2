/*
 * Holds the option table of the command line and the functions that read the options' values. A
 * row ties an option's name to its help text and to its reader; the reader stores the value in an
 * OptionReading and returns an empty text, or returns the reason for refusing it. Readers judge
 * one value by itself. Several also record that their option was given, which the stored value
 * cannot show when it equals the default. The usage line and the help are built from the same
 * rows, in table order.
 */
#include "option_table.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "export/polyphase_bank.h"
#include "plot/plot_view.h"
#include "remez/band_shape.h"
#include "spec/sample_rate.h"

namespace {

// A whole number from `low` to `high` (0 <= low <= high) written in plain
// decimal digits, at most as many as `high` has (leading zeros count: "08" is a
// bit width, "016" is not), or nothing. No sign, space, exponent or other base.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    // The cap on the length also bounds the number that can be read: two digits for a `high` of 32
    // give at most 99, seven for 4194304 at most 9999999, both well within an int.
    const std::size_t mostDigits = std::to_string(high).size();
    // The empty text has to be ruled out before front(), which is undefined on an empty view. The
    // length counts characters, so "0032" is refused for a `high` of 32 although its value would
    // fit.
    if (text.empty() || text.size() > mostDigits || text.front() < '0' || text.front() > '9') {
        return std::nullopt;  // from_chars would take a '-'
    }
    const char* const end = text.data() + text.size();
    int value = 0;
    // from_chars stops without an error at the first character that is no digit, which is why
    // `stop` is compared with `end` below: "1a" gives the value 1 and leaves the 'a' unread.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The range comes last, once the whole text is known to be a number: for 2 to 32, both "1" and
    // "33" get this far and are refused here.
    if (error != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// A bit count from `low` to 32.
std::optional<int> BitCount(std::string_view text, int low) {
    // The limit has two digits, so "08" is read as 8 and "032" is refused. The callers differ in
    // `low` only: 0 for the taps, 2 for the HDL input.
    return WholeNumber(text, low, 32);
}

// `rule`, then the refused value in quotes: "RULE, not \"VALUE\"".
std::string Refusal(std::string_view rule, std::string_view value) {
    // The result holds at least the quotes and the comma, so it cannot be taken for the empty text
    // by which a reader reports success.
    std::string text(rule);
    text.append(", not \"").append(value).append("\"");
    return text;
}

// A switch: `flag` of the options is set.
template <bool CliOptions::*flag>
std::string Set(OptionReading& reading, std::string_view) {
    // The member pointer is a template argument, so each switch gets a plain function of its own
    // whose address fits the table. The value goes unused, and there is nothing to refuse.
    reading.options.*flag = true;
    return "";
}

// A file name: `path` of the options becomes the value.
template <std::optional<std::string> CliOptions::*path>
std::string Named(OptionReading& reading, std::string_view value) {
    // Makes a string of its own from the view, so the option does not depend on the storage of the
    // argument. The name is not examined here; whether the file can be read or written shows only
    // when it is used.
    reading.options.*path = std::string(value);
    return "";
}

std::string TakeBitWidth(OptionReading& reading, std::string_view value) {
    // Set before the value is checked, so a refused value counts as given too. "--bitwidth 0"
    // stores the same number as no option at all, and only this flag tells them apart.
    reading.bitWidthGiven = true;
    // Success is told by the optional, not by the number: 0 is a valid width and chooses
    // floating-point taps.
    const std::optional<int> bits = BitCount(value, 0);
    if (!bits) {
        return Refusal("--bitwidth must be a whole number from 0 to 32", value);
    }
    // Reached only with a valid width, so a refusal leaves the earlier one in place.
    reading.options.bitWidth = *bits;
    return "";
}

std::string TakeHdlInputBits(OptionReading& reading, std::string_view value) {
    // Needed because 16, the default, can also be asked for: the stored width alone would not show
    // that the option was used.
    reading.hdlInputBitsGiven = true;
    // The input is signed, and two bits are the least that hold a sign and a magnitude bit (-2 to
    // 1), so "0" and "1" are refused.
    const std::optional<int> bits = BitCount(value, 2);
    if (!bits) {
        return Refusal("--hdl-input-bits must be a whole number from 2 to 32", value);
    }
    reading.options.hdlInputBits = *bits;
    return "";
}

std::string TakePhases(OptionReading& reading, std::string_view value) {
    // As with the widths, this says that the option was present, whether or not its value is
    // accepted.
    reading.phasesGiven = true;
    // The upper limit comes from the export's header, while the message and the help text spell it
    // out as 64; the three have to change together. The filter's length is not known yet: 64
    // phases pass here even for 35 taps, and RefusePhasesBeyondLength refuses them once the length
    // is.
    const std::optional<int> phases = WholeNumber(value, 2, kMaxPolyphasePhases);
    if (!phases) {
        return Refusal("--phases must be a whole number from 2 to 64", value);
    }
    reading.options.phases = *phases;
    return "";
}

// A rate of --decimate or --interpolate: 2 to 64.
template <int CliOptions::*rate>
std::string TakeRate(OptionReading& reading, std::string_view value) {
    // A factor of 1 is refused along with 0. ExportDesign takes a field of 0 as "no rate change",
    // so a stored factor, being at least 2, cannot be mistaken for an option that was not given.
    const std::optional<int> factor = WholeNumber(value, 2, 64);
    if (!factor) {
        // One template serves both options, and the member pointer it was instantiated with tells
        // which name belongs in the message. A third rate would need a name of its own here.
        return Refusal(rate == &CliOptions::decimate
                           ? "--decimate must be a whole number from 2 to 64"
                           : "--interpolate must be a whole number from 2 to 64",
                       value);
    }
    // The two rates go to separate fields and neither reading looks at the other. That they
    // exclude each other has to be settled after the options have been read.
    reading.options.*rate = *factor;
    return "";
}

// "WxH": W from 100 to 10000, H from 150 to 10000 (a window the plot fits in).
std::string TakePlotSize(OptionReading& reading, std::string_view value) {
    // Splits at the first lower-case 'x'. "800x600x2" leaves "600x2" for the height, which is
    // refused at its own 'x', and "800X600" has no separator.
    const std::size_t x = value.find('x');
    // The test for npos cannot be dropped: substr(0, npos) is the whole text and npos + 1 wraps
    // round to 0, so a bare "800" would be read as 800 by 800.
    const std::optional<int> width =
        x == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(0, x), 100, 10000);
    // Read only after a valid width, so the one test of `height` below covers both numbers. For
    // "800x" the substring starts at the end of the text, which substr allows, and the empty
    // height is refused.
    const std::optional<int> height =
        width ? WholeNumber(value.substr(x + 1), 150, 10000) : std::nullopt;
    if (!height) {
        return Refusal("--plot-size must be WxH with W from 100 to 10000 and H from 150 to 10000",
                       value);
    }
    // Both fields are written together or not at all, so a refused size does not leave a new width
    // beside an old height.
    reading.options.plotWidth = *width;
    reading.options.plotHeight = *height;
    return "";
}

// --response-points: a power of two from 1,024 to 4,194,304 bins.
std::string TakeResponsePoints(OptionReading& reading, std::string_view value) {
    // 1024 is both the default and a valid value, so the number alone would not show that the
    // option was used.
    reading.responsePointsGiven = true;
    const std::optional<int> points = WholeNumber(value, 1024, 4194304);
    // A power of two has a single bit set, and `n & (n - 1)` clears the lowest set bit: 2048 &
    // 2047 is 0, whereas 3000 & 2999 is 2992. Zero would pass this test too, but the lower limit
    // of 1024 has already ruled it out.
    if (!points || (*points & (*points - 1)) != 0) {
        return Refusal("--response-points must be a power of two from 1024 to 4194304", value);
    }
    reading.options.responsePoints = *points;
    return "";
}

// --sample-rate: a finite number of hertz above 0, as a "#SampleRate" line holds it.
std::string TakeSampleRate(OptionReading& reading, std::string_view value) {
    // SampleRateOfText decides which texts are rates. WholeNumber would not do, as a rate may have
    // a fraction, such as 22050.5.
    const std::optional<double> rate = SampleRateOfText(value);
    if (!rate) {
        return Refusal("--sample-rate must be a number of hertz above 0", value);
    }
    // The field is an optional too: left empty, it lets SPECFILE's "#SampleRate" line stand.
    reading.options.sampleRate = rate;
    return "";
}

std::string TakeView(OptionReading& reading, std::string_view value) {
    // PlotViewNamed owns the names, while the message below and the help text list them by hand,
    // so a new view has to be added in both places.
    const std::optional<PlotView> view = PlotViewNamed(value);
    if (!view) {
        return Refusal("--view must be response, impulse, step, zeros or delay", value);
    }
    reading.options.view = *view;
    return "";
}

// The designer --engine names: "classic", "alternate" or "long", as the
// non-convergence line names them.
std::optional<EquirippleMethod> EquirippleMethodNamed(std::string_view name) {
    // The names are compared exactly: "Classic" or an abbreviation such as "alt" matches none of
    // the three.
    if (name == "classic") {
        return EquirippleMethod::kClassic;
    }
    if (name == "alternate") {
        return EquirippleMethod::kAlternate;
    }
    if (name == "long") {
        return EquirippleMethod::kLong;
    }
    // An unknown name gives nothing instead of a default designer, so that TakeEngine can refuse
    // it.
    return std::nullopt;
}

std::string TakeEngine(OptionReading& reading, std::string_view value) {
    const std::optional<EquirippleMethod> method = EquirippleMethodNamed(value);
    if (!method) {
        return Refusal("--engine must be classic, alternate or long", value);
    }
    // The name is kept as written beside the method it stands for. All three fields are set after
    // the check, so a refused name changes none of them.
    reading.engineName = std::string(value);
    reading.options.engine = method;
    // Records which option chose the designer, as --alternate is another way to choose one.
    reading.options.engineOption = "--engine";
    return "";
}

std::string TakeAlternate(OptionReading& reading, std::string_view) {
    // Only notes the switch and leaves the engine alone. Whether it conflicts with --engine
    // depends on both options, which may come in either order, so it cannot be decided while one
    // of them is being read.
    reading.alternateGiven = true;
    return "";
}

std::string TakeMethod(OptionReading& reading, std::string_view value) {
    const std::optional<DesignMethod> method = DesignMethodNamed(value);
    if (!method) {
        return Refusal("--method must be equiripple or least-squares", value);
    }
    // Stored as an optional: without --method it stays empty, and the "#Method" line of SPECFILE
    // or the default decides. A conflict with --engine cannot be seen here, since least squares
    // may also come from SPECFILE.
    reading.options.method = method;
    return "";
}

// "B=TEXT": B a band number 1 to 10 as the files write it; TEXT is read when
// the band is designed, so that an unreadable shape is refused as the dialog
// refuses it.
std::string TakeShape(OptionReading& reading, std::string_view value) {
    // Set ahead of the checks, like the other flags of this kind, so a malformed value still
    // counts as a use of --shape.
    reading.shapeGiven = true;
    // The first '=' ends the band number; a further one would stay part of the text.
    const std::size_t equals = value.find('=');
    // Without the test for npos, a bare "3" would be read as band 3 with its own text "3" as the
    // shape, because substr(0, npos) is the whole value and npos + 1 is 0.
    const std::optional<int> band = equals == std::string_view::npos
                                        ? std::nullopt
                                        : WholeNumber(value.substr(0, equals), 1, 10);
    // WholeNumber reads "03" as 3, so the leading zero has to be refused separately. front() is
    // evaluated only once a band has been read, which means that the value is not empty.
    if (!band || value.front() == '0') {
        return Refusal("--shape must be BAND=TEXT with BAND from 1 to 10", value);
    }
    // Bands count from 1 and the elements from 0: "1=cic 8 1 4" goes to element 0 and band 10 to
    // element 9. The option may be repeated, and a second text for the same band replaces the
    // first.
    reading.options.shapes[static_cast<std::size_t>(*band - 1)] =
        NormalisedShapeText(value.substr(equals + 1));
    return "";
}

std::string TakeOutputFormat(OptionReading& reading, std::string_view value) {
    // "float" is the default as well as a valid name. The option is a usage error without --apply
    // or with a .csv OUTPUT whatever format it names, so its presence has to be recorded apart
    // from the format.
    reading.outputFormatGiven = true;
    // The names are matched exactly and in lower case. An unknown one reaches the refusal with
    // outputFormat unchanged.
    if (value == "pcm16") {
        reading.options.outputFormat = SignalOutputFormat::kPcm16;
    } else if (value == "pcm24") {
        reading.options.outputFormat = SignalOutputFormat::kPcm24;
    } else if (value == "float") {
        reading.options.outputFormat = SignalOutputFormat::kFloat;
    } else {
        return Refusal("--output-format must be pcm16, pcm24 or float", value);
    }
    return "";
}

std::string TakeTarget(OptionReading& reading, std::string_view value) {
    // Keeps the text unread, in the order given. What stands before the '=' is a band number for a
    // .fir and a name for a .wfir, so a target can be interpreted only against the specification;
    // the search commands apply the list once they have read the file.
    reading.options.targets.emplace_back(value);
    return "";
}

using enum OptionGroup;

// A row gives the name, the spelling of the value (empty for a switch), the help group, whether
// the option may be repeated, the reader and the help text; --apply adds a second reader for its
// second file name. The order of rows shows in the help. GroupSynopsis prints the first row of a
// search group without brackets, as the option that chooses the command, so --minimum-length and
// --minimum-bitwidth have to stay ahead of the others in their groups. Limits quoted in the help
// texts are written by hand and have to follow the readers above.
constexpr CliOption kOptions[] = {
    {"--log", "FILE", kDesign, false, &Named<&CliOptions::logPath>,
     "write the design log to FILE, replacing it once the log is complete (default: standard "
     "output)"},
    {"--bitwidth", "N", kDesign, false, &TakeBitWidth,
     "integer taps of N bits, 0 to 32 (default 0: floating-point taps)"},
    {"--engine", "classic|alternate|long", kDesign, false, &TakeEngine,
     ".fir only: the equiripple designer: classic (3 to 512 taps), alternate (3 to 512 taps; its "
     "notices go to standard error) or long (3 to 65536 taps; while it runs, its exchange pass and "
     "the relative spread q of its extremal errors are shown on standard error when that is a "
     "terminal). Default: classic up to 512 taps, long above"},
    {"--alternate", "", kDesign, false, &TakeAlternate,
     ".fir only: --engine alternate; a usage error with another --engine"},
    {"--method", "equiripple|least-squares", kDesign, false, &TakeMethod,
     ".fir only: the design method: equiripple (the largest weighted error made as small as "
     "possible) or least-squares (the integral of the weighted squared error over the bands; 3 to "
     "65536 taps; the grid density is not used). Default: the method of SPECFILE's \"#Method\" "
     "line, else equiripple. --engine and --alternate choose an equiripple designer: a usage "
     "error with least squares, from this option or from SPECFILE"},
    {"--shape", "BAND=TEXT", kDesign, true, &TakeShape,
     ".fir only: the desired response of band BAND (1 to 10) across it, in place of the shape of "
     "SPECFILE's \"#Shape\" line for that band: linear V2 (from the band's value at its lower "
     "edge to V2 at its upper edge), invsinc C P (value x (pi C f / sin(pi C f))^P), cic R M N "
     "(value x the inverse of the droop of a CIC decimator of rate change R, differential delay "
     "M and N stages, f normalised to its output rate); an empty TEXT makes the band flat. "
     "Example: --shape 1=\"cic 8 1 4\". A TEXT that is no shape is refused when the band is in "
     "use (\"Band 1: unknown shape\", exit status 1)"},
    {"--window-values", "", kDesign, false, &Set<&CliOptions::windowValues>,
     ".wfir only: the design returns the window; its values follow the log on standard output, "
     "one per line (alone when --log is given)"},
    {"--plot", "FILE.svg", kDesign, false, &Named<&CliOptions::plotPath>,
     "draw the plot the display shows first after the design as an SVG picture: magnitude in dB "
     "and phase over the 1024 bins of the 2048-point transform up to half the sampling rate (above "
     "512 taps over the bins of a transform of at least 16 points per tap, each pixel column "
     "drawn from the lowest to the highest bin it covers); with --window-values the window values "
     "as a sequence"},
    {"--plot-size", "WxH", kDesign, false, &TakePlotSize,
     "the picture's width and height in pixels (default 800x600; W 100 to 10000, H 150 to 10000)"},
    {"--response", "FILE.csv", kDesign, false, &Named<&CliOptions::responsePath>,
     "write 1024 bins as CSV: bin, frequency (bin / 2048), real, imaginary, magnitude, "
     "magnitude_db, phase (radians); every tap counts, however many (the taps are folded modulo "
     "2048 before the transform). Not with --window-values"},
    {"--response-points", "N", kDesign, false, &TakeResponsePoints,
     "with --response: write N bins instead, at the frequencies bin / (2 N); N a power of two "
     "from 1024 (the default) to 4194304, the taps folded modulo 2 N"},
    {"--sample-rate", "HZ", kDesign, false, &TakeSampleRate,
     "the sampling rate in Hz (48000, 44100, 22050.5), in place of SPECFILE's \"#SampleRate\" "
     "line: the verdict of the targets names frequencies in Hz, kHz or MHz (\"at f = 12.46 "
     "kHz\"), the axis of --plot ends at half the rate, --response appends the column "
     "frequency_hz, and --save-spec keeps the rate. The "
     "frequencies of SPECFILE stay normalised"},
    {"--view", "VIEW", kDesign, false, &TakeView,
     "what --plot draws of the taps: response (the default, the picture above), impulse (the taps "
     "as stems over their index), step (their running sum as a staircase), zeros (the zeros in "
     "the z-plane with the unit circle, a multiple zero labelled with its multiplicity; above 1024 "
     "taps none, their computation growing with the cube of the length) or delay "
     "(the group delay in samples over the 1024 bins). --response is the same whatever the view. "
     "Not with --window-values"},
    {"--reference", "FILE", kDesign, false, &Named<&CliOptions::referencePath>,
     "with --plot: design FILE (.fir or .wfir) the way SPECFILE is designed (--bitwidth, "
     "--engine or --alternate for a .fir, else the designer of its own length) and draw it under "
     "the design in the same view (orange), in the design's tap units, named in a legend "
     "(\"Reference: 35 taps, equiripple bandpass\"). When "
     "FILE cannot be read or designed, the plot is not written (exit status 2; the log and other "
     "files are)"},
    {"--float", "", kDesign, false, &Set<&CliOptions::floatDesign>,
     "with --bitwidth N above 0: set the floating-point design (the same specification at bit "
     "width 0, whose taps the integer taps are truncated from) beside the integer taps, in their "
     "units (x 2^N): --plot draws its magnitude (green) with the magnitude's trace, --response "
     "appends the columns float_magnitude,float_magnitude_db after phase, and each target line "
     "and the verdict give its figure (\"; float design: margin 0.41 dB\"). The integer taps' "
     "values and exit status stay as without it. A usage error without a bit width, with "
     "--window-values or --minimum-length"},
    {"--export", "FILE", kDesign, false, &Named<&CliOptions::exportPath>,
     "also write the taps to FILE, in the format of its extension (in any case): .h (C header), "
     ".csv, .coe (Xilinx), .json, or the filter in hardware: .v (Verilog-2001 module), .vhd "
     "(VHDL-93 entity), named after FILE; .coe, .v and .vhd need --bitwidth (or "
     "--minimum-bitwidth), and without it nothing is designed or written. The module's ports: clk "
     "(rising edge), rst (synchronous, active high, clears every register), x (signed input), y "
     "(signed, as wide as the exact sum can need). y holds sum h[j] x[k-j] just after rising edge "
     "k + LATENCY, with x[k] taken at edge k; LATENCY, a constant of the module, and the widths "
     "are in its header comment. Mirrored taps share a multiplier, zero taps have none"},
    {"--hdl-input-bits", "N", kDesign, false, &TakeHdlInputBits,
     "the width of x in a .v or .vhd export, 2 to 32 (default 16)"},
    {"--phases", "M", kDesign, false, &TakePhases,
     "also split the taps of a .h, .csv or .json export into M phases, 2 to 64 and at most the "
     "filter's length: phase p holds taps p, p + M, p + 2M, ..., each zero-padded at its end "
     "to ceil(N / M) taps. .h: NAME_PHASES and the arrays name_phase0, name_phase1, ...; "
     ".json: \"phases\", a list of lists; .csv: phase,index,tap rows. A .coe keeps the single "
     "vector (an FPGA FIR core splits it itself); not for .v or .vhd, which take the rate "
     "themselves"},
    {"--decimate", "M", kDesign, false, &TakeRate<&CliOptions::decimate>,
     "make the .v or .vhd export a decimator by M (2 to 64): ports clk, rst (also clears the "
     "phase), x_valid, x, y_valid, y; y[n] = sum h[j] x[nM-j] over the inputs taken where x_valid "
     "is high (on any clocks), each output with y_valid high for one clock. The multipliers are "
     "shared over the M phases: ceil(products / M), a product per mirrored pair or tap not 0. "
     "Needs --bitwidth; not with --interpolate"},
    {"--interpolate", "L", kDesign, false, &TakeRate<&CliOptions::interpolate>,
     "make the .v or .vhd export an interpolator by L (2 to 64), ports as --decimate: L outputs "
     "y[m] = sum h[j] u[m-j] per input, u the input with L - 1 zeros after each sample, no gain "
     "added; an input at most every L clocks. Its multipliers: those of the largest phase. "
     "Needs --bitwidth; not with --decimate"},
    {"--target", "BAND=VALUE|NAME=VALUE", kDesign, true, &TakeTarget,
     "check the design against a target: a .fir band's largest deviation (2=60dB) or a .wfir's "
     "transition, stop or pass target (stop=60dB). A value is a number (0.01), a ripple in dB "
     "(0.1dB) or, for a band of value 0, an attenuation (60dB). The targets of SPECFILE's "
     "\"#Target\" lines apply, each replaced by a --target of the same band or name. Standard "
     "error gets one line per target and a verdict (\"Meets all targets; smallest margin 0.4 dB "
     "(band 3)\" or \"Band 2 misses 60 dB by 1.3 dB at f = 0.262\"), measured on 32 points per "
     "tap and at the band edges; --plot draws each target's limits (blue), the response where it "
     "breaks them (red) and the verdict. Not with --window-values"},
    {"--apply", "INPUT OUTPUT", kDesign, false, &Named<&CliOptions::applyInput>,
     "after the design, filter the signal file INPUT with its taps into OUTPUT, each in the format "
     "of its extension (in any case): .wav (PCM of 8 to 32 bits or 32- or 64-bit float, 1 to 8 "
     "channels; written as 32-bit float unless --output-format says otherwise) or .csv (one "
     "comma-separated column per channel, one row per frame, an optional first row of names; "
     "written under the header ch1,ch2,... with the shortest text that reads back to each "
     "sample). Samples are at full scale +-1 (a 16-bit sample s is s / 32768); every channel is "
     "filtered causally, as many frames out as in: y[n] = sum h[j] x[n-j], x[n] = 0 before the "
     "first frame. Integer taps (--bitwidth) with PCM input give the exact integer sum the HDL "
     "export computes, scaled by 2^-N and rounded once. A CSV INPUT to a .wav OUTPUT takes "
     "SPECFILE's sampling rate. \"N samples saturated\" on standard error when samples were "
     "clipped at full scale, and a note when INPUT's rate is not SPECFILE's (the design's "
     "frequencies scale with it). An INPUT that cannot be read, or an OUTPUT that cannot be "
     "written: "
     "its message, exit status 2, no OUTPUT. Not with --window-values, --minimum-length or "
     "--minimum-bitwidth",
     &Named<&CliOptions::applyOutput>},
    {"--output-format", "pcm16|pcm24|float", kDesign, false, &TakeOutputFormat,
     "the samples of a .wav OUTPUT of --apply: 16- or 24-bit PCM (rounded to nearest, ties to "
     "even, clipped at full scale) or 32-bit float (the default). A usage error with a .csv "
     "OUTPUT or without --apply"},
    {"--minimum-length", "", kShortestFilter, false, &Set<&CliOptions::minimumLength>,
     "design the shortest filter (3 to 65536 taps) whose response, checked on 32 points per tap "
     "and at the band edges, keeps each targeted band within its target. A .fir: bands without a "
     "target are don't-care, the weights follow from the targets, and the search starts from "
     "Herrmann, Rabiner and Chan's estimate; candidates up to 512 taps are designed with the "
     "classic designer and longer ones with the long designer, or all with --engine classic "
     "(up to 512 taps) or --engine long; with least squares (--method or SPECFILE) all with the "
     "least-squares designer, up to 65536 taps. A shaped band is held to its target around its "
     "shape. A .wfir: --target transition=W is the transition "
     "width W, centred on each ideal edge, stop=V and pass=V the stop and pass bands' largest "
     "deviations (without pass the pass bands are held to the stop deviation); every length from "
     "a lower bound up is designed with the file's window, the first that meets is the minimum. "
     "Kaiser: the attenuation follows from the stricter target; Chebyshev: the transition width "
     "is the target's. Not with --alternate (--engine alternate) or --window-values"},
    {"--save-spec", "FILE", kShortestFilter, false, &Named<&CliOptions::saveSpecPath>,
     "write the resulting .fir (length, weights, method, shapes, targets) or .wfir (length, Kaiser "
     "attenuation or "
     "Chebyshev width, targets) to FILE"},
    {"--minimum-bitwidth", "", kFewestBits, false, &Set<&CliOptions::minimumBitWidth>,
     "design the filter of SPECFILE with the smallest bit width B (1 to 32) whose integer taps "
     "(truncated toward zero) meet every target, checked as --target checks; the log is that of "
     "--bitwidth B, and standard error gets \"minimum bit width: B\". Truncation can land "
     "unluckily, so meeting at B does not always mean meeting at B + 1: the answer is the "
     "smallest B that meets, found by checking each B upward from a lower bound (the first bit "
     "width at which some tap is not truncated to 0). A .fir is designed with the designer of "
     "--engine classic or long (default: classic up to 512 taps, long above), or with least "
     "squares (--method or SPECFILE). Needs at least one "
     "target. Not with --bitwidth, --minimum-length, --alternate (--engine alternate) or "
     "--window-values"},
    {"--help", "", kProgram, false, &Set<&CliOptions::help>, "print this help"},
    {"--version", "", kProgram, false, &Set<&CliOptions::version>,
     "print the version of tapforge-cli"},
};

}  // namespace

std::span<const CliOption> CliOptionTable() {
    // The span takes its length from the array, so a new row needs no count to be updated. The
    // array has static storage, and the span stays valid for the whole run.
    return kOptions;
}

const CliOption* FindCliOption(std::string_view name) {
    // Iterates by reference, because the address returned has to be that of the row in the table
    // and not of a copy that ends with the loop.
    for (const CliOption& option : kOptions) {
        // Compares the whole name with its dashes: "--log" is found, while "log", "--lo" and
        // "--log=x" are not.
        if (option.name == name) {
            return &option;
        }
    }
    // A caller has to test for this result unless the name is known to be in the table.
    // GroupSynopsis dereferences the row of "--target" without a test, so renaming that row means
    // changing the call there as well.
    return nullptr;
}

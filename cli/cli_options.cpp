/*
 * Turns argv into CliOptions in two phases: a loop passes the arguments of each option to its
 * entry in the option table, then a series of checks judges combinations, which one option alone
 * cannot see. Both report through one callback that keeps the first message, so the order of the
 * checks decides which of several mistakes the user reads. The kind of SPECFILE has to be settled
 * before ResolveEngine, and ResolveEngine has to run before the checks that look at the engine.
 */
#include "cli_options.h"

#include <string_view>
#include <utility>

#include "export/coefficient_export.h"
#include "files/file_extension.h"
#include "option_table.h"

namespace {

bool ExportsHdl(const CliOptions& options) {
    // Without --export the format is an empty optional, which compares unequal to both
    // enumerators, so the answer is false without a separate test.
    const std::optional<CoefficientFormat> format =
        options.exportPath ? CoefficientFormatOf(*options.exportPath) : std::nullopt;
    return format == CoefficientFormat::kVerilog || format == CoefficientFormat::kVhdl;
}

// --decimate and --interpolate: one of them, for an --export to .v or .vhd of
// integer taps.
template <typename Fail>
void CheckRateOptions(const CliOptions& options, Fail& fail) {
    if (options.decimate == 0 && options.interpolate == 0) {
        return;
    }
    // Only the later messages use this name, and they are reached only when exactly one of the two
    // is set; with both set, the first branch names them both.
    const char* option = options.decimate != 0 ? "--decimate" : "--interpolate";
    if (options.decimate != 0 && options.interpolate != 0) {
        fail("--decimate and --interpolate exclude each other");
    } else if (!ExportsHdl(options)) {
        fail(std::string(option) + " makes an --export to .v or .vhd a multirate filter");
    } else if (options.bitWidth == 0 && !options.minimumBitWidth) {
        fail(std::string(option) +
             " needs --bitwidth N above 0 (or --minimum-bitwidth): hardware computes with "
             "integer taps");
    }
}

// The length test has to come first: for a text shorter than the suffix the subtraction would wrap
// around and substr would throw. For "a.fir" and ".fir" it compares from position 5 - 4 = 1. Case
// matters, so "a.FIR" does not match.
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
    // The view is compared with its default, so asking for the response view explicitly passes
    // beside --window-values; any other view, or a reference, does not.
    if (options.windowValues && (options.view != PlotView::kResponse || options.referencePath)) {
        fail("--view and --reference draw the filter's taps, not --window-values");
    }
}

// --alternate is --engine alternate: with another --engine the two contradict
// each other. Both choose an equiripple designer, for a .fir.
template <class Fail>
void ResolveEngine(OptionReading& reading, const Fail& fail) {
    CliOptions& options = reading.options;
    if (reading.alternateGiven) {
        // The message dereferences engineName, so whatever sets the engine from --engine must set
        // engineName too.
        if (options.engine && *options.engine != EquirippleMethod::kAlternate) {
            fail("--alternate means --engine alternate: not with --engine " + *reading.engineName);
        }
        // The engine is set even after a contradiction, which does no more than leave the first
        // error standing. From here on the later checks see --alternate as an ordinary engine, and
        // engineOption lets their messages name the option the user typed.
        options.engine = EquirippleMethod::kAlternate;
        options.engineOption = "--alternate";
        // A missing or unsupported SPECFILE leaves specKind at its default, kRemez, so it brings
        // no complaint here about the kind of file.
        if (options.specKind != SpecKind::kRemez) {
            fail("--alternate applies to .fir files only");
        }
    } else if (reading.engineName && options.specKind != SpecKind::kRemez) {
        fail("--engine applies to .fir files only");
    }
}

// The method and the shapes are a .fir's; the designers --engine chooses are
// the equiripple method's.
template <class Fail>
void CheckMethodAndShapeOptions(const OptionReading& reading, const Fail& fail) {
    const CliOptions& options = reading.options;
    if (options.specKind != SpecKind::kRemez) {
        if (options.method) {
            fail("--method applies to .fir files only");
        } else if (reading.shapeGiven) {
            fail("--shape applies to .fir files only");
        }
    } else if (options.method == DesignMethod::kLeastSquares && options.engine) {
        // Without --method the optional is empty and unequal to kLeastSquares. A least-squares
        // method that comes from the file therefore passes here, and PutCommandLineMethodAndShapes
        // refuses it once the file has been read.
        fail(EngineWithLeastSquaresRefusal(options, "--method least-squares"));
    }
}

// Why the searches refuse the designer the options chose: "" unless it is the
// alternate one, whose pass limit the searches do not take. `search`: the
// search's option ("--minimum-length").
std::string AlternateRefusal(const OptionReading& reading, std::string_view search) {
    // Sees --alternate only because ResolveEngine has already turned it into an engine. With no
    // engine chosen the optional is empty, so the searches accept it.
    if (reading.options.engine != EquirippleMethod::kAlternate) {
        return "";
    }
    return std::string(search) + " designs with the classic or the long designer, not " +
           (reading.alternateGiven ? "--alternate" : "--engine alternate");
}

// --minimum-bitwidth chooses the bit width, and designs the filter with the
// classic or the long designer.
template <class Fail>
void CheckMinimumBitWidthOptions(const OptionReading& reading, const Fail& fail) {
    const CliOptions& options = reading.options;
    if (!options.minimumBitWidth) {
        return;
    }
    // Tests that the option was given, not its value, so an explicit --bitwidth 0 is refused as
    // well.
    if (reading.bitWidthGiven) {
        fail("--minimum-bitwidth chooses the bit width: not with --bitwidth");
    } else if (options.minimumLength) {
        fail("--minimum-bitwidth and --minimum-length exclude each other");
    } else if (const std::string refusal = AlternateRefusal(reading, "--minimum-bitwidth");
               !refusal.empty()) {
        fail(refusal);
    } else if (options.windowValues) {
        fail("--minimum-bitwidth designs the filter, not --window-values");
    }
}

// Handles both states of the search. Without it, --save-spec has nothing to save, and targets
// cannot be checked against window values. With it, the alternate designer and window values are
// refused, so targets need no test of their own there.
template <class Fail>
void CheckMinimumLengthOptions(const OptionReading& reading, const Fail& fail) {
    const CliOptions& options = reading.options;
    if (!options.minimumLength) {
        if (options.saveSpecPath) {
            fail("--save-spec applies with --minimum-length only");
        } else if (!options.targets.empty() && options.windowValues) {
            fail("--target checks the design's taps, not --window-values");
        }
        return;
    }
    if (const std::string refusal = AlternateRefusal(reading, "--minimum-length");
        !refusal.empty()) {
        fail(refusal);
    } else if (options.windowValues) {
        fail("--minimum-length designs the filter, not --window-values");
    }
}

// --apply filters with the taps of a plain design; --output-format sets the
// samples of its WAV OUTPUT.
template <class Fail>
void CheckApplyOptions(const OptionReading& reading, const Fail& fail) {
    const CliOptions& options = reading.options;
    if (!options.applyInput) {
        if (reading.outputFormatGiven) {
            fail("--output-format sets the samples of --apply's OUTPUT: it needs --apply");
        }
        return;
    }
    // From here on applyOutput may be dereferenced, because INPUT and OUTPUT are set together or
    // not at all. The extension is compared in lower case, so "out.CSV" counts as text output,
    // although the SPECFILE endings are matched exactly.
    if (options.windowValues || options.minimumLength || options.minimumBitWidth) {
        fail(
            "--apply filters with the taps of a plain design: not with --window-values, "
            "--minimum-length or --minimum-bitwidth");
    } else if (reading.outputFormatGiven && LowerCaseExtension(*options.applyOutput) == ".csv") {
        fail("--output-format sets the samples of a .wav OUTPUT: a .csv OUTPUT holds them as text");
    }
}

}  // namespace

// Uses engineOption as it stands, and that is empty when no engine was chosen, so callers test
// options.engine first.
std::string EngineWithLeastSquaresRefusal(const CliOptions& options, std::string_view source) {
    return options.engineOption + " chooses an equiripple designer: not with least squares (" +
           std::string(source) + ")";
}

ParsedCommandLine ParseCommandLine(int argc, const char* const argv[]) {
    OptionReading reading;
    CliOptions& options = reading.options;
    std::string error;  // the first problem found
    const auto fail = [&error](std::string message) {
        if (error.empty()) {
            error = std::move(message);
        }
    };
    int specFileCount = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The emptiness test keeps front() from being called on an empty view, and makes an empty
        // argument count as a SPECFILE. Once "--" has been seen, everything is a SPECFILE, even a
        // second "--". The last one is kept, and the count exposes duplicates after the loop.
        if (optionsEnded || argument.empty() || argument.front() != '-') {
            options.specPath = argument;
            ++specFileCount;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (const CliOption* option = FindCliOption(argument); option == nullptr) {
            fail("unknown option " + std::string(argument));
        } else if (!option->valueName.empty() && i + 1 == argc) {
            fail(std::string(argument) + " needs a value");
        } else if (option->takeSecond != nullptr && i + 2 >= argc) {
            fail(std::string(argument) + " needs two values: " + std::string(option->valueName));
        } else {
            // Values are consumed by advancing i, so the loop's own step lands on the next unread
            // argument. An option with two values at i = 3 takes argv[4] and argv[5]; the test
            // above let it through only because 3 + 2 is below argc. A value is taken as it is,
            // even when it begins with a dash.
            const std::string_view value = option->valueName.empty() ? "" : argv[++i];
            if (std::string refused = option->take(reading, value); !refused.empty()) {
                fail(std::move(refused));
            }
            if (option->takeSecond != nullptr) {
                // The second value is consumed even when the first was refused; otherwise it would
                // be read as a SPECFILE or an option of its own.
                if (std::string refused = option->takeSecond(reading, argv[++i]);
                    !refused.empty()) {
                    fail(std::move(refused));
                }
            }
        }
    }
    // Checked ahead of every error: the loop carries on after a failure, so a --help behind an
    // unknown option is still found, and the recorded error is dropped.
    if (options.help || options.version) {
        return {std::move(options), ""};
    }
    // The two endings cannot be confused: the last four characters of "a.wfir" are "wfir", not
    // ".fir".
    if (specFileCount != 1) {
        fail(specFileCount == 0 ? "no SPECFILE given" : "more than one SPECFILE given");
    } else if (EndsWith(options.specPath, ".fir")) {
        options.specKind = SpecKind::kRemez;
    } else if (EndsWith(options.specPath, ".wfir")) {
        options.specKind = SpecKind::kWindow;
    } else {
        fail("unsupported SPECFILE " + options.specPath + " (expected .fir or .wfir)");
    }
    ResolveEngine(reading, fail);
    CheckMethodAndShapeOptions(reading, fail);
    if (options.windowValues && options.specKind != SpecKind::kWindow) {
        fail("--window-values applies to .wfir files only");
    }
    CheckPlotViewOptions(options, fail);
    if (options.windowValues && options.responsePath) {
        fail("--response needs the taps' response, not --window-values");
    }
    CheckMinimumLengthOptions(reading, fail);
    // Unlike CheckRateOptions, this makes no exception for --minimum-bitwidth: while bitWidth is
    // 0, --float is refused beside it too.
    if (options.floatDesign &&
        (options.bitWidth == 0 || options.windowValues || options.minimumLength)) {
        fail(
            "--float sets the float design beside integer taps: it needs --bitwidth N above "
            "0 and a plain design (not --window-values or --minimum-length)");
    }
    CheckMinimumBitWidthOptions(reading, fail);
    if (options.windowValues && options.exportPath) {
        fail("--export and --window-values exclude each other (the design returns the window)");
    }
    // This and the next two checks use the flags that record whether an option was given, because
    // a value equal to the default, such as 1024 bins, would look like no option at all.
    if (reading.responsePointsGiven && !options.responsePath) {
        fail("--response-points sets the bins of --response");
    }
    if (reading.hdlInputBitsGiven && !ExportsHdl(options)) {
        fail("--hdl-input-bits sets the input width of an --export to .v or .vhd");
    }
    if (reading.phasesGiven && (!options.exportPath || ExportsHdl(options))) {
        fail("--phases splits the taps of an --export to .h, .csv, .json or .coe");
    }
    CheckRateOptions(options, fail);
    CheckApplyOptions(reading, fail);
    // The options are returned even with an error, so callers must look at the error first. They
    // are moved out of reading, which must not be used after this.
    return {std::move(options), std::move(error)};
}

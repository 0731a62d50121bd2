#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/rate_structure.h"

// Coefficients of a finished design in the formats other tools read:
//   .h    a C/C++ header: the taps as a static const array with its length, the
//         bit width and the deviations in a comment;
//   .csv  a header row "index,tap", then one "index,tap" line per tap;
//   .coe  a Xilinx coefficient file: radix 10, integer taps only;
//   .json the specification, the bit width, the taps and the deviations;
// With a polyphase bank (ExportedDesign::phases above 1, PolyphaseBank) the .h
// adds NAME_PHASES, NAME_PHASE_LENGTH and one array per phase (name_phase0,
// name_phase1, ...) after the taps' array, the .json a "phases" list of lists
// after "taps", and the .csv holds "phase,index,tap" rows in place of the
// "index,tap" ones; the .coe keeps the one vector (a FIR core splits it into
// its phases itself) and says so in its comment.
//   .v    a Verilog-2001 module, .vhd a VHDL-93 entity computing the filter
//         with the integer taps (hdl_export.h), integer taps only.
// Every tap is written as the design log's coefficient lines hold it
// (TrailerTapText), so an exported file and the log agree tap for tap.
enum class CoefficientFormat { kCHeader, kCsv, kCoe, kJson, kVerilog, kVhdl };

// The format of `path` by its extension (".h", ".csv", ".coe", ".json", ".v",
// ".vhd", in any case: "TAPS.CSV" is a CSV file), or nothing.
std::optional<CoefficientFormat> CoefficientFormatOf(const std::string& path);

// One band's deviation as the design reports it.
struct ReportedDeviation {
    int band = 0;        // 1-based
    double lower = 0.0;  // edges, normalised frequency
    double upper = 0.0;
    double deviation = 0.0;  // linear
};

struct ExportedDesign {
    std::string title;              // one line naming the design, e.g. "equiripple bandpass"
    std::string summary;            // its length, bit width, type and window for a legend,
                                    // e.g. "51 taps, 12 bits, lowpass, Kaiser window"
    std::string specificationJson;  // the design's specification as one JSON object
    int bitWidth = 0;               // 0: floating-point taps; 1..32: integer taps
    std::vector<double> taps;       // as Design returns them (already quantized at bitWidth > 0)
    std::vector<ReportedDeviation> deviations;
    int hdlInputBits = 16;  // the width of the HDL filter's input x, 2 to 32
    int phases = 1;         // 1: the taps alone; 2 to 64: also their polyphase bank
    // 1: the HDL filter is single-rate; 2 to 64: a decimator or interpolator
    // (hdlRateKind) by that rate.
    int hdlRate = 1;
    HdlRateKind hdlRateKind = HdlRateKind::kDecimator;
};

struct RenderedCoefficients {
    std::string text;   // the file's content
    std::string error;  // not empty: nothing to write (the reason)
};

// The file content for `format`. `name` names the C array (a C identifier) or
// the HDL module or entity (HdlIdentifier). Refused: a COE, Verilog or VHDL
// file without a bit width, no taps, a tap that is not finite, phases that do
// not split the taps (PolyphaseRefusal), phases for a Verilog or VHDL file.
RenderedCoefficients RenderCoefficients(CoefficientFormat format, const ExportedDesign& design,
                                        const std::string& name);

// Writes `design` to `path` in the format of its extension, the C array or the
// HDL module named after the file (its name without extension, made an
// identifier: CIdentifier, HdlIdentifier). The file is replaced only once
// complete (ReplacingFile). Returns "" or the reason nothing was written.
std::string ExportCoefficients(const std::string& path, const ExportedDesign& design);

// `text` made a C identifier: characters other than letters, digits and '_'
// become '_', and a leading digit (or an empty text) gets a '_' in front.
std::string CIdentifier(const std::string& text);

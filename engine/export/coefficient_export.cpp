/*
 * Turns an ExportedDesign into the text of one file format and writes it to disk.
 * ExportCoefficients takes the format from the path's extension and an identifier from its stem,
 * RenderCoefficients checks the design and hands it to the renderer of that format, and the
 * finished text goes out through a ReplacingFile. The C, CSV, COE and JSON renderers check nothing
 * themselves: they count on the refusals made before them (taps present and finite, phases that
 * split them, integer taps for a COE). Failures come back as text, an empty string meaning
 * success.
 */
#include "export/coefficient_export.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "export/hdl_export.h"
#include "export/hdl_structure.h"
#include "export/polyphase_bank.h"
#include "files/file_extension.h"
#include "files/replacing_file.h"
#include "files/utf8_path.h"
#include "quantization/tap_quantizer.h"
#include "report/coefficient_trailer.h"

namespace {

// Fifteen significant digits, so 0.00125 becomes "1.25000000000000E-03". The longest finite value
// takes 22 characters, well inside the buffer.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.14E", value);
    return text;
}

// Joins the bands as "band 1 1.25000000000000E-03, band 3 ...". A design without deviations, such
// as a window-method one, gives "not reported".
std::string DeviationSummary(const ExportedDesign& design) {
    std::string summary;
    for (const ReportedDeviation& d : design.deviations) {
        summary += (summary.empty() ? "" : ", ") + std::string("band ") + std::to_string(d.band) +
                   " " + Number(d.deviation);
    }
    return summary.empty() ? "not reported" : summary;
}

std::string BitWidthText(int bitWidth) {
    return bitWidth == 0 ? "0 (floating-point taps)"
                         : std::to_string(bitWidth) + " (integer taps, tap = value x 2^" +
                               std::to_string(bitWidth) + ")";
}

// Whether every integer tap fits in 32 bits, so the header can use int32_t.
bool FitsInt32(const std::vector<double>& taps) {
    // One tap out of range is enough to refuse: CHeader declares its arrays with a single type, so
    // the largest tap decides for all of them.
    for (const double tap : taps) {
        const std::int64_t value = QuantizedTapAsInteger(tap);
        if (value < INT32_MIN || value > INT32_MAX) {
            return false;
        }
    }
    return true;
}

// "static const TYPE NAME[SIZE] = {", the values one a line, then "};".
void WriteCArray(std::ostream& out, const std::string& type, const std::string& name,
                 const std::string& size, const std::vector<double>& values, int bitWidth) {
    // `size` is the text put between the brackets, a macro name in CHeader, so that macro must
    // equal values.size(): a smaller one would not compile, a larger one would add zeros.
    out << "static const " << type << " " << name << "[" << size << "] = {\n";
    for (size_t i = 0; i < values.size(); ++i) {
        out << "    " << TrailerTapText(bitWidth, values[i])
            << (i + 1 < values.size() ? ",\n" : "\n");
    }
    out << "};\n";
}

// `name` must already be a C identifier, because it goes unchanged into the array names and, in
// upper case, into the include guard and the macros.
std::string CHeader(const ExportedDesign& design, const std::string& name) {
    std::ostringstream out;
    const size_t n = design.taps.size();
    std::string upper = name;
    // The cast to unsigned char matters: std::toupper is undefined for a negative char.
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // An empty bank stands for "no phases", and the steps below test bank.empty() instead of
    // design.phases.
    const std::vector<std::vector<double>> bank = design.phases > 1
                                                      ? PolyphaseBank(design.taps, design.phases)
                                                      : std::vector<std::vector<double>>();
    out << "/* " << design.title << "\n"
        << " * length: " << n << " taps\n"
        << " * bit width: " << BitWidthText(design.bitWidth) << "\n"
        << " * deviation: " << DeviationSummary(design) << "\n";
    // For example, 10 taps in 4 phases make phases of 3: phase 1 holds taps 1, 5, 9 and phase 2
    // holds taps 2, 6 and a padding zero. The length is read from the first phase, so the phases
    // must all be equally long.
    if (!bank.empty()) {
        out << " * polyphase bank: " << bank.size() << " phases of " << bank.front().size()
            << " taps; phase p holds taps p, p + " << bank.size()
            << ", ..., zero-padded at its end\n";
    }
    out << " */\n"
        << "#ifndef " << upper << "_H\n#define " << upper << "_H\n\n";
    // The phase arrays use this type too. They hold the same taps and padding zeros, so checking
    // design.taps covers them.
    std::string type = "double";
    if (design.bitWidth != 0) {
        out << "#include <stdint.h>\n\n";
        type = FitsInt32(design.taps) ? "int32_t" : "int64_t";
    }
    // The macros have to precede the arrays, whose sizes are written with them.
    out << "#define " << upper << "_LENGTH " << n << "\n";
    if (design.bitWidth != 0) {
        out << "#define " << upper << "_BITWIDTH " << design.bitWidth << "\n";
    }
    if (!bank.empty()) {
        out << "#define " << upper << "_PHASES " << bank.size() << "\n"
            << "#define " << upper << "_PHASE_LENGTH " << bank.front().size() << "\n";
    }
    out << "\n";
    WriteCArray(out, type, name, upper + "_LENGTH", design.taps, design.bitWidth);
    for (size_t p = 0; p < bank.size(); ++p) {
        out << "\n";
        WriteCArray(out, type, name + "_phase" + std::to_string(p), upper + "_PHASE_LENGTH",
                    bank[p], design.bitWidth);
    }
    out << "\n#endif\n";
    return out.str();
}

// With phases, `index` counts within the phase: row "1,2" of a bank of 4 is tap 1 + 2 x 4 = 9 of
// the filter. Padding zeros get rows as well, so each phase has the same number of rows.
std::string Csv(const ExportedDesign& design) {
    if (design.phases > 1) {
        const std::vector<std::vector<double>> bank = PolyphaseBank(design.taps, design.phases);
        std::string text = "phase,index,tap\n";
        for (size_t p = 0; p < bank.size(); ++p) {
            for (size_t i = 0; i < bank[p].size(); ++i) {
                text += std::to_string(p) + "," + std::to_string(i) + "," +
                        TrailerTapText(design.bitWidth, bank[p][i]) + "\n";
            }
        }
        return text;
    }
    std::string text = "index,tap\n";
    for (size_t i = 0; i < design.taps.size(); ++i) {
        text += std::to_string(i) + "," + TrailerTapText(design.bitWidth, design.taps[i]) + "\n";
    }
    return text;
}

// Needs a non-zero bit width and at least one tap, both checked in RenderCoefficients. The title
// must stay on one line, since the leading ';' comments out no more than that line.
std::string Coe(const ExportedDesign& design) {
    std::string text = "; " + design.title + "\n; " + std::to_string(design.taps.size()) +
                       " taps, " + std::to_string(design.bitWidth) + "-bit integers\n";
    if (design.phases > 1) {
        // A FIR core configured for a rate change takes the single vector and
        // splits it into its phases itself: a COE of phases would be read wrong.
        text += "; polyphase by " + std::to_string(design.phases) +
                ": the single vector; an FPGA FIR core splits it into its phases itself\n";
    }
    text += "radix=10;\ncoefdata=\n";
    // The ';' after the last tap ends the coefdata statement; with no taps it would be missing.
    for (size_t i = 0; i < design.taps.size(); ++i) {
        text += TrailerTapText(design.bitWidth, design.taps[i]) +
                (i + 1 < design.taps.size() ? ",\n" : ";\n");
    }
    return text;
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Six characters and the terminating zero fit in 8. The cast in the condition keeps
            // bytes from 0x80 up out of this branch; as a signed char they would be negative and
            // count as control characters.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// The specification is inserted as it stands, not quoted, so it must be complete JSON by itself;
// an empty one is written as null to keep the key's value valid.
std::string Json(const ExportedDesign& design) {
    std::ostringstream out;
    out << "{\n  \"title\": " << JsonString(design.title) << ",\n"
        << "  \"specification\": "
        << (design.specificationJson.empty() ? "null" : design.specificationJson) << ",\n"
        << "  \"bitWidth\": " << design.bitWidth << ",\n"
        << "  \"length\": " << design.taps.size() << ",\n  \"taps\": [";
    // The separator goes in front of each tap but the first, because JSON allows no comma after
    // the last element.
    for (size_t i = 0; i < design.taps.size(); ++i) {
        out << (i == 0 ? "\n    " : ",\n    ") << TrailerTapText(design.bitWidth, design.taps[i]);
    }
    out << "\n  ],\n";
    if (design.phases > 1) {
        const std::vector<std::vector<double>> bank = PolyphaseBank(design.taps, design.phases);
        out << "  \"phases\": [";
        for (size_t p = 0; p < bank.size(); ++p) {
            out << (p == 0 ? "\n    [" : ",\n    [");
            for (size_t i = 0; i < bank[p].size(); ++i) {
                out << (i == 0 ? "" : ", ") << TrailerTapText(design.bitWidth, bank[p][i]);
            }
            out << "]";
        }
        out << "\n  ],\n";
    }
    out << "  \"deviations\": [";
    for (size_t i = 0; i < design.deviations.size(); ++i) {
        const ReportedDeviation& d = design.deviations[i];
        out << (i == 0 ? "\n    " : ",\n    ") << "{\"band\": " << d.band
            << ", \"lower\": " << Number(d.lower) << ", \"upper\": " << Number(d.upper)
            << ", \"deviation\": " << Number(d.deviation) << "}";
    }
    // Without deviations the list closes on the same line as "[]".
    out << (design.deviations.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return out.str();
}

}  // namespace

// The whole extension is compared, so ".hpp" gives nothing. The names listed in
// ExportCoefficients' error message have to follow this chain.
std::optional<CoefficientFormat> CoefficientFormatOf(const std::string& path) {
    const std::string extension = LowerCaseExtension(path);
    if (extension == ".h") {
        return CoefficientFormat::kCHeader;
    }
    if (extension == ".csv") {
        return CoefficientFormat::kCsv;
    }
    if (extension == ".coe") {
        return CoefficientFormat::kCoe;
    }
    if (extension == ".json") {
        return CoefficientFormat::kJson;
    }
    if (extension == ".v") {
        return CoefficientFormat::kVerilog;
    }
    if (extension == ".vhd") {
        return CoefficientFormat::kVhdl;
    }
    return std::nullopt;
}

std::string CIdentifier(const std::string& text) {
    std::string name;
    for (const char c : text) {
        // Works byte by byte: in the C locale a two-byte UTF-8 letter becomes two underscores.
        // "51-tap" becomes "51_tap" here and "_51_tap" below.
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ? c : '_';
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        name.insert(name.begin(), '_');
    }
    return name;
}

// The refusals run before any text is built, so an error comes with empty text.
RenderedCoefficients RenderCoefficients(CoefficientFormat format, const ExportedDesign& design,
                                        const std::string& name) {
    if (design.taps.empty()) {
        return {"", "the design has no taps to export"};
    }
    // Checked for all formats, before a tap is converted to an integer or printed. The message
    // counts from 1: index 4 is reported as tap 5.
    for (size_t i = 0; i < design.taps.size(); ++i) {
        if (!std::isfinite(design.taps[i])) {
            return {"", "tap " + std::to_string(i + 1) + " of " +
                            std::to_string(design.taps.size()) +
                            " is not a finite number; nothing exported"};
        }
    }
    const bool hdl = format == CoefficientFormat::kVerilog || format == CoefficientFormat::kVhdl;
    // Comes before the polyphase check so that an HDL request with phases gets this reason. The
    // rate of an HDL filter travels in hdlRate, not in phases.
    if (hdl && design.phases != 1) {
        return {"", "a Verilog or VHDL filter is not split into phases: it takes its rate itself"};
    }
    // PolyphaseBank is called in the renderers below with no further check, so phases it cannot
    // handle must be stopped here.
    if (const std::string refused = PolyphaseRefusal(design.phases, design.taps.size());
        !refused.empty()) {
        return {"", refused};
    }
    switch (format) {
        case CoefficientFormat::kCHeader:
            return {CHeader(design, name), ""};
        case CoefficientFormat::kCsv:
            return {Csv(design), ""};
        case CoefficientFormat::kCoe:
            if (design.bitWidth == 0) {
                return {"", "a COE file holds integer taps: design with a bit width of 1 to 32"};
            }
            return {Coe(design), ""};
        case CoefficientFormat::kJson:
            return {Json(design), ""};
        case CoefficientFormat::kVerilog:
        // The bit width is not tested here: RenderHdl refuses 0 itself and its error is passed on.
        case CoefficientFormat::kVhdl: {
            const HdlText hdl = RenderHdl(
                format == CoefficientFormat::kVerilog ? HdlLanguage::kVerilog : HdlLanguage::kVhdl,
                design.title, design.bitWidth, design.taps, name, design.hdlInputBits,
                design.hdlRateKind, design.hdlRate);
            return {hdl.text, hdl.error};
        }
    }
    // Reached only by a value outside the enumerators.
    return {"", "unknown format"};
}

std::string ExportCoefficients(const std::string& path, const ExportedDesign& design) {
    const std::optional<CoefficientFormat> format = CoefficientFormatOf(path);
    if (!format) {
        return "cannot export to " + path +
               ": the name must end in .h, .csv, .coe, .json, .v or .vhd";
    }
    // The path is UTF-8 text, hence the conversions both ways. Only the last extension is dropped:
    // "low.pass.csv" has the stem "low.pass", which CIdentifier turns into "low_pass".
    const std::string stem = Utf8FromPath(PathFromUtf8(path).stem());
    const bool hdl = *format == CoefficientFormat::kVerilog || *format == CoefficientFormat::kVhdl;
    const RenderedCoefficients rendered =
        RenderCoefficients(*format, design, hdl ? HdlIdentifier(stem) : CIdentifier(stem));
    if (!rendered.error.empty()) {
        return rendered.error;
    }
    // Opened only after rendering has succeeded, so a refused design leaves a file already at
    // `path` untouched.
    ReplacingFile file(path);
    if (!file.Open()) {
        return "cannot open " + path + " for writing";
    }
    file.Stream() << rendered.text;
    // The stream's state is not looked at after writing, so Commit's result is what decides
    // between success and failure.
    if (!file.Commit()) {
        return "could not write " + path;
    }
    return "";
}

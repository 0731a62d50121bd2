#include "export_run.h"

#include <optional>

#include "export/coefficient_export.h"
#include "export/design_export.h"
#include "spec/design_values.h"

namespace {

ExitStatus Refused(const std::string& reason, std::ostream& err) {
    err << "Could not export the coefficients: " << reason << '\n';
    return kExitUsageOrFile;
}

ExitStatus Write(const std::string& path, ExportedDesign design, int hdlInputBits,
                 std::ostream& err) {
    design.hdlInputBits = hdlInputBits;
    const std::string error = ExportCoefficients(path, design);
    return error.empty() ? kExitDesigned : Refused(error, err);
}

}  // namespace

ExitStatus ExportRemezDesign(const std::string& path, const RemezSpec& spec, const double* taps,
                             int bitWidth, int hdlInputBits, std::ostream& err) {
    const std::span<const double> designed(taps, static_cast<size_t>(DesignedTapCount(spec)));
    return Write(path, EquirippleExport(spec, designed, bitWidth), hdlInputBits, err);
}

ExitStatus ExportWindowDesign(const std::string& path, const WindowSpec& spec, const double* taps,
                              int bitWidth, int hdlInputBits, std::ostream& err) {
    const std::span<const double> designed(taps, static_cast<size_t>(DesignedTapCount(spec)));
    return Write(path, WindowMethodExport(spec, designed, bitWidth), hdlInputBits, err);
}

ExitStatus RefuseFloatTapsExport(const CliOptions& options, std::ostream& err) {
    if (!options.exportPath || options.bitWidth > 0 || options.minimumBitWidth) {
        return kExitDesigned;
    }
    const std::optional<CoefficientFormat> format = CoefficientFormatOf(*options.exportPath);
    if (!format) {
        return kExitDesigned;  // refused with its reason once designed
    }
    // The export's own verdict on floating-point taps, asked of a one-tap
    // design, so that the reason is the very one a design would get.
    ExportedDesign floatTaps;
    floatTaps.taps = {0.0};
    const std::string reason = RenderCoefficients(*format, floatTaps, "taps").error;
    return reason.empty() ? kExitDesigned : Refused(reason, err);
}

#include "export_run.h"

#include "export/coefficient_export.h"
#include "export/design_export.h"
#include "spec/design_values.h"

namespace {

ExitStatus Write(const std::string& path, ExportedDesign design, int hdlInputBits,
                 std::ostream& err) {
    design.hdlInputBits = hdlInputBits;
    const std::string error = ExportCoefficients(path, design);
    if (!error.empty()) {
        err << "Could not export the coefficients: " << error << '\n';
        return kExitUsageOrFile;
    }
    return kExitDesigned;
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

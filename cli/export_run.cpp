/*
 * Fits the command line's options to the coefficient export: ExportDesign completes a finished
 * design's ExportedDesign and has it written, and the two Refuse functions ask ahead of the design
 * whether the taps or the phases would be turned down. The reasons come from the export code as
 * texts, an empty one meaning no objection, and are turned into exit statuses here. kExitDesigned
 * therefore also stands for "nothing to refuse".
 */
#include "export_run.h"

#include <optional>

#include "export/coefficient_export.h"
#include "export/polyphase_bank.h"

namespace {

ExitStatus Refused(const std::string& reason, std::ostream& err) {
    err << "Could not export the coefficients: " << reason << '\n';
    return kExitUsageOrFile;
}

}  // namespace

ExitStatus ExportDesign(const std::string& path, ExportedDesign coefficients,
                        const CliOptions& options, std::ostream& err) {
    coefficients.hdlInputBits = options.hdlInputBits;
    coefficients.phases = options.phases;
    // A factor of 0 means the option was not given. With both at 0 the rate and its kind keep the
    // values the design came with.
    if (options.decimate != 0) {
        coefficients.hdlRate = options.decimate;
        coefficients.hdlRateKind = HdlRateKind::kDecimator;
    } else if (options.interpolate != 0) {
        coefficients.hdlRate = options.interpolate;
        coefficients.hdlRateKind = HdlRateKind::kInterpolator;
    }
    const std::string error = ExportCoefficients(path, coefficients);
    return error.empty() ? kExitDesigned : Refused(error, err);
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
    // Only the error is read; whatever is rendered for the single tap is dropped, and no file is
    // involved.
    const std::string reason = RenderCoefficients(*format, floatTaps, "taps").error;
    return reason.empty() ? kExitDesigned : Refused(reason, err);
}

ExitStatus RefusePhasesBeyondLength(const CliOptions& options, std::size_t tapCount,
                                    std::ostream& err) {
    const std::string refusal = PolyphaseRefusal(options.phases, tapCount);
    if (refusal.empty()) {
        return kExitDesigned;
    }
    err << "tapforge-cli: --phases " << options.phases << ": " << refusal << '\n' << UsageLine();
    return kExitUsageOrFile;
}

#include "reference_design.h"

#include <memory>
#include <span>
#include <sstream>
#include <string>

#include "export/design_export.h"
#include "remez/equiripple_designer.h"
#include "report/design_log.h"
#include "report/unusable_values.h"
#include "spec/design_values.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "spec_input.h"
#include "stream_notifier.h"
#include "window/window_designer.h"

namespace {

// Validates and designs; the taps as exported, or nothing with the reason on `err`.
template <class Designer, class Spec, class Export>
std::optional<PlottedDesign> Designed(Designer& designer, const Spec& spec, int bitWidth,
                                      const Export& exportOf, std::ostream& err) {
    PassSpecToDesigner(spec, designer);
    if (!designer.Validate(true)) {
        err << designer.GetErrorText() << '\n';
        return std::nullopt;
    }
    std::ostringstream unused;  // the reference's log goes nowhere
    DesignLog log(unused);
    const std::span<const double> taps(designer.Design(log, bitWidth),
                                       static_cast<size_t>(DesignedTapCount(spec)));
    const ExportedDesign design = exportOf(spec, taps, bitWidth);
    const std::string unusable = UnusableValueMessage(design.taps, bitWidth, "Tap");
    if (!unusable.empty()) {
        err << unusable << '\n';
        return std::nullopt;
    }
    return PlottedDesign{design.taps, bitWidth, design.summary};
}

}  // namespace

std::optional<PlottedDesign> DesignReference(const CliOptions& options, std::ostream& err) {
    const std::string& path = *options.referencePath;
    std::ostringstream reason;
    std::optional<PlottedDesign> design;
    if (path.ends_with(".wfir")) {
        if (const std::optional<WindowSpec> spec = ReadSpecFile(path, &ReadWfirFile, reason)) {
            CWindowDesigner designer;
            design = Designed(designer, *spec, options.bitWidth, &WindowMethodExport, reason);
        }
    } else if (const std::optional<RemezSpec> spec = ReadSpecFile(path, &ReadFirFile, reason)) {
        StreamNotifier notifier(err);
        const std::unique_ptr<CFirDesigner> designer =
            MakeEquirippleDesigner(options.alternate, notifier);
        design = Designed(*designer, *spec, options.bitWidth, &EquirippleExport, reason);
    }
    if (!design) {
        err << "--reference " << path << ": " << reason.str();
    }
    return design;
}

/*
 * Designs one fixed Hamming lowpass and returns its spectrum as two vectors, optionally saving the
 * design report on the way.
 */
#include "lowpass_response.h"

#include <fstream>
#include <span>
#include <sstream>
#include <utility>

#include "analysis/display_transform.h"
#include "report/discarding_log.h"
#include "spec/design_values.h"
#include "spec/lowpass_window_spec.h"

namespace {

constexpr int kLength = 51;

}  // namespace

LowpassResponse DesignLowpassResponse(const std::string& logPath) {
    WindowSpec spec = LowpassWindowSpec(WindowType::kHamming, kLength, 0.1);
    spec.hammingAlpha = 0.54;
    spec.kaiserAttenuation = 60.0;
    std::ostringstream report;
    DesignRequest request;
    request.spec = spec;
    request.log = &report;
    const Result<DesignedValues> designed = DesignValues(request);
    if (!logPath.empty()) {
        // Binary mode keeps the report's line ends as written; the temporary stream closes at the
        // end of this statement.
        std::ofstream(logPath, std::ios::binary) << report.str();
    }

    SilentNotifier notifier;
    ShownSeries series = ResponseSeries(
        designed ? std::span<const double>(designed->values) : std::span<const double>(), notifier);
    // Fixes both lengths at kDisplayBins: a longer series is cut, a shorter one filled with zeros.
    series.re.resize(kDisplayBins);
    series.im.resize(kDisplayBins);
    return {std::move(series.re), std::move(series.im)};
}

#include "lowpass_response.h"

#include <fstream>
#include <span>
#include <sstream>
#include <utility>

#include "analysis/display_transform.h"
#include "report/discarding_log.h"
#include "spec/design_values.h"
#include "window/window_types.h"

namespace {

constexpr int kLength = 51;

}  // namespace

LowpassResponse DesignLowpassResponse(const std::string& logPath) {
    WindowSpec spec;
    spec.filterType = static_cast<int>(WindowFilterType::kLowpass) - 1;
    spec.windowType = static_cast<int>(WindowType::kHamming) - 1;
    spec.filterLength = kLength;
    spec.cutOffFrequency = 0.1;
    spec.lowFrequency = 0.0;
    spec.highFrequency = 0.0;
    spec.chebyshevRipple = 0.0;
    spec.chebyshevTransition = 0.0;
    spec.hammingAlpha = 0.54;
    spec.kaiserAttenuation = 60.0;
    std::ostringstream report;
    DesignRequest request;
    request.spec = spec;
    request.log = &report;
    const Result<DesignedValues> designed = DesignValues(request);
    if (!logPath.empty()) {
        std::ofstream(logPath, std::ios::binary) << report.str();
    }

    SilentNotifier notifier;
    ShownSeries series = ResponseSeries(
        designed ? std::span<const double>(designed->values) : std::span<const double>(), notifier);
    series.re.resize(kDisplayBins);
    series.im.resize(kDisplayBins);
    return {std::move(series.re), std::move(series.im)};
}

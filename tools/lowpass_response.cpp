#include "lowpass_response.h"

#include <fstream>
#include <sstream>

#include "analysis/fft.h"
#include "report/design_log.h"
#include "report/discarding_log.h"
#include "window/window_designer.h"
#include "window/window_types.h"

namespace {

constexpr int kLength = 51;
constexpr int kTransformSize = 2048;
constexpr int kTransformOrder = 11;

}  // namespace

LowpassResponse DesignLowpassResponse(const std::string& logPath) {
    CWindowDesigner designer;
    designer.SetParameters(static_cast<int>(WindowFilterType::kLowpass), kLength,
                           static_cast<int>(WindowType::kHamming), 0.1, 0.0, 0.0, 0.0, 0.0, 0.54,
                           60.0);
    designer.Validate(true);
    std::ostringstream report;
    DesignLog log(report);
    const double* taps = designer.Design(log, 0);
    if (!logPath.empty()) {
        std::ofstream(logPath, std::ios::binary) << report.str();
    }

    std::vector<double> re(kTransformSize, 0.0);
    std::vector<double> im(kTransformSize, 0.0);
    for (int i = 0; i <= kLength; ++i) {
        re[static_cast<std::size_t>(i)] = taps[i];
    }
    SilentNotifier notifier;
    CFft fft(notifier);
    fft.Transform(re.data(), im.data(), kTransformSize, kTransformOrder, 0);
    re.resize(kTransformSize / 2);
    im.resize(kTransformSize / 2);
    return {std::move(re), std::move(im)};
}

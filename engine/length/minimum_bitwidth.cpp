#include "length/minimum_bitwidth.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "length/requirement_check.h"
#include "quantization/tap_quantizer.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

constexpr int kFewest = 1;
constexpr int kMost = 32;

template <class Spec>
bool Meets(const Spec& spec, std::span<const double> floatTaps, int bitWidth) {
    const std::vector<double> taps = QuantizedTaps(floatTaps, bitWidth);
    return CheckRequirements(spec, taps, bitWidth).AllMet();
}

template <class Spec>
int LowerBound(const Spec& spec, std::span<const double> floatTaps) {
    const std::vector<double> zeros(floatTaps.size(), 0.0);
    if (CheckRequirements(spec, zeros, 0).AllMet()) {
        return kFewest;
    }
    for (int bitWidth = kFewest; bitWidth <= kMost; ++bitWidth) {
        const TapQuantizer quantizer(bitWidth);
        // A tap that is not a number truncates to one, which is not 0 either.
        if (std::ranges::any_of(floatTaps,
                                [&](double tap) { return quantizer.QuantizeTap(tap) != 0.0; })) {
            return bitWidth;
        }
    }
    return kMost + 1;
}

template <class Spec>
MinimumBitWidthResult Search(const Spec& spec, std::span<const double> floatTaps,
                             const std::stop_token& stop) {
    MinimumBitWidthResult result;
    result.lowerBound = LowerBound(spec, floatTaps);
    for (int bitWidth = result.lowerBound; bitWidth <= kMost; ++bitWidth) {
        if (stop.stop_requested()) {
            result.cancelled = true;
            return result;
        }
        if (Meets(spec, floatTaps, bitWidth)) {
            result.bitWidth = bitWidth;
            return result;
        }
    }
    return result;
}

MinimumBitWidthResult Refused(std::string reason) {
    MinimumBitWidthResult result;
    result.error = std::move(reason);
    return result;
}

// The reason `spec`'s targets cannot be searched for, empty when they can.
template <class Spec>
std::string TargetError(const Spec& spec) {
    const RequirementCheck requirements = RequirementsOf(spec);
    if (!requirements.error.empty()) {
        return requirements.error;
    }
    return requirements.results.empty() ? "no target is set" : "";
}

}  // namespace

std::vector<double> QuantizedTaps(std::span<const double> floatTaps, int bitWidth) {
    const TapQuantizer quantizer(bitWidth);
    std::vector<double> taps;
    taps.reserve(floatTaps.size());
    for (const double tap : floatTaps) {
        taps.push_back(quantizer.QuantizeTap(tap));
    }
    return taps;
}

int MinimumBitWidthLowerBound(const RemezSpec& spec, std::span<const double> floatTaps) {
    return LowerBound(spec, floatTaps);
}

int MinimumBitWidthLowerBound(const WindowSpec& spec, std::span<const double> floatTaps) {
    return LowerBound(spec, floatTaps);
}

MinimumBitWidthResult FindMinimumBitWidth(const RemezSpec& spec, std::stop_token stop) {
    if (std::string error = TargetError(spec); !error.empty()) {
        return Refused(std::move(error));
    }
    CRemezDesigner designer;
    PassSpecToDesigner(spec, designer);
    if (designer.Validate(1) == 0) {
        return Refused(designer.GetErrorText());
    }
    std::ostringstream logText;
    DesignLog log(logText);
    const double* taps = designer.Design(log, 0);
    return Search(spec, std::span<const double>(taps, static_cast<size_t>(spec.filterLength)),
                  stop);
}

MinimumBitWidthResult FindMinimumBitWidth(const WindowSpec& spec, std::stop_token stop) {
    if (std::string error = TargetError(spec); !error.empty()) {
        return Refused(std::move(error));
    }
    CWindowDesigner designer;
    PassSpecToDesigner(spec, designer);
    if (!designer.Validate(true)) {
        return Refused(designer.GetErrorText());
    }
    std::ostringstream logText;
    DesignLog log(logText);
    const double* taps = designer.Design(log, 0);
    return Search(spec, std::span<const double>(taps, static_cast<size_t>(WindowTapCount(spec))),
                  stop);
}

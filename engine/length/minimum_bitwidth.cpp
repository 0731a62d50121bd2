/*
 * Finds the smallest bit width whose truncated taps still meet the targets of a specification. The
 * targets are checked first, then the filter is designed once as float taps, and that one design
 * is quantized again and measured at each width from a computed lower bound upward, up to the
 * first that meets. Refusals and stops come back in the result's own fields. The templates let
 * both specification types share this path, overloads choosing the matching checks.
 */
#include "length/minimum_bitwidth.h"

#include <algorithm>
#include <utility>

#include "length/requirement_check.h"
#include "quantization/tap_quantizer.h"
#include "spec/design_values.h"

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
    // Zeros stay zeros whatever they are scaled by, so one check at bit width 0 answers for all
    // widths that leave no tap standing.
    const std::vector<double> zeros(floatTaps.size(), 0.0);
    if (CheckRequirements(spec, zeros, 0).AllMet()) {
        return kFewest;
    }
    // With a largest tap of 0.3, one bit gives 0.6, cut to 0, and two bits give 1.2, cut to 1, so
    // the bound is 2.
    for (int bitWidth = kFewest; bitWidth <= kMost; ++bitWidth) {
        const TapQuantizer quantizer(bitWidth);
        // A tap that is not a number truncates to one, which is not 0 either.
        if (std::ranges::any_of(floatTaps,
                                [&](double tap) { return quantizer.QuantizeTap(tap) != 0.0; })) {
            return bitWidth;
        }
    }
    // One past the last width, so the loop in Search does not run and no width is reported as
    // meeting.
    return kMost + 1;
}

template <class Spec>
MinimumBitWidthResult Search(const Spec& spec, std::span<const double> floatTaps,
                             const DesignControl& control) {
    MinimumBitWidthResult result;
    result.lowerBound = LowerBound(spec, floatTaps);
    // A lower bound of 5 leaves 28 widths to report against; a bound of 33 would give 0 and is
    // raised to 1.
    const int total = std::max(kMost - result.lowerBound + 1, 1);
    for (int bitWidth = result.lowerBound; bitWidth <= kMost; ++bitWidth) {
        if (control.StopRequested()) {
            result.cancelled = true;
            return result;
        }
        const bool meets = Meets(spec, floatTaps, bitWidth);
        // Reported before the answer is returned, so the width that meets is counted too.
        control.Report(DesignStage::kBitWidthSearch, bitWidth - result.lowerBound + 1, total);
        if (meets) {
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
    // Without this refusal a specification with no targets would pass at 1 bit, as nothing could
    // fail.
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

// The search for the design of `spec` at bit width 0 (with the designer of
// `method` for a .fir), which a stop may cut short.
template <class Spec>
MinimumBitWidthResult FindFor(const Spec& spec, const DesignControl& control,
                              EquirippleMethod method) {
    if (std::string error = TargetError(spec); !error.empty()) {
        return Refused(std::move(error));
    }
    DesignRequest request;
    request.spec = spec;
    request.method = method;
    // Only the stop token is passed on: the design can be cut short, but its progress does not
    // reach the caller's reports.
    request.control = DesignControl(control.StopToken());
    const Result<DesignedValues> designed = DesignValues(request);
    if (!designed) {
        // A design that fails after a stop was requested counts as cancelled, not as a refused
        // specification.
        if (control.StopRequested()) {
            MinimumBitWidthResult stopped;
            stopped.cancelled = true;
            return stopped;
        }
        return Refused(designed.Message());
    }
    return Search(spec, designed->values, control);
}

MinimumBitWidthResult FindMinimumBitWidth(const RemezSpec& spec, const DesignControl& control,
                                          std::optional<EquirippleMethod> method) {
    return FindFor(spec, control, method.value_or(AutomaticEquirippleMethod(spec.filterLength)));
}

MinimumBitWidthResult FindMinimumBitWidth(const WindowSpec& spec, const DesignControl& control) {
    return FindFor(spec, control, EquirippleMethod::kClassic);  // a .wfir has no such designer
}

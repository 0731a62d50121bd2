/*
 * Translates a window specification into what the designer works with: type codes that start at 1
 * and the final number of taps.
 */
#include "spec/window_spec_to_designer.h"

#include "window/window_types.h"

void PassSpecToDesigner(const WindowSpec& spec, CWindowDesigner& designer) {
    // The seven decimals are passed by position, so two swapped arguments would still compile.
    designer.SetParameters(spec.filterType + 1, spec.filterLength, spec.windowType + 1,
                           spec.cutOffFrequency, spec.lowFrequency, spec.highFrequency,
                           spec.chebyshevRipple, spec.chebyshevTransition, spec.hammingAlpha,
                           spec.kaiserAttenuation);
}

int WindowTapCount(const WindowSpec& spec) {
    const auto filterType = static_cast<WindowFilterType>(spec.filterType + 1);
    const bool usesCutOff =
        filterType == WindowFilterType::kLowpass || filterType == WindowFilterType::kHighpass;
    // A lowpass of length 36 gives 37, a bandpass of length 36 stays 36.
    return spec.filterLength % 2 == 0 && usesCutOff ? spec.filterLength + 1 : spec.filterLength;
}

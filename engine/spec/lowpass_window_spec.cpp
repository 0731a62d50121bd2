/*
 * Builds a WindowSpec field by field, turning the enums' one-based codes into the zero-based list
 * indices it stores; unassigned fields keep their defaults.
 */
#include "spec/lowpass_window_spec.h"

WindowSpec LowpassWindowSpec(WindowType window, int length, double cutOff) {
    WindowSpec spec;
    spec.filterType = static_cast<int>(WindowFilterType::kLowpass) - 1;
    spec.windowType = static_cast<int>(window) - 1;
    spec.filterLength = length;
    spec.cutOffFrequency = cutOff;
    spec.lowFrequency = 0.0;
    spec.highFrequency = 0.0;
    spec.chebyshevRipple = 0.0;
    spec.chebyshevTransition = 0.0;
    return spec;
}

/*
 * Hands a window specification to the designer in one call, adding 1 to the filter type and window
 * type, so 0 becomes 1.
 */
#include "dialogs/window_request.h"

void PassSpecToDesigner(const WindowSpec& spec, CWindowDesigner& designer) {
    designer.SetParameters(spec.filterType + 1, spec.filterLength, spec.windowType + 1,
                           spec.cutOffFrequency, spec.lowFrequency, spec.highFrequency,
                           spec.chebyshevRipple, spec.chebyshevTransition, spec.hammingAlpha,
                           spec.kaiserAttenuation);
}

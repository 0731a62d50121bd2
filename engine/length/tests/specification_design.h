#pragma once

#include <sstream>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/remez_spec.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

using AnySpec = std::variant<RemezSpec, WindowSpec>;

// The taps Design(log, bitWidth) returns for `spec` (the classic designer for an
// equiripple specification), as many as the design has; the log is discarded.
inline std::vector<double> DesignTaps(const AnySpec& spec, int bitWidth) {
    std::ostringstream text;
    DesignLog log(text);
    if (const RemezSpec* remez = std::get_if<RemezSpec>(&spec)) {
        CRemezDesigner designer;
        PassSpecToDesigner(*remez, designer);
        EXPECT_TRUE(designer.Validate(1)) << designer.GetErrorText();
        const double* taps = designer.Design(log, bitWidth);
        return {taps, taps + remez->filterLength};
    }
    const WindowSpec& window = std::get<WindowSpec>(spec);
    CWindowDesigner designer;
    PassSpecToDesigner(window, designer);
    EXPECT_TRUE(designer.Validate(true)) << designer.GetErrorText();
    const double* taps = designer.Design(log, bitWidth);
    return {taps, taps + WindowTapCount(window)};
}

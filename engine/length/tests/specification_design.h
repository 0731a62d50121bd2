#pragma once

#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "spec/design_values.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

using AnySpec = std::variant<RemezSpec, WindowSpec>;

// The taps the design of `spec` has at `bitWidth` (the classic designer for an
// equiripple specification); the log is discarded.
inline std::vector<double> DesignTaps(const AnySpec& spec, int bitWidth) {
    DesignRequest request;
    request.spec = spec;
    request.bitWidth = bitWidth;
    Result<DesignedValues> designed = DesignValues(request);
    EXPECT_TRUE(designed) << (designed ? "" : designed.Message());
    return designed ? std::move(designed->values) : std::vector<double>{};
}

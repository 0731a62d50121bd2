/*
 * Rescales a design's taps and fills in its zeros and group delay on first request, so later calls
 * return the stored result.
 */
#include "plot/viewed_design.h"

#include <cmath>

#include "analysis/group_delay.h"

std::vector<double> ViewedDesign::TapsInUnitsOf(int bitWidth) const {
    std::vector<double> taps = design_.taps;
    for (double& tap : taps) {
        // 10-bit taps asked for in 12-bit units grow by 2^2: 3 becomes 12.
        tap = std::ldexp(tap, bitWidth - design_.bitWidth);
    }
    return taps;
}

const std::vector<ZeroGroup>& ViewedDesign::Zeros() {
    if (!zeros_) {
        zeros_ = GroupedZeros(design_.taps);
    }
    return *zeros_;
}

const std::vector<double>& ViewedDesign::Delay() {
    if (!delay_) {
        delay_ = GroupDelay(design_.taps, kViewBins);
    }
    return *delay_;
}

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/display_transform.h"
#include "analysis/zero_groups.h"

// A design as the plot's views take it: its taps and what names it.
struct PlottedDesign {
    std::vector<double>
        taps;             // as designed: whole numbers in units of 2^-bitWidth when bitWidth > 0
    int bitWidth = 0;     // 0: floating-point taps; 1..32: integer taps
    std::string summary;  // "35 taps, equiripple bandpass", for a legend
};

// The number of frequencies the views over frequency show: the display's 1024
// bins below half the sampling rate.
inline constexpr int kViewBins = kDisplayBins;

// A design with what its views show, each computed the first time a view asks
// for it and kept: the zeros take a companion matrix's eigenvalues, which for
// hundreds of taps costs more than a paint should, and a design is often never
// seen in that view.
class ViewedDesign {
public:
    // `zeros`: GroupedZeros of the design's taps when they were computed
    // already (on a worker thread, beside the design), so that no paint
    // computes them again.
    explicit ViewedDesign(PlottedDesign design,
                          std::optional<std::vector<ZeroGroup>> zeros = std::nullopt)
        : design_(std::move(design)), zeros_(std::move(zeros)) {}

    const PlottedDesign& Design() const { return design_; }
    // The taps in the units of taps of `bitWidth` bits: scaled by 2^(bitWidth -
    // this design's bit width), so that a held design lies beside the current one.
    std::vector<double> TapsInUnitsOf(int bitWidth) const;

    // GroupedZeros of the taps (none above kZerosMaxLength taps).
    const std::vector<ZeroGroup>& Zeros();
    // GroupDelay of the taps over kViewBins bins.
    const std::vector<double>& Delay();

private:
    PlottedDesign design_;
    std::optional<std::vector<ZeroGroup>> zeros_;
    std::optional<std::vector<double>> delay_;
};

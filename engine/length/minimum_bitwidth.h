#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/design_control.h"
#include "spec/equiripple_designer.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// The fewest bits for a design: the smallest bit width b (1 to 32) whose integer
// taps, tap x 2^b truncated toward zero (TapQuantizer), meet every target of the
// specification as CheckRequirements measures them (32 points per tap and the
// band edges, integer taps scaled back by 2^-b).
//
// Truncation can land unluckily: meeting at b does not mean meeting at b + 1,
// since the truncation errors of b + 1 bits are not smaller tap by tap, only
// bounded by a smaller 2^-(b+1). So there is no bisection: every b from a lower
// bound up is checked, and the first that meets is the answer.
//
// The lower bound (MinimumBitWidthLowerBound): below the smallest b at which some
// tap truncates to a nonzero integer (2^b |h[n]| >= 1 for the largest |h[n]|),
// every tap is 0 and the response is 0 at every frequency, the same filter for
// each such b. When that zero filter misses a target, none of those bit widths
// can meet. (The truncation bound |A_b(f) - A(f)| <= sum |h[n] - h_b[n]| < N 2^-b
// gives no lower bound: it says how far quantization can move the response, not
// that it must move it away from the targets.)

struct MinimumBitWidthResult {
    std::string error;            // not empty: no search (the targets cannot be checked, none
                                  // is set, or the designer refuses the specification)
    int lowerBound = 1;           // the first bit width checked; 33 when none can meet
    std::optional<int> bitWidth;  // the fewest bits; none when no b up to 32 meets
    bool cancelled = false;       // a stop ended the search before an answer
};

// The search above for the design of `spec` at bit width 0 (for a .fir the
// equiripple designer of `method`, none: AutomaticEquirippleMethod of its
// length; the window designer for a .wfir), designed once; spec.bitWidth is
// not used. A stop requested on `control` ends the search during the design or
// between bit widths; after each bit width it reports those checked
// (kBitWidthSearch) of those from the lower bound to 32.
MinimumBitWidthResult FindMinimumBitWidth(const RemezSpec& spec, const DesignControl& control = {},
                                          std::optional<EquirippleMethod> method = std::nullopt);
MinimumBitWidthResult FindMinimumBitWidth(const WindowSpec& spec,
                                          const DesignControl& control = {});

// The taps Design(log, bitWidth) returns, from those Design(log, 0) returns:
// each truncated as TapQuantizer(bitWidth) truncates (unchanged at 0).
std::vector<double> QuantizedTaps(std::span<const double> floatTaps, int bitWidth);

// The lower bound described above for float taps `floatTaps` of `spec`'s design
// (as many as the design has): 1 when the zero filter meets the targets, else
// the smallest b in 1..32 at which some tap is not 0, 33 when there is none.
int MinimumBitWidthLowerBound(const RemezSpec& spec, std::span<const double> floatTaps);
int MinimumBitWidthLowerBound(const WindowSpec& spec, std::span<const double> floatTaps);

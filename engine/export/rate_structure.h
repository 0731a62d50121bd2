#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/hdl_structure.h"

// A decimator or interpolator both HDL writers put into words. The products
// are shared over the rate R: R steps of a step counter, and at each step every
// multiplier takes one operand and one coefficient through a multiplexer.
//   decimator by R  at the input x[nR] (a phase counter of the inputs is 0) the
//                   pre-adds of the window x[nR - j] are taken into snapshot
//                   registers, the operands; the R steps then multiply them,
//                   an accumulator sums the steps, and the last step's sum is
//                   y[n] with y_valid high for one clock;
//   interpolator    at every input x[k] the delay line shifts; step p multiplies
//   by R            the window x[k - i] by phase p's taps h[p + iR] (mirrored
//                   taps of a phase pre-added as the operand), and the step's
//                   sum is output kR + p.
// Zero taps get no product; every register is sized from the range its value
// can take, as in HdlStructure.
enum class HdlRateKind { kDecimator, kInterpolator };

// One multiplier's work at one step: the operand is first (+ or -) second.
struct RateProduct {
    HdlSignal first;
    HdlSignal second;  // name empty: none
    bool subtract = false;
    std::int64_t coefficient = 0;
};

struct RateMultiplier {
    std::vector<int> steps;             // the steps at which it works, ascending
    std::vector<RateProduct> products;  // one per entry of steps
    HdlSignal operand;                  // a<k>, the operand multiplexer's output
    HdlSignal coefficient;              // c<k>, at the product's width
    HdlSignal product;                  // m<k>, registered
};

struct RateStructure {
    std::string name;
    std::vector<std::int64_t> taps;
    std::string symmetry;  // of the taps ("symmetric", ...)
    HdlRateKind kind = HdlRateKind::kDecimator;
    int rate = 2;         // M or L, 2 to 64
    int counterBits = 1;  // of the step counter and the decimator's phase counter
    int inputBits = 0;
    int outputBits = 0;
    int latency = 0;
    int nonzeroTaps = 0;
    std::vector<HdlSignal> delays;  // d0 <= x, dj <= d(j-1) at every input
    // The decimator's snapshot registers, one per pre-add of the window (the
    // window's x[nR] is x itself, x[nR - j] is d(j-1)). Empty for the
    // interpolator, whose operands read the delay line.
    std::vector<HdlBranch> snapshots;
    std::vector<HdlSignal> window;  // the decimator's window signals: x, d0, d1, ...
    std::vector<RateMultiplier> multipliers;
};

struct PlannedRateHdl {
    RateStructure structure;
    std::string error;  // not empty: no hardware to describe (the reason)
};

// `request`'s taps as a decimator or interpolator by `rate` (2 to 64).
PlannedRateHdl PlanRateHdl(const HdlRequest& request, HdlRateKind kind, int rate);

// The header comment's lines, the same for both languages: what the module
// computes, its ports and their contract, widths, latency, structure, taps.
std::vector<std::string> RateHdlDescription(const RateStructure& structure,
                                            const std::string& title);

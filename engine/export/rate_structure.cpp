/*
 * Plans how a rate-changing filter shares its multipliers over the steps of a counter, and words
 * the finished plan as header comment lines. PlanRateHdl checks the rate, has PlanHdl plan the
 * single-rate filter, then fills one RateStructure through PlanDecimator or PlanInterpolator. Both
 * set up the delay line first and then hand their products to Assign, which adds multipliers as
 * they are needed. RateHdlDescription reads only that structure, so it expects a plan whose error
 * is empty.
 */
#include "export/rate_structure.h"

#include <algorithm>

namespace {

std::string Indexed(const char* prefix, size_t index) {
    return prefix + std::to_string(index);
}

// The multiplier `index`, created on first use, works at `step` on `product`
// whose exact value needs `productBits`.
void Assign(std::vector<RateMultiplier>& multipliers, size_t index, int step,
            const RateProduct& product, int productBits) {
    // New multipliers start with no work and width 0; the lines below raise the width. Going
    // through k keeps each name's number equal to its place in the list.
    while (multipliers.size() <= index) {
        const size_t k = multipliers.size();
        multipliers.push_back(
            {{}, {}, {Indexed("a", k), 0}, {Indexed("c", k), 0}, {Indexed("m", k), 0}});
    }
    RateMultiplier& m = multipliers[index];
    // Entry i of steps belongs to entry i of products, so the two must grow together. Both
    // planners hand over a multiplier's steps in ascending order, which keeps the list sorted
    // without a sort here.
    m.steps.push_back(step);
    m.products.push_back(product);
    // One set of signals serves all the steps of a multiplier, so the widest product decides for
    // all three. Products of 18 and then 20 bits leave operand, coefficient and product at 20; a
    // later one of 17 changes nothing.
    const int bits = std::max(m.product.bits, productBits);
    m.operand.bits = bits;
    m.coefficient.bits = bits;
    m.product.bits = bits;
}

// Each register only stores a sample, so it is as wide as the input. A length of 0 adds none, as
// for a decimator that reads nothing but x itself.
void DelayLine(RateStructure& s, int length) {
    for (int j = 0; j < length; ++j) {
        s.delays.push_back({Indexed("d", static_cast<size_t>(j)), s.inputBits});
    }
}

// The branches of the whole filter (pre-added at the snapshot) spread over the
// steps, ceil(branches / M) of them at each step.
void PlanDecimator(RateStructure& s, const HdlStructure& single) {
    int lastIndex = 0;
    for (const HdlBranch& b : single.branches) {
        // An unpaired tap has second = -1, which can never win against the starting 0.
        lastIndex = std::max({lastIndex, b.first, b.second});
    }
    // One register fewer than the window has entries, because the snapshot is taken at the edge
    // where x[nR] is still on the input x. With lastIndex 7 the registers are d0 to d6 and the
    // window has 8 entries, so a branch's first and second index the window directly.
    DelayLine(s, lastIndex);
    s.window.push_back({"x", s.inputBits});
    s.window.insert(s.window.end(), s.delays.begin(), s.delays.end());
    s.outputBits = single.outputBits;
    // Rounds up, so that b / perStep stays below the rate. With 10 branches and rate 4, perStep is
    // (10 + 3) / 4 = 3: branch 7 goes to multiplier 7 % 3 = 1 at step 7 / 3 = 2, and the last step
    // has only branch 9, on multiplier 0.
    const size_t perStep = (single.branches.size() + s.rate - 1) / s.rate;
    for (size_t b = 0; b < single.branches.size(); ++b) {
        HdlBranch snapshot = single.branches[b];
        // Renamed before Assign copies it, so that the snapshot register and the operand reading
        // it carry the same name. The pre-add or pre-subtract is already done in that register,
        // which is why the product below has no second signal and subtract is false.
        snapshot.pre.name = Indexed("p", b);
        s.snapshots.push_back(snapshot);
        Assign(s.multipliers, b % perStep, static_cast<int>(b / perStep),
               {snapshot.pre, {}, false, snapshot.coefficient}, snapshot.product.bits);
    }
}

// Each phase h[p], h[p + L], ... planned as a filter of its own on the delay
// line x[k - i]; its branches are step p's products.
void PlanInterpolator(RateStructure& s, const HdlRequest& request) {
    std::vector<std::vector<HdlBranch>> phases(s.rate);
    int lastIndex = 0;
    for (int p = 0; p < s.rate; ++p) {
        HdlRequest phase{request.name, {}, request.inputBits};
        // With rate 3, phase 1 collects h[1], h[4], h[7] and so on; their places 0, 1, 2 in the
        // phase are the delay line indices its branches refer to.
        for (size_t j = p; j < request.taps.size(); j += s.rate) {
            phase.taps.push_back(request.taps[j]);
        }
        const PlannedHdl planned = PlanHdl(phase);
        if (!planned.error.empty()) {
            continue;  // a phase of zeros: its outputs are 0, no products
        }
        // The phases take turns on one output, so the widest of them sets its width.
        s.outputBits = std::max(s.outputBits, planned.structure.outputBits);
        phases[p] = planned.structure.branches;
        for (const HdlBranch& b : phases[p]) {
            lastIndex = std::max({lastIndex, b.first, b.second});
        }
    }
    // Here the products read the registers after the shift, when d0 already holds x[k], so the
    // highest index needs a register too: lastIndex 2 gives d0 to d2.
    DelayLine(s, lastIndex + 1);
    for (int p = 0; p < s.rate; ++p) {
        // Branch k of each phase goes to multiplier k, so the phase with the most branches sets
        // the number of multipliers. Phases with 3, 2 and 3 branches need three, the third having
        // no work at step 1.
        for (size_t k = 0; k < phases[p].size(); ++k) {
            const HdlBranch& b = phases[p][k];
            const HdlSignal second = b.second >= 0 ? s.delays[b.second] : HdlSignal{};
            Assign(s.multipliers, k, p, {s.delays[b.first], second, b.subtract, b.coefficient},
                   b.product.bits);
        }
    }
}

}  // namespace

PlannedRateHdl PlanRateHdl(const HdlRequest& request, HdlRateKind kind, int rate) {
    PlannedRateHdl planned;
    RateStructure& s = planned.structure;
    // Checked before anything else, since the planners divide by the rate and step through the
    // taps with it.
    if (rate < 2 || rate > 64) {
        planned.error = "the HDL rate must be 2 to 64";
        return planned;
    }
    // The single-rate plan refuses what it refuses here too, and gives the
    // symmetry and the decimator's pre-adds.
    const PlannedHdl single = PlanHdl(request);
    if (!single.error.empty()) {
        planned.error = single.error;
        return planned;
    }
    s.name = request.name;
    s.taps = request.taps;
    s.symmetry = single.structure.symmetry;
    s.kind = kind;
    s.rate = rate;
    s.inputBits = request.inputBits;
    // Counts taps rather than multiplications: a mirrored pair that shares one pre-add counts as
    // two.
    s.nonzeroTaps = static_cast<int>(
        std::count_if(s.taps.begin(), s.taps.end(), [](std::int64_t t) { return t != 0; }));
    // Finds the smallest width that can count 0 to rate - 1, starting from the field's default of
    // 1: rate 4 gives 2 bits, rate 5 gives 3 and rate 64 gives 6.
    while ((1 << s.counterBits) < rate) {
        ++s.counterBits;
    }
    if (kind == HdlRateKind::kDecimator) {
        PlanDecimator(s, single.structure);
        s.latency = rate + 1;  // the snapshot's edge, R product steps, the sum
    } else {
        PlanInterpolator(s, request);
        s.latency = 2;  // step 0's product, its sum
    }
    return planned;
}

std::vector<std::string> RateHdlDescription(const RateStructure& s, const std::string& title) {
    const bool decimator = s.kind == HdlRateKind::kDecimator;
    const std::string r = std::to_string(s.rate);
    const std::string n = std::to_string(s.taps.size());
    std::vector<std::string> lines = {
        s.name + ": " + title + ", " + n + " integer taps h[0.." +
            std::to_string(s.taps.size() - 1) + "], " + s.symmetry + ", " +
            (decimator ? "decimator" : "interpolator") + " by " + r,
        "",
    };
    const auto add = [&lines](std::initializer_list<std::string> more) {
        lines.insert(lines.end(), more);
    };
    if (decimator) {
        add({"y[n] = sum over j of h[j] * x[" + r + "n-j], x[i] = 0 for i < 0: exact, no rounding,",
             "  no overflow; x[0], x[1], ... are the values of x at the rising edges where",
             "  x_valid is high, from the first after rst is low; x_valid may be high on",
             "  every clock or on any of them"});
    } else {
        add({"y[m] = sum over j of h[j] * u[m-j], u[m] = x[m/" + r + "] where " + r +
                 " divides m, else 0:",
             "  exact, no rounding, no overflow, no gain added; x[0], x[1], ... are the values",
             "  of x at the rising edges where x_valid is high, from the first after rst is",
             "  low; contract: an input comes at least " + r + " clocks after the previous one",
             "  (one sooner is outside it and its outputs are undefined); " + r +
                 " outputs per input"});
    }
    add({"ports:", "  clk      rising edge",
         "  rst      synchronous, active high, clears every register and the phase",
         "  x_valid  high at the edges that take x",
         "  x        signed, " + std::to_string(s.inputBits) + " bits",
         "  y_valid  high for one clock with each output, in order",
         "  y        signed, " + std::to_string(s.outputBits) +
             " bits, the smallest width holding every value an output can take"});
    if (decimator) {
        add({"LATENCY = " + std::to_string(s.latency) + ": y[n] is on y just after the edge " +
                 std::to_string(s.latency) + " edges after the one",
             "  that takes x[" + r + "n]"});
    } else {
        // With rate 4, y[4k] appears 2 edges after the one taking x[k], and y[4k+3] appears 5
        // edges after it.
        add({"LATENCY = " + std::to_string(s.latency) + ": y[" + r +
                 "k] is on y just after the edge " + std::to_string(s.latency) +
                 " edges after the one",
             "  that takes x[k], y[" + r + "k+p] p edges later"});
    }
    const std::string multipliers = std::to_string(s.multipliers.size());
    add({"structure, polyphase, the multipliers shared over the " + r + " steps of a counter:"});
    if (decimator) {
        add({"  delay line   d0 <= x, dj <= d(j-1) at each input",
             "  snapshot     at x[" + r + "n] the " + std::to_string(s.snapshots.size()) +
                 " pre-adds of the window x[" + r + "n-j] (" +
                 (s.symmetry == "symmetric"       ? "mirrored taps added"
                  : s.symmetry == "antisymmetric" ? "mirrored taps subtracted"
                                                  : "one per tap") +
                 ", zero taps left out)",
             "  multiply     " + multipliers + " multipliers for " + std::to_string(s.nonzeroTaps) +
                 " taps not 0: each takes one pre-add per step",
             "  accumulate   the steps' products summed; the last step's sum is y"});
    } else {
        add({"  delay line   d0 <= x, di <= d(i-1) at each input: di = x[k-i]",
             "  multiply     " + multipliers + " multipliers for " + std::to_string(s.nonzeroTaps) +
                 " taps not 0: at step p each takes one",
             "               tap h[p+" + r + "i] of phase p (zero taps left out) and its di",
             "  sum          the step's products summed into y"});
    }
    lines.push_back("taps:");
    const std::vector<std::string> taps = HdlTapLines(s.taps);
    lines.insert(lines.end(), taps.begin(), taps.end());
    return lines;
}

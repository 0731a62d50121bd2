#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "length/target_bands.h"

// Designs and measures the filter of `length` taps.
using LengthTrialFunction = std::function<LengthTrial(int length)>;

struct LengthRange {
    int shortest = 3;   // smallest length the designer accepts
    int longest = 512;  // largest length searched
    std::vector<int> parities;  // allowed parities: 1 odd, 0 even (see AllowedParities)
};

struct LengthSearchOutcome {
    // The verified minimum: it meets every target, and the lengths one and two
    // taps shorter (those of an allowed parity within the range) were designed
    // and do not. Empty when no length of the range meets the targets.
    std::optional<int> shortest;
    // The design that came closest when nothing met (smallest worst ratio), else
    // the verified minimum.
    int best = 0;
    std::map<int, LengthTrial> trials;  // every design made, by length

    const LengthTrial& Best() const { return trials.at(best); }
    int DesignCount() const { return static_cast<int>(trials.size()); }
    int NonConvergedCount() const;
};

// The shortest length meeting the targets, from `estimate` on. For each allowed
// parity: bracket from the estimate (halving down while designs meet, doubling
// up while they fail, up to range.longest), then bisect. Lengths are not
// strictly monotone in the deviation, so the winner is then checked against the
// lengths one and two taps shorter, and the search walks down while either meets.
// Each length is designed at most once.
LengthSearchOutcome SearchShortestLength(int estimate, const LengthRange& range,
                                         const LengthTrialFunction& trial);

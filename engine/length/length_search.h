#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/design_control.h"
#include "length/target_bands.h"

// Designs and measures the filter of `length` taps; nothing when a stop cut the
// design short.
using LengthTrialFunction = std::function<std::optional<LengthTrial>(int length)>;

struct LengthRange {
    int shortest = 3;           // smallest length the designer accepts
    int longest = 512;          // largest length searched
    std::vector<int> parities;  // allowed parities: 1 odd, 0 even (see AllowedParities)
    // The spacing of the lengths of a parity, an even number: 2 takes every
    // length of the parity; 4 (a half-band's 3, 7, 11, ...) every other one,
    // counted from the smallest length of the parity in the range.
    int stride = 2;

    // Whether a search may design `length`: inside the range, of an allowed
    // parity, on its parity's stride.
    bool Allows(int length) const;
};

struct LengthSearchOutcome {
    // The verified minimum: it meets every target, and the shorter lengths the
    // search vouches for were designed and do not (see each search). Empty when
    // no length of the range meets the targets, or when the search was cancelled.
    std::optional<int> shortest;
    // The design that came closest when nothing met (smallest worst ratio), else
    // the verified minimum; 0, with no trials, when cancelled before any design.
    int best = 0;
    std::map<int, LengthTrial> trials;  // every design made, by length
    // The search stopped on request before its answer: `shortest` is empty and
    // `trials` holds the designs made until then.
    bool cancelled = false;

    const LengthTrial& Best() const { return trials.at(best); }
    int DesignCount() const { return static_cast<int>(trials.size()); }
    int NonConvergedCount() const;
};

// Both searches design each length at most once, and look at `control` before
// each design: once a stop is requested they design nothing more and return a
// cancelled outcome (a design the stop cut short is not among its trials).
// After each design they report the designs made (kLengthSearch) of at most
// the lengths the range allows.

// The shortest length meeting the targets, from `estimate` on, for designs whose
// deviation falls with the length but for small ripples (the equiripple designer).
// For each allowed parity: bracket from the estimate (halving down while designs
// meet, doubling up while they fail, up to range.longest), then bisect, on the
// lengths the range allows. Lengths are not strictly monotone in the deviation,
// so the winner is then checked against the allowed lengths up to range.stride
// taps shorter (one and two taps shorter for stride 2), and the search walks
// down while one meets: those are what `shortest` vouches for.
LengthSearchOutcome SearchShortestLength(int estimate, const LengthRange& range,
                                         const LengthTrialFunction& trial,
                                         const DesignControl& control = {});

// The first length meeting the targets when the deviation may rise and fall with
// the length by any amount (window designs): every allowed length of the range
// from `lowerBound` upward is designed until one meets, so `shortest` vouches for
// every allowed length from the lower bound (clamped into the range) up to it.
LengthSearchOutcome SearchEveryLengthUpward(int lowerBound, const LengthRange& range,
                                            const LengthTrialFunction& trial,
                                            const DesignControl& control = {});

// How the closest design of a search that met nothing misses the targets, for
// messages: "the closest, 509 taps, misses them by 15.62 dB in <band> (deviation
// 6.0413E-04 against 1.0000E-04)", naming the band it misses most as bandName
// gives it. `bands` are the targeted bands the trials measured, in their order;
// the outcome must hold at least one trial.
std::string ClosestMissText(const LengthSearchOutcome& search, std::span<const TargetBand> bands,
                            const std::function<std::string(const TargetBand&)>& bandName);

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "length/length_search.h"
#include "length/window_target_bands.h"
#include "spec/window_spec.h"

// The shortest window-method filter (CWindowDesigner) whose realised response
// meets the targets of a window specification (WindowRequirementsOf): within the
// pass and stop deviations outside transitions of the target width centred on
// the ideal edges (WindowTargetBands), on 32 points per tap and at the band edges.
//
// A window design's deviation is not monotone in the length: the ripple's peaks
// move in and out of the checked bands as the length grows (a Kaiser lowpass,
// cut-off 0.25, 60 dB, transition 0.05, misses by 0.3 % at 77 taps, 4 % at 79,
// 0.3 % at 81, 4 % at 83 and meets at 85). So every length from a lower bound up
// is designed (SearchEveryLengthUpward), and the first that meets is the answer:
// no shorter length meets the targets.

struct WindowLengthResult {
    std::string error;  // not empty: the request cannot be searched (the reason)
    // What to design: the request with the length found (the closest design's
    // when none meets) and with what the targets set for its window, as a .wfir
    // file stores it: the Kaiser attenuation 20 lg(1 / d) of the smaller of the
    // stop and pass deviations d, the Chebyshev transition width of the target.
    WindowSpec spec;
    std::optional<int> estimate;  // Kaiser window only: Kaiser's formula, rounded up, 3..511
    int lowerBound = 3;           // WindowLengthLowerBound: no shorter length can meet
    std::vector<TargetBand> targetBands;  // the checked bands, low to high
    LengthSearchOutcome search;
    // Only when no length meets: the other windows (window type indices, as
    // WindowSpec::windowType) whose design at one of the two longest lengths of
    // the search meets the targets, in list order.
    std::vector<int> windowsThatMeet;
};

// Searches lengths 3..512 (lowpass and highpass: odd lengths only, since the
// designer raises an even one by one) of `request`'s filter and window type with
// its window parameters, those the targets set replaced (see
// WindowLengthResult::spec); `request.filterLength` is not used. Refused (the
// result's `error`) when the targets are missing or malformed, when the
// transition width is not between 0 and 0.5 or leaves a band empty, or when the
// designer refuses the specification. A stop requested on `control` cancels the
// search between designs (the outcome says `cancelled`); it hears the search's
// progress (SearchEveryLengthUpward).
WindowLengthResult FindWindowMinimumLength(const WindowSpec& request,
                                           const DesignControl& control = {});

// A length below which no design of `spec`'s filter and window type can meet
// the requirements: 3 when none is known, 513 when no length up to 512 can. From the slope of the
// amplitude response A(f) = sum of h[n] cos(2 pi f (n - M)):
//   |A'(f)| <= 2 pi sum |h[n]| |n - M|.
// Each tap is the ideal tap times the window: |ideal tap| |n - M| is at most
// 1 / pi for a lowpass or highpass (sin(2 pi fc k) / (pi k)) and 2 / pi for a
// bandpass or bandstop, the centre tap adds nothing, and |window| <= W (1 for
// every window but the generalized Hamming, |alpha| + |1 - alpha|; no bound is
// known for the Chebyshev window, whose values are normalised to the centre
// value, not bounded by it). With K taps off the centre (K <= N) the slope is at
// most 2 c W K, c = 1 or 2. Across a transition of width t the response must
// move from within the pass deviation dp of 1 to within the stop deviation ds of
// 0, both edges being checked: 1 - dp - ds <= t 2 c W K, so
//   N >= K >= (1 - dp - ds) / (2 c W t).
// It is far below the answer (10 taps where a Kaiser design needs 85), but safe.
int WindowLengthLowerBound(const WindowSpec& spec, const WindowRequirements& requirements);

// The message for a search in which no length met (not cancelled): the window,
// the longest length searched, the closest design's length, how far it misses
// and in which band (or that the transition is too narrow for any length to be
// searched), and the windows that meet the targets, or that none does, e.g.
//   "No length up to 511 taps meets the targets with the Hamming window: the
//   closest, 511 taps, misses them by 6.87 dB in the stop band 0.275 to 0.5
//   (deviation 2.2138E-03 against 1.0000E-03). Windows that meet them at 509 or
//   511 taps: Kaiser, Chebyshev."
std::string NoWindowLengthMessage(const WindowLengthResult& result);

/*
 * Finds the shortest window-method filter that meets a specification's targets by designing and
 * measuring filters, not by trusting a formula. The request is turned into requirements, window
 * parameters, target bands and a lower bound, each step using what the earlier ones stored in the
 * result, so their order matters. The search then tries lengths upward from that bound. If none
 * meets, the other windows are tried at the two longest lengths, and the result can be put into
 * words.
 */
#include "length/window_minimum_length.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "length/length_estimate.h"
#include "spec/design_values.h"
#include "spec/spec_file_lines.h"
#include "window/window_types.h"

namespace {

constexpr int kShortest = 3;
constexpr int kLongest = 512;

constexpr int kWindowCount = static_cast<int>(std::size(kWindowTypeNames));

// The stored type counts from 0, as the name table does, while the enumerators lie one higher:
// casts need the + 1, table lookups must go without it.
WindowType WindowOf(const WindowSpec& spec) {
    return static_cast<WindowType>(spec.windowType + 1);
}

bool UsesCutOff(const WindowSpec& spec) {
    const auto type = static_cast<WindowFilterType>(spec.filterType + 1);
    return type == WindowFilterType::kLowpass || type == WindowFilterType::kHighpass;
}

// `spec` with the window parameter the requirements set: the Kaiser attenuation
// meets the smaller deviation, the Chebyshev transition width is the target's;
// each as a .wfir file keeps it, so that a saved specification designs exactly
// the verified filter.
WindowSpec WithTargetParameters(WindowSpec spec, const WindowRequirements& requirements) {
    if (WindowOf(spec) == WindowType::kKaiser) {
        const double deviation = std::min(requirements.stopDeviation, requirements.passDeviation);
        spec.kaiserAttenuation = AsStoredInSpecFile(-20.0 * std::log10(deviation));
    } else if (WindowOf(spec) == WindowType::kChebyshev) {
        spec.chebyshevTransition = AsStoredInSpecFile(requirements.transitionWidth);
    }
    return spec;
}

LengthRange WindowLengthRange(const WindowSpec& spec, const std::vector<TargetBand>& bands) {
    // The designer raises an even lowpass or highpass by one: odd lengths only.
    return {kShortest, kLongest,
            UsesCutOff(spec) ? std::vector<int>{1} : AllowedParities(true, bands)};
}

// The two longest lengths of the range, longest first.
std::vector<int> LongestTwo(const LengthRange& range) {
    // Counts down past lengths the range rejects: 511 and 509 when only odd ones are allowed, 512
    // and 511 when both parities are.
    std::vector<int> lengths;
    for (int length = range.longest; length >= range.shortest && lengths.size() < 2; --length) {
        if (range.Allows(length)) {
            lengths.push_back(length);
        }
    }
    return lengths;
}

// The trial of `length`; nothing when a stop cut the design short.
std::optional<LengthTrial> DesignAndMeasure(WindowSpec spec, const std::vector<TargetBand>& bands,
                                            int length, const std::stop_token& stop) {
    spec.filterLength = length;
    DesignRequest request;
    request.spec = spec;
    request.control = DesignControl(stop);
    const Result<DesignedValues> designed = DesignValues(request);
    if (!designed) {
        // After a stop, a failed design says nothing about the length; otherwise the length itself
        // is recorded as refused and the caller can go on.
        return stop.stop_requested() ? std::nullopt : std::optional(LengthTrial::Refused(length));
    }
    // The window method has no iteration: every design is final.
    return MeasureTrial(designed->values, true, true, bands);
}

// The other windows whose design meets the requirements at one of `lengths`.
std::vector<int> WindowsThatMeet(const WindowSpec& spec, const WindowRequirements& requirements,
                                 const std::vector<TargetBand>& bands,
                                 const std::vector<int>& lengths, const std::stop_token& stop) {
    std::vector<int> windows;
    for (int window = 0; window < kWindowCount; ++window) {
        if (window == spec.windowType) {
            continue;
        }
        // A fresh copy keeps one window's parameters out of the next; the type must be set before
        // WithTargetParameters, which chooses by it.
        WindowSpec other = spec;
        other.windowType = window;
        other = WithTargetParameters(other, requirements);
        for (const int length : lengths) {
            if (stop.stop_requested()) {
                // The list may be incomplete here; FindWindowMinimumLength checks the stop
                // afterwards and marks the result cancelled.
                return windows;
            }
            const std::optional<LengthTrial> trial = DesignAndMeasure(other, bands, length, stop);
            if (!trial) {
                return windows;
            }
            if (trial->Meets()) {
                windows.push_back(window);
                // One length is enough, and leaving here keeps a window from being listed twice.
                break;
            }
        }
    }
    return windows;
}

}  // namespace

int WindowLengthLowerBound(const WindowSpec& spec, const WindowRequirements& requirements) {
    double largestWindowValue = 1.0;
    if (WindowOf(spec) == WindowType::kGeneralizedHamming) {
        // An alpha from 0 to 1 gives 1, such as 0.54 + 0.46; beyond that the sum grows, 1.2 giving
        // 1.2 + 0.2 = 1.4, which lowers the bound.
        largestWindowValue = std::abs(spec.hammingAlpha) + std::abs(1.0 - spec.hammingAlpha);
    } else if (WindowOf(spec) == WindowType::kChebyshev) {
        return kShortest;
    }
    const double fall = 1.0 - requirements.passDeviation - requirements.stopDeviation;
    const double idealTapTimesDistance = UsesCutOff(spec) ? 1.0 : 2.0;  // times 1 / pi
    // For a lowpass with both deviations 0.001 and a transition of 0.05 this is 0.998 / (2 * 1 * 1
    // * 0.05) = 9.98, so 10 taps; a bandpass gives 4.99, so 5.
    const double taps =
        fall / (2.0 * idealTapTimesDistance * largestWindowValue * requirements.transitionWidth);
    if (!(taps > kShortest)) {  // also for a NaN from a window value or alpha out of range
        return kShortest;
    }
    // Capped before the cast, since a tiny transition can give a quotient too large for int. The
    // cap, 513, lies past the longest length and leaves nothing to design.
    return static_cast<int>(std::min(std::ceil(taps), static_cast<double>(kLongest + 1)));
}

WindowLengthResult FindWindowMinimumLength(const WindowSpec& request,
                                           const DesignControl& control) {
    const std::stop_token& stop = control.StopToken();
    WindowLengthResult result;
    const std::optional<WindowRequirements> requirements =
        WindowRequirementsOf(request.targets, result.error);
    if (!requirements) {
        return result;
    }
    // Written as a negation so that a NaN is refused too.
    if (!(requirements->transitionWidth < 0.5)) {
        result.error = "the transition width must be between 0 and 0.5";
        return result;
    }
    // Done before the check below, so that the designer judges the parameters that will be used,
    // not the request's.
    result.spec = WithTargetParameters(request, *requirements);
    // Checked at a length the designer accepts: no other rule depends on the length.
    WindowSpec shortest = result.spec;
    shortest.filterLength = kShortest;
    DesignRequest check;
    check.spec = shortest;
    if (const Result<void> valid = ValidateDesign(check); !valid) {
        result.error = valid.Message();
        return result;
    }
    result.targetBands = WindowTargetBands(result.spec, *requirements);
    // A lowpass cut-off of 0.1 with a transition of 0.2 ends here: its pass band would run from 0
    // to 0.
    if (result.targetBands.empty()) {
        result.error = "the transition width leaves a band empty";
        return result;
    }
    if (WindowOf(result.spec) == WindowType::kKaiser) {
        const double estimate =
            KaiserLength(result.spec.kaiserAttenuation, requirements->transitionWidth);
        // Only reported: the search starts from lowerBound, so an estimate that is too high cannot
        // hide a shorter length.
        result.estimate =
            std::clamp(static_cast<int>(std::ceil(estimate)), kShortest, kLongest - 1);
    }
    result.lowerBound = WindowLengthLowerBound(result.spec, *requirements);

    const LengthRange range = WindowLengthRange(result.spec, result.targetBands);
    result.search = SearchEveryLengthUpward(
        result.lowerBound, range,
        [&](int length) { return DesignAndMeasure(result.spec, result.targetBands, length, stop); },
        control);
    // Zero means there is no closest design; filterLength then keeps the request's value.
    if (result.search.best != 0) {
        result.spec.filterLength = result.search.best;
    }
    if (!result.search.shortest && !result.search.cancelled) {
        // LongestTwo ignores lowerBound, which was worked out for the requested window only, so
        // the others are tried even when it is 513.
        result.windowsThatMeet = WindowsThatMeet(result.spec, *requirements, result.targetBands,
                                                 LongestTwo(range), stop);
        // A stop during these extra designs may have cut the list short, so the whole result
        // counts as cancelled.
        result.search.cancelled = stop.stop_requested();
    }
    return result;
}

std::string NoWindowLengthMessage(const WindowLengthResult& result) {
    const LengthSearchOutcome& search = result.search;
    // Rebuilt from the result's own specification and bands, so the lengths named are those
    // WindowsThatMeet tried.
    const std::vector<int> longest = LongestTwo(WindowLengthRange(result.spec, result.targetBands));
    std::ostringstream message;
    message << "No length up to " << longest.front() << " taps meets the targets with the "
            << kWindowTypeNames[result.spec.windowType] << " window";
    if (search.trials.empty()) {
        message << ": the transition is too narrow for so few taps";
    } else {
        message << ": " << ClosestMissText(search, result.targetBands, [](const TargetBand& band) {
            return "the " + WindowBandName(band);
        });
    }
    // The list runs longest first, so back() is printed before front() to read "509 or 511".
    const std::string lengths = longest.size() < 2 ? std::to_string(longest.front())
                                                   : std::to_string(longest.back()) + " or " +
                                                         std::to_string(longest.front());
    if (result.windowsThatMeet.empty()) {
        message << ". No other window meets them at " << lengths << " taps either.";
    } else {
        message << ". Windows that meet them at " << lengths << " taps:";
        for (size_t i = 0; i < result.windowsThatMeet.size(); ++i) {
            message << (i == 0 ? " " : ", ") << kWindowTypeNames[result.windowsThatMeet[i]];
        }
        message << '.';
    }
    return message.str();
}

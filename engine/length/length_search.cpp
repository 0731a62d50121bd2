#include "length/length_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/result.h"

bool LengthRange::Allows(int length) const {
    const int lowest = shortest % 2 == length % 2 ? shortest : shortest + 1;
    return length >= shortest && length <= longest && (length - lowest) % stride == 0 &&
           std::find(parities.begin(), parities.end(), length % 2) != parities.end();
}

int LengthSearchOutcome::NonConvergedCount() const {
    return static_cast<int>(std::count_if(trials.begin(), trials.end(), [](const auto& entry) {
        // Refused lengths are left out, since no design was made that could have converged.
        return entry.second.designed && !entry.second.converged;
    }));
}

namespace {

// Designs each length at most once; before each design it looks at the control.
class TrialCache {
public:
    TrialCache(const LengthTrialFunction& trial, const LengthRange& range,
               LengthSearchOutcome& outcome, const DesignControl& control)
        : trial_(trial), outcome_(outcome), control_(control), total_(AllowedCount(range)) {}

    // Whether `length` meets the targets; Failure when a stop was requested
    // before its design or cut it short (such a design is not kept).
    Result<bool> Meets(int length) {
        auto found = outcome_.trials.find(length);
        if (found == outcome_.trials.end()) {
            if (control_.StopRequested()) {
                return Failure{kStoppedMessage};
            }
            std::optional<LengthTrial> trial = trial_(length);
            if (!trial) {
                return Failure{kStoppedMessage};
            }
            found = outcome_.trials.emplace(length, std::move(*trial)).first;
            control_.Report(DesignStage::kLengthSearch, outcome_.DesignCount(),
                            std::max(total_, outcome_.DesignCount()));
        }
        return found->second.Meets();
    }

private:
    static int AllowedCount(const LengthRange& range) {
        int count = 0;
        for (int length = range.shortest; length <= range.longest; ++length) {
            count += range.Allows(length) ? 1 : 0;
        }
        return std::max(count, 1);
    }

    const LengthTrialFunction& trial_;
    LengthSearchOutcome& outcome_;
    const DesignControl& control_;
    int total_;
};

// The smallest and largest lengths of `parity` inside the range, and the
// spacing of the lengths between them.
struct ParityBounds {
    int low;
    int high;
    int stride;
};

ParityBounds BoundsOf(int parity, const LengthRange& range) {
    const int low = range.shortest % 2 == parity ? range.shortest : range.shortest + 1;
    const int high = low + (range.longest - low) / range.stride * range.stride;
    return {low, high, range.stride};
}

// The shortest meeting length of one parity, bracketed from `start` and bisected;
// nothing when even the longest fails. Lengths step by the stride to keep to
// the parity's lengths.
Result<std::optional<int>> ShortestOfParity(int start, ParityBounds bounds, TrialCache& cache) {
    const int stride = bounds.stride;
    start = std::clamp(start, bounds.low, bounds.high);
    start = bounds.low + (start - bounds.low + stride - 1) / stride * stride;
    int failing = bounds.low - stride;  // a failing length, or below the range
    int meeting = 0;
    int step = stride;
    const Result<bool> startMeets = cache.Meets(start);
    if (!startMeets) {
        return Failure{startMeets.Message()};
    }
    if (*startMeets) {
        meeting = start;
        while (meeting > bounds.low) {
            const int shorter = std::max(meeting - step, bounds.low);
            const Result<bool> meets = cache.Meets(shorter);
            if (!meets) {
                return Failure{meets.Message()};
            }
            if (!*meets) {
                failing = shorter;
                break;
            }
            meeting = shorter;
            step *= 2;
        }
    } else {
        failing = start;
        while (true) {
            if (failing == bounds.high) {
                return std::optional<int>();
            }
            const int longer = std::min(failing + step, bounds.high);
            const Result<bool> meets = cache.Meets(longer);
            if (!meets) {
                return Failure{meets.Message()};
            }
            if (*meets) {
                meeting = longer;
                break;
            }
            failing = longer;
            step *= 2;
        }
    }
    while (meeting - failing > stride) {
        const int middle = failing + stride * ((meeting - failing) / (2 * stride));
        const Result<bool> meets = cache.Meets(middle);
        if (!meets) {
            return Failure{meets.Message()};
        }
        (*meets ? meeting : failing) = middle;
    }
    return std::optional<int>(meeting);
}

// The trial closest to meeting: the smallest worst ratio (a NaN ratio counts as
// the worst), the shorter length on a tie.
int ClosestLength(const std::map<int, LengthTrial>& trials) {
    int best = trials.begin()->first;
    double bestRatio = INFINITY;
    for (const auto& [length, trial] : trials) {
        const double ratio =
            trial.designed && !std::isnan(trial.worstRatio) ? trial.worstRatio : INFINITY;
        if (ratio < bestRatio) {
            best = length;
            bestRatio = ratio;
        }
    }
    return best;
}

// The outcome of a search that found `shortest`, or nothing.
void Conclude(std::optional<int> shortest, LengthSearchOutcome& outcome) {
    outcome.shortest = shortest;
    if (shortest) {
        outcome.best = *shortest;
    } else if (!outcome.trials.empty()) {
        outcome.best = ClosestLength(outcome.trials);
    }
}

// Runs `search` (which returns the shortest meeting length, nothing, or a
// failure when stopped) on a cache of `outcome`'s trials, and concludes the
// outcome, cancelled or not.
template <class Search>
LengthSearchOutcome RunSearch(const LengthTrialFunction& trial, const LengthRange& range,
                              const DesignControl& control, const Search& search) {
    LengthSearchOutcome outcome;
    TrialCache cache(trial, range, outcome, control);
    const Result<std::optional<int>> shortest = search(cache);
    outcome.cancelled = !shortest.HasValue();
    Conclude(shortest ? *shortest : std::nullopt, outcome);
    return outcome;
}

// The first of the `count` lengths first, first + step, first + 2 step, ...
// (step +1 or -1) that `range` allows and whose design meets the requirements;
// none when no such length (or count <= 0); the trial's message when a design
// fails.
Result<std::optional<int>> FirstMeeting(int first, int count, int step, const LengthRange& range,
                                        TrialCache& cache) {
    for (int i = 0, length = first; i < count; ++i, length += step) {
        if (!range.Allows(length)) {
            continue;
        }
        const Result<bool> meets = cache.Meets(length);
        if (!meets) {
            return Failure{meets.Message()};
        }
        if (*meets) {
            return std::optional<int>(length);
        }
    }
    return std::optional<int>();
}

}  // namespace

LengthSearchOutcome SearchShortestLength(int estimate, const LengthRange& range,
                                         const LengthTrialFunction& trial,
                                         const DesignControl& control) {
    return RunSearch(trial, range, control, [&](TrialCache& cache) -> Result<std::optional<int>> {
        std::optional<int> shortest;
        for (const int parity : range.parities) {
            const ParityBounds bounds = BoundsOf(parity, range);
            if (bounds.low > bounds.high) {
                continue;
            }
            const int start = estimate % 2 == parity ? estimate : estimate + 1;
            Result<std::optional<int>> found = ShortestOfParity(start, bounds, cache);
            if (!found) {
                return found;
            }
            if (*found) {
                shortest = std::min(shortest.value_or(**found), **found);
            }
        }
        for (bool moved = shortest.has_value(); moved;) {
            Result<std::optional<int>> fewer =
                FirstMeeting(*shortest - 1, range.stride, -1, range, cache);
            if (!fewer) {
                return fewer;
            }
            moved = fewer->has_value();
            if (moved) {
                shortest = **fewer;
            }
        }
        return shortest;
    });
}

LengthSearchOutcome SearchEveryLengthUpward(int lowerBound, const LengthRange& range,
                                            const LengthTrialFunction& trial,
                                            const DesignControl& control) {
    return RunSearch(trial, range, control, [&](TrialCache& cache) -> Result<std::optional<int>> {
        const int first = std::max(lowerBound, range.shortest);
        return FirstMeeting(first, range.longest - first + 1, 1, range, cache);
    });
}

std::string ClosestMissText(const LengthSearchOutcome& search, std::span<const TargetBand> bands,
                            const std::function<std::string(const TargetBand&)>& bandName) {
    // Best looks the trial up with at(), which throws if the outcome holds no trials.
    const LengthTrial& closest = search.Best();
    size_t worst = 0;
    for (size_t i = 0; i < closest.deviations.size(); ++i) {
        // Bands are compared by ratio to their own target, not by deviation: 0.02 against 0.01 is
        // worse than 0.05 against 0.04. Deviations and bands are paired by index, so both must be
        // in the same order.
        if (closest.deviations[i] / bands[i].target >
            closest.deviations[worst] / bands[worst].target) {
            worst = i;
        }
    }
    char text[160];
    std::snprintf(text, sizeof text, " (deviation %.4E against %.4E)", closest.deviations[worst],
                  bands[worst].target);
    char missBy[32];
    // The ratio is expressed in decibels, so a deviation of twice its target reads as 6.02 dB.
    std::snprintf(missBy, sizeof missBy, "%.2f", 20.0 * std::log10(closest.worstRatio));
    return "the closest, " + std::to_string(search.best) + " taps, misses them by " + missBy +
           " dB in " + bandName(bands[worst]) + text;
}

#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "long/extremum_search.h"

// The next reference from the candidates of the extremum search: of each run
// of candidates whose errors have one sign the largest is kept, so that the
// signs alternate. Then, while there are too many: with an odd excess one end
// goes (for a single point too many, the end whose removal leaves the larger
// levelled error, as dropFirst says, since the exchange converges by raising
// that error; for more, the end of smaller error), and with an even excess two
// neighbours go, the smallest point and the smaller of its neighbours, whose
// signs would otherwise meet.
//
// candidates: ascending in frequency, finite errors; count: r + 1;
// dropFirst(set): for a set of count + 1 points, whether to drop its first
// rather than its last. Returns the points ascending, or nothing when fewer
// than count alternate.
template <typename Real, typename DropFirst>
std::optional<std::vector<ErrorPoint<Real>>> AlternatingSet(
    const std::vector<ErrorPoint<Real>>& candidates, size_t count, const DropFirst& dropFirst) {
    const auto sign = [](const ErrorPoint<Real>& p) { return p.error >= 0; };
    const auto size = [](const ErrorPoint<Real>& p) { return std::abs(p.error); };
    std::vector<ErrorPoint<Real>> set;
    for (const ErrorPoint<Real>& p : candidates) {
        if (!set.empty() && sign(set.back()) == sign(p)) {
            if (size(p) > size(set.back())) {
                set.back() = p;
            }
        } else {
            set.push_back(p);
        }
    }
    if (set.size() < count) {
        return std::nullopt;
    }
    if ((set.size() - count) % 2 == 1) {
        const bool first =
            set.size() == count + 1 ? dropFirst(set) : size(set.front()) < size(set.back());
        set.erase(first ? set.begin() : set.end() - 1);
    }
    while (set.size() > count) {
        const auto smallest = std::min_element(
            set.begin(), set.end(), [&](const ErrorPoint<Real>& a, const ErrorPoint<Real>& b) {
                return size(a) < size(b);
            });
        // The pair starts at the smallest point or at its left neighbour.
        const bool withLeft =
            smallest != set.begin() &&
            (smallest == set.end() - 1 || size(*(smallest - 1)) < size(*(smallest + 1)));
        const auto first = withLeft ? smallest - 1 : smallest;
        set.erase(first, first + 2);
    }
    return set;
}

// (max - min) / max of the errors' sizes; 0 for errors all 0.
template <typename Real>
double Spread(const std::vector<ErrorPoint<Real>>& set) {
    Real largest = 0;
    Real least = std::abs(set.front().error);
    for (const ErrorPoint<Real>& p : set) {
        largest = std::max(largest, std::abs(p.error));
        least = std::min(least, std::abs(p.error));
    }
    return largest > 0 ? static_cast<double>((largest - least) / largest) : 0.0;
}

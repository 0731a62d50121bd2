#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "long/extremum_search.h"

// The next reference from the candidates of the extremum search: of each run
// of candidates whose errors have one sign the largest is kept, so that the
// signs alternate; then, while there are more than `count`, the smallest is
// dropped (an inner point together with the smaller of its neighbours, whose
// signs would otherwise meet; one end when a single point is too many).
//
// candidates: ascending in frequency, finite errors; count: r + 1.
// Returns the points ascending, or nothing when fewer than count alternate.
template <typename Real>
std::optional<std::vector<ErrorPoint<Real>>> AlternatingSet(
    const std::vector<ErrorPoint<Real>>& candidates, size_t count) {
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
    while (set.size() > count) {
        if (set.size() == count + 1) {
            if (size(set.front()) < size(set.back())) {
                set.erase(set.begin());
            } else {
                set.pop_back();
            }
            continue;
        }
        const auto smallest = std::min_element(
            set.begin(), set.end(), [&](const ErrorPoint<Real>& a, const ErrorPoint<Real>& b) {
                return size(a) < size(b);
            });
        if (smallest == set.begin() || smallest == set.end() - 1) {
            set.erase(smallest);
            continue;
        }
        // Its neighbours share a sign: the smaller of them goes with it.
        const auto before = smallest - 1;
        const auto after = smallest + 1;
        const auto dropped = size(*before) < size(*after) ? before : after;
        const auto first = std::min(dropped, smallest);
        set.erase(first, first + 2);
    }
    if (set.size() < count) {
        return std::nullopt;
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

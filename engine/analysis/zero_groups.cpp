/*
 * Joins computed zeros that lie close together into groups with a mean position and a count. Close
 * pairs are first linked in a union-find, then one pass over the zeros sums up each group; the
 * length limit is checked before any root is computed.
 */
#include "analysis/zero_groups.h"

#include <numeric>

#include "analysis/polynomial_roots.h"

namespace {

// Union-find over the zeros' indices.
std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) {
        // Skipping to the grandparent shortens the path for later lookups.
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

}  // namespace

std::vector<ZeroGroup> GroupZeros(std::span<const std::complex<double>> zeros) {
    std::vector<std::size_t> parent(zeros.size());
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    // All pairs: a filter has at most a few thousand zeros and this runs once
    // per design, not per paint.
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        for (std::size_t j = i + 1; j < zeros.size(); ++j) {
            if (std::abs(zeros[i] - zeros[j]) <= kSameZeroDistance) {
                // Links the roots, not the zeros themselves, so that two whole groups merge.
                parent[Root(parent, j)] = Root(parent, i);
            }
        }
    }
    std::vector<ZeroGroup> groups;
    // zeros.size() marks a root without a group yet.
    std::vector<std::size_t> groupOfRoot(zeros.size(), zeros.size());
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        const std::size_t root = Root(parent, i);
        if (groupOfRoot[root] == zeros.size()) {
            groupOfRoot[root] = groups.size();
            // Starts at 0, not the default 1, because the first zero is counted below too.
            groups.push_back({std::complex<double>{}, 0});
        }
        ZeroGroup& group = groups[groupOfRoot[root]];
        group.position += zeros[i];
        ++group.multiplicity;
    }
    for (ZeroGroup& group : groups) {
        group.position /= static_cast<double>(group.multiplicity);
    }
    return groups;
}

std::vector<ZeroGroup> GroupedZeros(std::span<const double> taps) {
    if (taps.size() > kZerosMaxLength) {
        return {};
    }
    return GroupZeros(FilterZeros(taps));
}

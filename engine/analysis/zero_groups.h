#pragma once

#include <complex>
#include <span>
#include <vector>

// Zeros that lie together, counted as one zero of that multiplicity.
struct ZeroGroup {
    std::complex<double> position;  // the mean of the zeros in the group
    int multiplicity = 1;
};

// Zeros no farther than 1e-6 from another zero of their group (in a chain:
// a, b and c form one group when a-b and b-c are close) are one group; every
// zero is in exactly one group. The order follows the first zero of each group
// in `zeros`.
inline constexpr double kSameZeroDistance = 1e-6;
std::vector<ZeroGroup> GroupZeros(std::span<const std::complex<double>> zeros);

// FilterZeros of `taps`, grouped (GroupZeros): what the Zeros view draws.
std::vector<ZeroGroup> GroupedZeros(std::span<const double> taps);

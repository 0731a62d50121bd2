#pragma once

#include <complex>
#include <cstddef>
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

// The longest filter whose zeros are found. Their eigenvalue computation grows
// with the cube of the length and cannot be stopped (about half a second at
// 512 taps, tens of seconds at 2,048), so longer filters get none.
inline constexpr std::size_t kZerosMaxLength = 1024;

// FilterZeros of `taps`, grouped (GroupZeros): what the Zeros view draws. None
// at all (nothing computed) for more than kZerosMaxLength taps.
std::vector<ZeroGroup> GroupedZeros(std::span<const double> taps);

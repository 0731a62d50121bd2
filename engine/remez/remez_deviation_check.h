#pragma once

#include <span>

// Whether an equiripple design holds the deviation its exchange found, the check
// both designers make of their result before they call it good.
//
// approximation, desired, weight: one entry per point of the designer's dense grid,
//     the same number each, all of the problem as the exchange solves it (the
//     cosine series after the symmetry transformation); approximation is the
//     designer's result there, desired and weight are the grid's.
// deviation: the deviation the exchange found, >= 0.
//
// True when every weighted error |(approximation - desired) x weight| stays within
// the deviation plus 0.1 % of it plus 1e-9 times the largest |desired x weight| on
// the grid, the rounding of a fit that is exact or nearly so. Beyond that the
// search missed a larger ripple or the result lost the approximation. False when
// an error is not finite.
bool HoldsDeviation(std::span<const double> approximation, std::span<const double> desired,
                    std::span<const double> weight, double deviation);

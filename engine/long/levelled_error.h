#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "long/parallel_ranges.h"

// The barycentric weights of a reference and its levelled error.
//
// The weights 1 / prod_{j != k} 2 (x_k - x_j) of thousands of points leave the
// range of any floating type, so each product is kept as a mantissa and a
// binary exponent, renormalised every few factors, and the weights are scaled
// by one common power of two, which cancels in every formula that uses them.

template <typename Real>
struct ScaledProduct {
    Real mantissa = 1;  // |mantissa| in 0.5..1 (0 for coincident points)
    int exponent = 0;
};

// prod_{j != k} 2 (x_k - x_j) for every k of x (distinct abscissae in -1..1),
// shared among `threads` threads. Each product is a chain of dependent
// multiplications over j in ascending order; kProductLanes of them run side by
// side (a factor of exactly 1 standing in for j = k), which changes no result.
template <typename Real>
std::vector<ScaledProduct<Real>> BarycentricProducts(const std::vector<Real>& x, int threads) {
    // Factors lie within 4 of 0 and are rarely below 1e-12, so eight of them
    // cannot overflow or underflow between renormalisations.
    constexpr size_t kFactorsPerRenormalisation = 8;
    constexpr size_t kProductLanes = 4;
    const size_t n = x.size();
    std::vector<ScaledProduct<Real>> products(n);
    const size_t groups = (n + kProductLanes - 1) / kProductLanes;
    ForEachRange(groups, threads, [&](size_t begin, size_t end) {
        for (size_t group = begin; group < end; ++group) {
            const size_t first = group * kProductLanes;
            Real xk[kProductLanes];
            Real product[kProductLanes];
            int total[kProductLanes] = {};
            for (size_t i = 0; i < kProductLanes; ++i) {
                xk[i] = x[std::min(first + i, n - 1)];
                product[i] = 1;
            }
            for (size_t j = 0; j < n; ++j) {
                for (size_t i = 0; i < kProductLanes; ++i) {
                    product[i] *= first + i == j ? Real(1) : 2 * (xk[i] - x[j]);
                }
                if ((j + 1) % kFactorsPerRenormalisation == 0) {
                    for (size_t i = 0; i < kProductLanes; ++i) {
                        int e = 0;
                        product[i] = std::frexp(product[i], &e);
                        total[i] += e;
                    }
                }
            }
            for (size_t i = 0; i < kProductLanes && first + i < n; ++i) {
                int e = 0;
                products[first + i].mantissa = std::frexp(product[i], &e);
                products[first + i].exponent = total[i] + e;
            }
        }
    });
    return products;
}

// The weights 1 / product, all scaled by one power of two so that the largest
// is about 1.
template <typename Real>
std::vector<Real> BarycentricWeights(const std::vector<ScaledProduct<Real>>& products) {
    int smallest = products.empty() ? 0 : products[0].exponent;
    for (const ScaledProduct<Real>& p : products) {
        smallest = std::min(smallest, p.exponent);
    }
    std::vector<Real> weights(products.size());
    for (size_t k = 0; k < products.size(); ++k) {
        weights[k] = std::ldexp(1 / products[k].mantissa, smallest - products[k].exponent);
    }
    return weights;
}

// The signed levelled error delta of barycentric weights lambda: the values
// desired + (-1)^k delta / weight are those of a polynomial of one degree less
// than the points, for which sum lambda_k value_k = 0.
template <typename Real>
Real LevelledError(const std::vector<Real>& lambda, const std::vector<Real>& desired,
                   const std::vector<Real>& weight) {
    Real numerator = 0;
    Real denominator = 0;
    for (size_t k = 0; k < lambda.size(); ++k) {
        numerator += lambda[k] * desired[k];
        denominator += (k % 2 == 0 ? lambda[k] : -lambda[k]) / weight[k];
    }
    return -numerator / denominator;
}

// |delta| of the points without point `skip`, from the products of all of
// them: each product loses its factor 2 (x_k - x_skip).
template <typename Real>
Real LevelledErrorWithout(const std::vector<Real>& x,
                          const std::vector<ScaledProduct<Real>>& products,
                          const std::vector<Real>& desired, const std::vector<Real>& weight,
                          size_t skip) {
    std::vector<ScaledProduct<Real>> reduced;
    std::vector<Real> reducedDesired;
    std::vector<Real> reducedWeight;
    for (size_t k = 0; k < x.size(); ++k) {
        if (k == skip) {
            continue;
        }
        int e = 0;
        const Real mantissa = std::frexp(products[k].mantissa / (2 * (x[k] - x[skip])), &e);
        reduced.push_back({mantissa, products[k].exponent + e});
        reducedDesired.push_back(desired[k]);
        reducedWeight.push_back(weight[k]);
    }
    return std::abs(LevelledError(BarycentricWeights(reduced), reducedDesired, reducedWeight));
}

#pragma once

#include <cmath>
#include <vector>

#include "long/parallel_ranges.h"

// The trial response of one exchange pass in barycentric Lagrange form: the
// polynomial P of degree r - 1 that takes the values desired + (-1)^k delta /
// weight at the r + 1 reference abscissae x_k = cos 2 pi f_k, with the levelled
// error delta that makes this possible.
//
// The barycentric weights 1 / prod_{j != k} 2 (x_k - x_j) of thousands of
// points leave the range of any floating type, so each product is kept as a
// mantissa and a binary exponent, renormalised every few factors, and the
// weights are scaled by one common power of two (which cancels in every
// formula that uses them).
template <typename Real>
class CBarycentricResponse {
public:
    // x: the r + 1 distinct reference abscissae; desired, weight: the problem's
    // values there (weight > 0). threads >= 1 share the weights' products.
    void Set(std::vector<Real> x, const std::vector<Real>& desired, const std::vector<Real>& weight,
             int threads) {
        x_ = std::move(x);
        const size_t n = x_.size();
        lambda_.assign(n, 0);
        std::vector<int> exponent(n, 0);
        ForEachRange(n, threads, [&](size_t begin, size_t end) {
            for (size_t k = begin; k < end; ++k) {
                Product(k, lambda_[k], exponent[k]);
            }
        });
        int smallest = exponent.empty() ? 0 : exponent[0];
        for (int e : exponent) {
            smallest = std::min(smallest, e);
        }
        for (size_t k = 0; k < n; ++k) {
            lambda_[k] = std::ldexp(1 / lambda_[k], smallest - exponent[k]);
        }
        Real numerator = 0;
        Real denominator = 0;
        for (size_t k = 0; k < n; ++k) {
            numerator += lambda_[k] * desired[k];
            denominator += (k % 2 == 0 ? lambda_[k] : -lambda_[k]) / weight[k];
        }
        // sum lambda_k y_k = 0 for the values of a polynomial of degree r - 1.
        delta_ = -numerator / denominator;
        y_.resize(n);
        for (size_t k = 0; k < n; ++k) {
            y_[k] = desired[k] + (k % 2 == 0 ? delta_ : -delta_) / weight[k];
        }
    }

    // The signed levelled error: the error (P - desired) x weight at reference
    // point k is (-1)^k delta. NaN when the reference was degenerate.
    Real Delta() const { return delta_; }

    // P(x), x in -1..1; exactly the reference value on a reference abscissa.
    Real Evaluate(Real x) const {
        // kLanes partial sums side by side, each over every kLanes-th point in
        // a fixed order, so that the divisions issue together and the result
        // does not depend on who evaluates.
        constexpr size_t kLanes = 4;
        Real p[kLanes] = {};
        Real d[kLanes] = {};
        bool onReference = false;
        const size_t n = x_.size();
        const size_t whole = n - n % kLanes;
        for (size_t k = 0; k < whole; k += kLanes) {
            for (size_t i = 0; i < kLanes; ++i) {
                const Real difference = x - x_[k + i];
                onReference |= difference == 0;
                const Real c = lambda_[k + i] / difference;
                d[i] += c;
                p[i] += c * y_[k + i];
            }
        }
        for (size_t k = whole; k < n; ++k) {
            const Real difference = x - x_[k];
            onReference |= difference == 0;
            const Real c = lambda_[k] / difference;
            d[0] += c;
            p[0] += c * y_[k];
        }
        if (onReference) {
            for (size_t k = 0; k < n; ++k) {
                if (x == x_[k]) {
                    return y_[k];
                }
            }
        }
        return ((p[0] + p[1]) + (p[2] + p[3])) / ((d[0] + d[1]) + (d[2] + d[3]));
    }

private:
    // prod_{j != k} 2 (x_k - x_j) = mantissa x 2^exponent, |mantissa| in 0.5..1.
    void Product(size_t k, Real& mantissa, int& exponent) const {
        // Factors lie within 4 of 0 and are rarely below 1e-12, so eight of them
        // cannot overflow or underflow between renormalisations.
        constexpr int kFactorsPerRenormalisation = 8;
        Real product = 1;
        int total = 0;
        int pending = 0;
        for (size_t j = 0; j < x_.size(); ++j) {
            if (j == k) {
                continue;
            }
            product *= 2 * (x_[k] - x_[j]);
            if (++pending == kFactorsPerRenormalisation) {
                int e = 0;
                product = std::frexp(product, &e);
                total += e;
                pending = 0;
            }
        }
        int e = 0;
        mantissa = std::frexp(product, &e);
        exponent = total + e;
    }

    std::vector<Real> x_;
    std::vector<Real> lambda_;
    std::vector<Real> y_;
    Real delta_ = 0;
};

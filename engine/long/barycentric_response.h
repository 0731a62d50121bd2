#pragma once

#include <cmath>
#include <type_traits>
#include <vector>

#include "long/levelled_error.h"

// The trial response of one exchange pass in barycentric Lagrange form: the
// polynomial P of degree r - 1 that takes the values desired + (-1)^k delta /
// weight at the r + 1 reference abscissae x_k = cos 2 pi f_k, with the levelled
// error delta that makes this possible (levelled_error.h).
template <typename Real>
class CBarycentricResponse {
public:
    // x: the r + 1 distinct reference abscissae; desired, weight: the problem's
    // values there (weight > 0). threads >= 1 share the weights' products.
    void Set(std::vector<Real> x, const std::vector<Real>& desired, const std::vector<Real>& weight,
             int threads) {
        x_ = std::move(x);
        lambda_ = BarycentricWeights(BarycentricProducts(x_, threads));
        delta_ = LevelledError(lambda_, desired, weight);
        y_.resize(x_.size());
        for (size_t k = 0; k < x_.size(); ++k) {
            y_[k] = desired[k] + (k % 2 == 0 ? delta_ : -delta_) / weight[k];
        }
    }

    // The signed levelled error: the error (P - desired) x weight at reference
    // point k is (-1)^k delta. NaN when the reference was degenerate.
    Real Delta() const { return delta_; }

    // P at reference abscissa k: desired_k + (-1)^k delta / weight_k.
    Real ReferenceValue(size_t k) const { return y_[k]; }

    // P(x), x in -1..1; exactly the reference value on a reference abscissa.
    Real Evaluate(Real x) const {
        const size_t n = x_.size();
        Real p = 0;
        Real d = 0;
        bool onReference = false;
        if constexpr (std::is_same_v<Real, double>) {
            SumInPairs(x, p, d, onReference);
        } else {
            for (size_t k = 0; k < n; ++k) {
                const Real difference = x - x_[k];
                onReference |= difference == 0;
                const Real c = lambda_[k] / difference;
                d += c;
                p += c * y_[k];
            }
        }
        if (onReference) {
            for (size_t k = 0; k < n; ++k) {
                if (x == x_[k]) {
                    return y_[k];
                }
            }
        }
        return p / d;
    }

private:
    // The sums of Evaluate in double, in four lanes (two pairs) over every
    // fourth point in a fixed order, so that the divisions issue two at a time
    // and the result does not depend on who evaluates.
    void SumInPairs(double x, double& p, double& d, bool& onReference) const {
        using Pair = double __attribute__((vector_size(16)));
        using Mask = long long __attribute__((vector_size(16)));
        const size_t n = x_.size();
        const size_t whole = n - n % 4;
        Pair p0 = {0.0, 0.0};
        Pair p1 = p0;
        Pair d0 = p0;
        Pair d1 = p0;
        Mask coincident = {0, 0};
        const Pair at = {x, x};
        for (size_t k = 0; k < whole; k += 4) {
            const Pair x0 = {x_[k], x_[k + 1]};
            const Pair x1 = {x_[k + 2], x_[k + 3]};
            const Pair difference0 = at - x0;
            const Pair difference1 = at - x1;
            coincident |= (difference0 == 0.0) | (difference1 == 0.0);
            const Pair c0 = Pair{lambda_[k], lambda_[k + 1]} / difference0;
            const Pair c1 = Pair{lambda_[k + 2], lambda_[k + 3]} / difference1;
            d0 += c0;
            d1 += c1;
            p0 += c0 * Pair{y_[k], y_[k + 1]};
            p1 += c1 * Pair{y_[k + 2], y_[k + 3]};
        }
        double pTail = 0.0;
        double dTail = 0.0;
        for (size_t k = whole; k < n; ++k) {
            const double difference = x - x_[k];
            onReference |= difference == 0.0;
            const double c = lambda_[k] / difference;
            dTail += c;
            pTail += c * y_[k];
        }
        onReference |= coincident[0] != 0 || coincident[1] != 0;
        p = ((p0[0] + p0[1]) + (p1[0] + p1[1])) + pTail;
        d = ((d0[0] + d0[1]) + (d1[0] + d1[1])) + dTail;
    }

    std::vector<Real> x_;
    std::vector<Real> lambda_;
    std::vector<Real> y_;
    Real delta_ = 0;
};

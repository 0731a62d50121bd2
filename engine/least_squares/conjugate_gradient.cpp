#include "least_squares/conjugate_gradient.h"

#include <deque>
#include <limits>
#include <numeric>
#include <span>

#include "least_squares/toeplitz_product.h"

namespace {

using Vector = std::vector<long double>;

long double Dot(const Vector& a, const Vector& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0L);
}

// Taps of exactly the symmetry (symmetric: h[n] = h[N-1-n], else
// h[n] = -h[N-1-n]), rounded to double.
std::vector<double> SymmetricTaps(const Vector& h, bool symmetric) {
    const size_t n = h.size();
    std::vector<double> taps(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const long double mirror = h[n - 1 - i];
        taps[i] = static_cast<double>((h[i] + (symmetric ? mirror : -mirror)) / 2);
    }
    return taps;
}

long double Objective(const NormalEquations& equations, ToeplitzProduct<long double>& product,
                      const Vector& h) {
    Vector gh(h.size());
    product.Apply(h, gh);
    return equations.desiredEnergy - 2 * Dot(equations.rhs, h) + Dot(h, gh);
}

// Zeroes the entries of held taps, so that no step moves them.
void MaskHeld(Vector& v, std::span<const std::optional<double>> held) {
    for (size_t i = 0; i < held.size(); ++i) {
        if (held[i]) {
            v[i] = 0.0L;
        }
    }
}

// The held values, 0 for the free taps (all taps free when `held` is empty).
Vector StartingTaps(size_t n, std::span<const std::optional<double>> held) {
    Vector h(n, 0.0L);
    for (size_t i = 0; i < held.size(); ++i) {
        h[i] = held[i].value_or(0.0);
    }
    return h;
}

// The residual d - G h over the free taps; `scratch` is overwritten.
void FreeResidual(const NormalEquations& equations, ToeplitzProduct<long double>& product,
                  const Vector& h, std::span<const std::optional<double>> held, Vector& r,
                  Vector& scratch) {
    product.Apply(h, scratch);
    for (size_t i = 0; i < h.size(); ++i) {
        r[i] = equations.rhs[i] - scratch[i];
    }
    MaskHeld(r, held);
}

}  // namespace

LeastSquaresSolution SolveLeastSquares(const NormalEquations& equations, bool symmetric,
                                       int maxIterations, const DesignControl& control,
                                       std::span<const std::optional<double>> held) {
    const size_t n = equations.rhs.size();
    ToeplitzProduct<long double> product(equations.kernel);
    Vector h = StartingTaps(n, held);
    Vector r(n);
    Vector q(n);
    FreeResidual(equations, product, h, held, r, q);
    Vector p = r;
    long double rr = Dot(r, r);
    long double objective =
        held.empty() ? equations.desiredEnergy : Objective(equations, product, h);
    const long double noise = std::numeric_limits<long double>::epsilon() * equations.desiredEnergy;
    std::deque<long double> recent;

    LeastSquaresSolution solution;
    int restartsLeft = kRestarts;
    while (solution.iterations < maxIterations) {
        if (control.StopRequested()) {
            solution.stopped = true;
            return solution;
        }
        product.Apply(p, q);
        MaskHeld(q, held);
        const long double pq = Dot(p, q);
        if (!(rr > 0.0L) || !(pq > 0.0L)) {
            // The direction is lost in rounding: start afresh from the true
            // residual, a few times, then take what the precision holds.
            if (restartsLeft-- == 0) {
                solution.converged = true;
                break;
            }
            FreeResidual(equations, product, h, held, r, q);
            p = r;
            rr = Dot(r, r);
            continue;
        }
        const long double alpha = rr / pq;
        for (size_t i = 0; i < n; ++i) {
            h[i] += alpha * p[i];
            r[i] -= alpha * q[i];
        }
        const long double decrease = alpha * rr;
        objective -= decrease;
        recent.push_back(decrease);
        if (recent.size() > static_cast<size_t>(kDecreaseWindow)) {
            recent.pop_front();
        }
        // Summed afresh: a running sum would keep the rounding of large early steps.
        const long double recentSum = std::accumulate(recent.begin(), recent.end(), 0.0L);
        const long double rrNext = Dot(r, r);
        const long double beta = rrNext / rr;
        rr = rrNext;
        for (size_t i = 0; i < n; ++i) {
            p[i] = r[i] + beta * p[i];
        }
        ++solution.iterations;
        control.Report(DesignStage::kExchange, solution.iterations, maxIterations);
        if (recent.size() == static_cast<size_t>(kDecreaseWindow) &&
            (recentSum <= kObjectiveTolerance * objective || recentSum <= noise)) {
            solution.converged = true;
            break;
        }
    }
    solution.taps = SymmetricTaps(h, symmetric);
    solution.objective = static_cast<double>(
        Objective(equations, product, Vector(solution.taps.begin(), solution.taps.end())));
    return solution;
}

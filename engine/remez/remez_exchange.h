#pragma once

#include <vector>

#include "base/design_control.h"
#include "remez/remez_grid.h"
#include "report/design_log.h"

// The exchange core of the classic designer: the published McClellan-Parks-Rabiner
// Remez exchange, with its 1-based arrays, constants and search rules, finding the
// best weighted Chebyshev approximation on a dense grid by a cosine series of r
// terms. Storage is sized for the grid it is given; nothing is allocated while it
// iterates.
class CRemezExchange {
public:
    // grid: the transformed problem (TransformForSymmetry), g = grid.PointCount()
    //       points with g >= r + 1.
    // coefficientCount: r >= 1.
    // initialExtremals: r + 1 strictly increasing grid indices in 1..g, the last g.
    CRemezExchange(RemezGrid grid, int coefficientCount, const std::vector<int>& initialExtremals);

    // Runs the exchange to convergence, to the failure test, or to the end of
    // pass `passLimit` (>= 1; the published program's kMaxPasses), then computes the cosine
    // coefficients. Writes one deviation line per pass and any division-by-zero and failure
    // sections to `log`; the failure section also when a set the search accepted leaves a weighted
    // error on the grid above the deviation (ErrorWithinDeviation). After each pass it reports the
    // passes made of passLimit to `control`; before each a stop requested there ends the exchange
    // (Stopped(), nothing computed).
    void RemezExchange(DesignLog& log, const DesignControl& control = {},
                       int passLimit = kMaxPasses);

    // The pass limit of the published program.
    static constexpr int kMaxPasses = 25;

    // After RemezExchange: alpha(1..r), the cosine coefficients (alpha(r + 1) and
    // alpha(r + 2) are 0 for r <= 3); indices 0..r + 2 are readable.
    const std::vector<double>& Alpha() const { return alpha_; }
    // The final deviation, >= 0 (NaN when the exchange broke down).
    double Deviation() const { return deviation_; }
    // False when the failure section was written: the pass limit, a deviation that
    // stopped growing, or an approximation that does not hold the deviation.
    bool Converged() const { return converged_; }
    // Exchange passes started, including one stopped by the pass limit.
    int IterationCount() const { return iterationCount_; }
    // After RemezExchange: true when a stop ended it before its coefficients.
    bool Stopped() const { return stopped_; }
    // The grid frequency of extremal j, j = 1..r + 1, of the final set.
    double ExtremalFrequency(int j) const;

private:
    // λ(k) .. λ(k + kLagrangeLanes - 1) (those up to n): the barycentric coefficient
    // of each abscissa among x(1..n), 1 / prod 2 (x(k) - x(j)) over j != k, the
    // product formed in m interleaved strides; unguarded, so coincident abscissae
    // give infinity.
    void LagrangeCoefficient(int k, int n, int m);
    static constexpr int kLagrangeLanes = 8;
    // The interpolating polynomial through (x(j), y(j)), j = 1..n, at grid point k.
    double InterpolateResponse(DesignLog& log, int k, int n);
    // The same at the abscissa xf = cos(2 pi f), -1..1. A difference to an extremal
    // abscissa of exactly 0.0 writes the division-by-zero section and is replaced
    // by 0.0001.
    double InterpolateAt(DesignLog& log, double xf, int n);
    // e(l) = (approximation - desired) x weight at grid point l, 1..g. The errors
    // of a pass are kept, and grid point `next` (ignored outside 1..g) is evaluated
    // beside l, since the search mostly asks for a neighbour next. A point on an
    // extremal abscissa is never kept: each evaluation writes its sections again.
    double WeightedError(DesignLog& log, int l, int next);
    // Keeps e(l) from the approximation's value there unless the point lies on an
    // extremal abscissa; returns whether it was kept.
    bool CacheError(int l, double response, bool onExtremal);
    // The sums of InterpolateAt, bit for bit, at two abscissae at once; the
    // divisions do not wait for the sums, so the divider stays busy.
    // onExtremal[i]: a difference was exactly 0.0 and response[i] is to be
    // discarded (InterpolateAt writes the log section and substitutes the difference).
    void InterpolatePair(double xf0, double xf1, double (&response)[2], bool (&onExtremal)[2]);
    void ReportNoConvergence(DesignLog& log);
    // After ComputeCoefficients: whether the cosine series holds the deviation on
    // the grid (HoldsDeviation); false when an error is not finite.
    bool ErrorWithinDeviation() const;
    // value[i] = sum of alpha(k + 1) T_k(x[i]) over k = 0..r - 1, the approximation
    // at the abscissa x[i] = cos(2 pi f), -1..1; i = 0..count - 1, count 1..kSeriesLanes.
    void CosineSeries(const double* x, int count, double* value) const;
    static constexpr int kSeriesLanes = 4;

    // One pass up to the search: abscissae, coefficients, deviation and ordinates.
    // Returns false when the deviation failed to grow.
    bool SolveForExtremals(DesignLog& log, double& previousDeviation, int& nu);
    // Moves the extremals to the local maxima of the error. Returns true when a new
    // pass is needed, false when the set has converged.
    bool SearchExtremals(DesignLog& log, int nu);
    // Recovers alpha(1..r) from the final approximation by sampling it at r equally
    // spaced points and applying an inverse DFT.
    void ComputeCoefficients(DesignLog& log);

    RemezGrid grid_;
    std::vector<double> gridAbscissa_;  // cos(2 pi grid(l)), l = 1..g
    int r_;
    int g_;
    double twoPi_;
    std::vector<int> extremals_;  // 1..r + 2, position r + 2 the sentinel g + 1
    std::vector<double> x_;       // abscissae, 1..r + 2
    std::vector<double> lagrange_;
    std::vector<double> y_;
    std::vector<double> alpha_;
    std::vector<double> error_;  // e(l) of the pass errorPass_[l], l = 1..g
    std::vector<int> errorPass_;
    std::vector<double> a_;  // frequency samples, scratch of the coefficient recovery
    std::vector<double> p_;
    std::vector<double> q_;
    double deviation_ = 0.0;
    int iterationCount_ = 0;
    bool converged_ = true;
    bool stopped_ = false;
};

#pragma once

#include <vector>

#include "base/design_control.h"
#include "remez/remez_alt_grid.h"

// The Remez exchange of the alternate equiripple designer: the best weighted
// Chebyshev approximation of grid.desired on the grid by a cosine series of r
// terms, in barycentric form over r + 1 extremals. All indices are 0-based.
class RemezAltExchange {
public:
    enum class Outcome {
        kConverged,    // the extremal error magnitudes agree within 0.0001 relative spread
        kPassLimit,    // maxPasses passes ran without converging
        kExtremaLost,  // the error curve, not zero everywhere, had fewer than r + 1
                       // local extrema; the last complete extremal set was kept
        kNotFinite,    // the error curve was not finite somewhere (an overflow of
                       // the specification's numbers); the approximation is unusable
        kStopped,      // a stop was requested on the control before a pass; nothing is usable
    };

    // grid: the problem, at least r + 1 points (the validation refuses smaller
    // grids); it must outlive the exchange. r: coefficient count, 1 or more.
    // Starts from extremals spread evenly over the grid (SpreadExtremals).
    RemezAltExchange(const RemezAltGrid& grid, int r);

    // Exchanges extremals until converged, for at most maxPasses passes, then
    // interpolates once more on the final extremal set. An error curve that is
    // zero everywhere is an exact fit and counts as converged. After each pass
    // it reports the passes made of maxPasses to `control`; before each a stop
    // requested there ends the exchange at once (kStopped).
    Outcome Run(int maxPasses, const DesignControl& control = {});

    // The approximation at normalised frequency f (0 to 0.5), after Run.
    double EvaluateResponse(double f) const;

    // The deviation |delta| >= 0 of the last interpolation (after Run, the final
    // one): the weighted error the approximation has at each extremal.
    double Deviation() const { return deviation_; }

    // Grid indices of the current extremal set, r + 1 of them, ascending.
    const std::vector<int>& Extremals() const { return extremals_; }

private:
    void SpreadExtremals();
    void SolveInterpolation();
    double EvaluateAtAbscissa(double xc) const;
    // Fills error_; returns false when some error is not finite.
    bool ComputeErrors();
    bool FindExtremals();
    void PruneExtrema();
    bool HasConverged() const;

    const RemezAltGrid& grid_;
    const int r_;
    std::vector<double> gridAbscissa_;  // cos(2 pi f) of every grid point, g entries
    std::vector<double> error_;         // weighted error, desired minus approximation, g entries
    std::vector<int> extremals_;        // r + 1 grid indices
    std::vector<int> extrema_;          // every local extremum of the error found by a search
    std::vector<double> x_;             // abscissae of the extremals, r + 1 entries
    std::vector<double> lambda_;        // their barycentric coefficients, r + 1 entries
    std::vector<double> y_;             // the approximation's values there, r + 1 entries
    double deviation_ = 0.0;
};

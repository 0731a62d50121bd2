#pragma once

#include <array>
#include <optional>

#include "remez/band_spec.h"
#include "remez/fir_designer.h"
#include "remez/remez_validation.h"

// The long equiripple designer: the weighted Chebyshev problem of the classic
// designer, solved without a dense grid so that it scales to kMaxLength taps.
// The trial response is a barycentric Lagrange interpolant on x = cos 2 pi f;
// the extrema of its error are found piece by piece between neighbouring
// reference points; the start is the scaled reference of a design at about
// half the length; convergence is judged on the relative spread of the
// extremal errors; the taps come from the final response sampled at Chebyshev
// points. After each design the taps' weighted error is measured on a fine
// FFT grid, and a design whose measured error exceeds its deviation by more
// than 1 % is redone in long double. Where the optimum lies below what the
// precision holds (the deviation collapses below PrecisionFloor), the longest
// shorter length of the same parity that still holds it is designed instead
// and its taps are centred in the N taps.
class CLongRemezDesigner : public CFirDesigner {
public:
    static constexpr int kMaxLength = 65536;
    // The exchange has converged when the spread (max - min) / max of the
    // extremal errors is at most this.
    static constexpr double kSpreadTolerance = 1e-4;

    // The pass limit of each exchange (the final one, every shorter design of
    // its start, the long double ones) unless SetPassLimit: with a scaled
    // start an exchange converges in a few passes, with an even start in a few
    // tens.
    static constexpr int kMaxPasses = 50;
    // The pass limit of an exchange in double from a scaled start, unless
    // SetPassLimit. Multiband starts whose bands hold a point or two too many
    // or too few converge only as the surplus travels across a band, about
    // one extremum a pass: five bands with 0.002 or 0.01 transitions took 64
    // to 84 passes (501, 1,001 and 4,001 taps), and an exchange cut short
    // there fell back on the even start, whose deviation collapses below the
    // precision. The other exchanges keep kMaxPasses, so that a design whose
    // optimum lies below the precision reaches its shorter design soon.
    static constexpr int kScaledStartPasses = 200;
    // A design whose taps' measured error exceeds its deviation by more than
    // this factor is redone in long double, and fails if it still does.
    static constexpr double kMeasuredErrorMargin = 1.01;

    CLongRemezDesigner() = default;

    // The threads that share each pass's work, >= 1; 0 (the default): one per
    // core. The taps do not depend on it.
    void SetThreadCount(int threads) { threadCount_ = threads; }

    // gridDensity is validated as for the other designers; it places only the
    // edges where the symmetry forces the amplitude to 0 (MakeLongProblem).
    void SetParameters(int type, int length, int bandCount, int gridDensity) override;
    void SetBand(int band, double lowerEdge, double upperEdge, double value,
                 double weight) override;
    // The other designers' rules with a length of 3..kMaxLength and no grid.
    int Validate(int storeMessage) override;

    // Requires a specification Validate accepts. Writes one line per pass of
    // the exchange that made the taps, the start and the precision, the report
    // with the measured error and the coefficients to `log`; returns length + 5
    // taps. The log is written at the end, so a stopped design writes nothing.
    // Every exchange, the shorter designs of the start included, looks for a
    // stop before each pass; only the full-length exchanges (double, then long
    // double when it runs) report their passes to the control, as done of
    // the pass limit with the spread after the pass; so do those of the shorter
    // lengths tried where the optimum lies below the precision. Then the log
    // names the shorter length after the precision, and its passes, start,
    // precision and deviation are those of the shorter design.
    double* Design(DesignLog& log, int bitWidth) override;

    // Not converged when the exchange ended above kSpreadTolerance, or when the
    // measured error exceeds the deviation by more than 1 % in long double too,
    // unless a shorter length's centred taps stand in, which converged.
    std::optional<NonConvergence> ConvergenceFailure() const override;

    // After Design: the deviation >= 0 of the final approximation (NaN when
    // the exchange broke down), the passes of the exchange that made the taps,
    // and its final spread.
    double Deviation() const { return deviation_; }
    int Passes() const { return passes_; }
    double Spread() const { return spread_; }
    // After Design: the largest weighted error of the taps on the fine grid,
    // and whether they came from the long double exchange.
    double MeasuredError() const { return measuredError_; }
    bool ExtendedPrecision() const { return extendedPrecision_; }

private:
    RemezParameters parameters_;
    std::array<BandSpec, 10> bands_{};
    double deviation_ = 0.0;
    int passes_ = 0;
    double spread_ = 0.0;
    double measuredError_ = 0.0;
    bool extendedPrecision_ = false;
    bool converged_ = false;
    int threadCount_ = 0;
};

#include "remez/remez_exchange.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "remez/remez_deviation_check.h"
#include "remez/remez_report.h"

namespace {

// A difference to an extremal abscissa of exactly 0.0 (coincident abscissae, where
// the division is impossible) is replaced by kCoincidentReplacement and logged.
// Distinct abscissae are used as they are, however close: near f = 0, where
// cos(2 pi f) is flat, a dense grid puts neighbours well within 1.0e-6 of each
// other, and the single-precision band of the published program (|difference|
// < 1.0e-6) corrupted every long dense design with a band at 0.
constexpr double kCoincidentReplacement = 0.0001;

// Closeness of a sample abscissa to an extremal abscissa in the coefficient
// recovery; a single-precision constant in the published program, kept so.
constexpr double kSampleTolerance = 1.0e-6f;

// The search looks for a new extremal beyond the ends of the set only where the
// error beats the end extremal's error by this factor.
constexpr double kEndMargin = 1.00001;

void WriteDivisionByZero(DesignLog& log) {
    log.Write(";\r\n");
    log.Write("; DIVISION BY ZERO ERROR - POSSIBLE REASON:\r\n");
    log.Write("; - TWO BANDS WITH SAME DESIRED FREQUENCY\r\n");
    log.Write("; - RESPONSE BEHIND EACH OTHER -> TRY ONE BAND\r\n;\r\n");
}

}  // namespace

CRemezExchange::CRemezExchange(RemezGrid grid, int coefficientCount,
                               const std::vector<int>& initialExtremals)
    : grid_(std::move(grid)),
      r_(coefficientCount),
      g_(grid_.PointCount()),
      twoPi_(0.0),
      extremals_(static_cast<size_t>(r_) + 3, 0),
      x_(static_cast<size_t>(r_) + 3, 0.0),
      lagrange_(static_cast<size_t>(r_) + 3, 0.0),
      y_(static_cast<size_t>(r_) + 3, 0.0),
      alpha_(static_cast<size_t>(r_) + 3, 0.0),
      error_(static_cast<size_t>(g_) + 1, 0.0),
      errorPass_(static_cast<size_t>(g_) + 1, 0),
      a_(static_cast<size_t>(r_) + 3, 0.0),
      p_(static_cast<size_t>(r_) + 3, 0.0),
      q_(static_cast<size_t>(r_) + 3, 0.0) {
    const double pi = 4.0 * std::atan(1.0);
    twoPi_ = pi + pi;
    std::copy(initialExtremals.begin(), initialExtremals.end(), extremals_.begin() + 1);
    // Every evaluation of the error needs cos(2 pi grid(l)); it is formed once.
    gridAbscissa_.resize(grid_.frequency.size());
    for (int l = 1; l <= g_; ++l) {
        gridAbscissa_[static_cast<size_t>(l)] =
            std::cos(twoPi_ * grid_.frequency[static_cast<size_t>(l)]);
    }
}

double CRemezExchange::ExtremalFrequency(int j) const {
    return grid_.frequency[static_cast<size_t>(extremals_[static_cast<size_t>(j)])];
}

void CRemezExchange::LagrangeCoefficient(int k, int n, int m) {
    // Each product is a chain of dependent multiplications; kLagrangeLanes of them
    // run side by side, each over the same j in the same order.
    const int count = std::min(kLagrangeLanes, n - k + 1);
    const double* x = x_.data();
    double q[kLagrangeLanes];
    double d[kLagrangeLanes];
    for (int i = 0; i < kLagrangeLanes; ++i) {
        q[i] = x[k + std::min(i, count - 1)];
        d[i] = 1.0;
    }
    for (int l = 1; l <= m; ++l) {
        for (int j = l; j <= n; j += m) {
            for (int i = 0; i < kLagrangeLanes; ++i) {
                if (j != k + i) {
                    d[i] = 2.0 * d[i] * (q[i] - x[j]);
                }
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        lagrange_[static_cast<size_t>(k + i)] = 1.0 / d[i];
    }
}

double CRemezExchange::InterpolateResponse(DesignLog& log, int k, int n) {
    return InterpolateAt(log, gridAbscissa_[static_cast<size_t>(k)], n);
}

double CRemezExchange::InterpolateAt(DesignLog& log, double xf, int n) {
    double p = 0.0;
    double d = 0.0;
    for (int j = 1; j <= n; ++j) {
        double c = xf - x_[static_cast<size_t>(j)];
        if (c == 0.0) {
            WriteDivisionByZero(log);
            c = kCoincidentReplacement;
        }
        c = lagrange_[static_cast<size_t>(j)] / c;
        d = d + c;
        p = p + c * y_[static_cast<size_t>(j)];
    }
    return p / d;
}

double CRemezExchange::WeightedError(DesignLog& log, int l, int next) {
    const size_t at = static_cast<size_t>(l);
    if (errorPass_[at] != iterationCount_) {
        const bool withNext =
            next >= 1 && next <= g_ && errorPass_[static_cast<size_t>(next)] != iterationCount_;
        const size_t second = withNext ? static_cast<size_t>(next) : at;
        double response[2];
        bool onExtremal[2];
        InterpolatePair(gridAbscissa_[at], gridAbscissa_[second], response, onExtremal);
        if (withNext) {
            CacheError(next, response[1], onExtremal[1]);
        }
        if (!CacheError(l, response[0], onExtremal[0])) {
            // The logging evaluation, every time the point is asked for.
            return (InterpolateResponse(log, l, r_ + 1) - grid_.desired[at]) * grid_.weight[at];
        }
    }
    return error_[at];
}

bool CRemezExchange::CacheError(int l, double response, bool onExtremal) {
    if (onExtremal) {
        return false;
    }
    const size_t at = static_cast<size_t>(l);
    error_[at] = (response - grid_.desired[at]) * grid_.weight[at];
    errorPass_[at] = iterationCount_;
    return true;
}

void CRemezExchange::InterpolatePair(double xf0, double xf1, double (&response)[2],
                                     bool (&onExtremal)[2]) {
    // Two lanes, one per abscissa, so that both divisions by the differences to an
    // extremal issue as one instruction.
    using Pair = double __attribute__((vector_size(16)));
    const int n = r_ + 1;
    const double* x = x_.data();
    const double* lagrange = lagrange_.data();
    const double* y = y_.data();
    // Each lane sums exactly as InterpolateAt does; the divisions do not depend on
    // the sums, so they run ahead of them.
    const Pair xf = {xf0, xf1};
    // Lane i is all ones once a difference of lane i was exactly 0.0; a NaN
    // difference never counts as coincident.
    using Mask = long long __attribute__((vector_size(16)));
    Mask coincident = {0, 0};
    Pair p = {0.0, 0.0};
    Pair d = {0.0, 0.0};
    for (int j = 1; j <= n; ++j) {
        const Pair c = xf - x[j];
        coincident |= c == 0.0;
        const Pair q = lagrange[j] / c;
        d = d + q;
        p = p + q * y[j];
    }
    response[0] = p[0] / d[0];
    response[1] = p[1] / d[1];
    onExtremal[0] = coincident[0] != 0;
    onExtremal[1] = coincident[1] != 0;
}

void CRemezExchange::ReportNoConvergence(DesignLog& log) {
    converged_ = false;
    WriteFailureBanner(log);
    log.Write(";");
}

void CRemezExchange::RemezExchange(DesignLog& log, const DesignControl& control, int passLimit) {
    double previousDeviation = -1.0;
    iterationCount_ = 0;
    converged_ = true;
    stopped_ = false;
    for (;;) {
        if (iterationCount_ > 0) {
            control.Report(DesignStage::kExchange, std::min(iterationCount_, passLimit), passLimit);
        }
        if (control.StopRequested()) {
            stopped_ = true;
            return;
        }
        extremals_[static_cast<size_t>(r_) + 2] = g_ + 1;
        if (++iterationCount_ > passLimit) {
            // The published program stops here silently; a design cut short must
            // not read as converged.
            ReportNoConvergence(log);
            break;
        }
        int nu = 1;
        if (!SolveForExtremals(log, previousDeviation, nu)) {
            ReportNoConvergence(log);
            break;
        }
        if (!SearchExtremals(log, nu)) {
            break;
        }
    }
    ComputeCoefficients(log);
    // A set the search accepts can still leave coefficients that do not hold the
    // deviation on the grid, or are not finite; such a design must not read as good.
    if (converged_ && !ErrorWithinDeviation()) {
        ReportNoConvergence(log);
    }
}

bool CRemezExchange::ErrorWithinDeviation() const {
    std::vector<double> approximation(static_cast<size_t>(g_));
    for (int first = 1; first <= g_; first += kSeriesLanes) {
        const int count = std::min(kSeriesLanes, g_ - first + 1);
        CosineSeries(&gridAbscissa_[static_cast<size_t>(first)], count,
                     &approximation[static_cast<size_t>(first - 1)]);
    }
    // The grid's arrays are 1-based.
    const size_t points = approximation.size();
    return HoldsDeviation(approximation, std::span(grid_.desired).subspan(1, points),
                          std::span(grid_.weight).subspan(1, points), deviation_);
}

void CRemezExchange::CosineSeries(const double* x, int count, double* value) const {
    // Clenshaw's recurrence, one chain of dependent steps per abscissa; the lanes
    // run side by side (lanes beyond count repeat the last abscissa).
    double lane[kSeriesLanes];
    double next[kSeriesLanes] = {};
    double afterNext[kSeriesLanes] = {};
    for (int i = 0; i < kSeriesLanes; ++i) {
        lane[i] = x[std::min(i, count - 1)];
    }
    for (int k = r_ - 1; k >= 1; --k) {
        const double a = alpha_[static_cast<size_t>(k + 1)];
        for (int i = 0; i < kSeriesLanes; ++i) {
            const double current = a + 2.0 * lane[i] * next[i] - afterNext[i];
            afterNext[i] = next[i];
            next[i] = current;
        }
    }
    for (int i = 0; i < count; ++i) {
        value[i] = alpha_[1] + lane[i] * next[i] - afterNext[i];
    }
}

bool CRemezExchange::SolveForExtremals(DesignLog& log, double& previousDeviation, int& nu) {
    const int nz = r_ + 1;
    for (int j = 1; j <= nz; ++j) {
        x_[static_cast<size_t>(j)] =
            gridAbscissa_[static_cast<size_t>(extremals_[static_cast<size_t>(j)])];
    }
    const int m = (r_ - 1) / 15 + 1;
    for (int k = 1; k <= nz; k += kLagrangeLanes) {
        LagrangeCoefficient(k, nz, m);
    }

    // The deviation of the best approximation on the current extremal set.
    double numerator = 0.0;
    double denominator = 0.0;
    int sign = 1;
    for (int j = 1; j <= nz; ++j) {
        const size_t l = static_cast<size_t>(extremals_[static_cast<size_t>(j)]);
        numerator = numerator + lagrange_[static_cast<size_t>(j)] * grid_.desired[l];
        denominator = denominator + sign * lagrange_[static_cast<size_t>(j)] / grid_.weight[l];
        sign = -sign;
    }
    deviation_ = numerator / denominator;
    log.Printf(";DEVIATION = %10f\r\n", deviation_);

    nu = 1;
    if (deviation_ > 0.0) {
        nu = -1;
    }
    deviation_ = -nu * deviation_;

    // The values the approximation takes at the extremals: the desired response
    // plus the deviation, alternating in sign.
    sign = nu;
    for (int j = 1; j <= nz; ++j) {
        const size_t l = static_cast<size_t>(extremals_[static_cast<size_t>(j)]);
        y_[static_cast<size_t>(j)] = grid_.desired[l] + sign * deviation_ / grid_.weight[l];
        sign = -sign;
    }

    // The deviation must grow strictly from pass to pass; a NaN fails too.
    if (!(deviation_ > previousDeviation)) {
        return false;
    }
    previousDeviation = deviation_;
    return true;
}

bool CRemezExchange::SearchExtremals(DesignLog& log, int nu) {
    // Steps of the search; the comments at each case say what it does.
    enum class Step { A, B, C, C2, D, F, E, G, H, I, J, K };

    std::vector<int>& ext = extremals_;
    const auto at = [](int i) { return static_cast<size_t>(i); };
    const int nz = r_ + 1;
    const int nzz = r_ + 2;

    int j = 1;              // extremal position
    int l = 0;              // grid index
    int lo = 0;             // lower fence
    int hi = 0;             // upper fence
    int s = -nu;            // expected sign of the error
    double best = 0.0;      // largest signed error so far for extremal j
    int changes = 0;        // extremals moved in this search
    int endFlag = 0;        // 1 or 6: point found / not found below; +10 found above
    double y1 = 0.0;        // error magnitude at the first extremal
    double ynz = 0.0;       // and at the last
    int k1 = ext[1];        // lowest first extremal seen
    int knz = ext[at(nz)];  // highest last extremal seen
    int s1 = 0;

    // s * e(point) when it beats best strictly, stored in `value`. `next` is the
    // point the search will most likely ask for next.
    double value = 0.0;
    const auto beats = [&](int point, int next) {
        value = s * WeightedError(log, point, next);
        return value - best > 0.0;
    };

    Step step = Step::A;
    for (;;) {
        switch (step) {
            case Step::A:  // Next extremal: climb above it or look below it.
                if (j == nzz) {
                    ynz = best;
                }
                if (j >= nzz) {
                    step = Step::E;
                    break;
                }
                hi = ext[at(j + 1)];
                l = ext[at(j)] + 1;
                s = -s;
                if (j == 2) {
                    y1 = best;
                }
                best = deviation_;
                // Unless l beats it, step C looks next at extremal(j) - 1 = l - 2.
                if (l < hi && beats(l, l - 2)) {
                    best = value;
                    step = Step::B;
                } else {
                    l = ext[at(j)];
                    step = Step::C;
                }
                break;

            case Step::B:  // Climb while the error grows; the extremal moves up.
                for (;;) {
                    ++l;
                    if (l >= hi || !beats(l, l + 1)) {
                        break;
                    }
                    best = value;
                }
                ext[at(j)] = l - 1;
                lo = l - 1;
                ++changes;
                ++j;
                step = Step::A;
                break;

            case Step::C:  // Look below the extremal for a larger error.
                --l;
                if (l <= lo) {
                    step = Step::D;
                } else if (beats(l, l - 1)) {
                    best = value;
                    step = Step::C2;
                } else if (changes > 0) {
                    step = Step::F;
                }
                break;

            case Step::C2:  // Descend while the error grows; the extremal moves down.
                for (;;) {
                    --l;
                    if (l <= lo || !beats(l, l - 1)) {
                        break;
                    }
                    best = value;
                }
                lo = ext[at(j)];
                ext[at(j)] = l + 1;
                ++j;
                ++changes;
                step = Step::A;
                break;

            case Step::D:  // Nothing below: keep it, or look above it once more.
                l = ext[at(j)] + 1;
                if (changes > 0) {
                    ext[at(j)] = l - 1;
                    lo = l - 1;
                    ++changes;
                    ++j;
                    step = Step::A;
                    break;
                }
                step = Step::F;
                for (;;) {
                    ++l;
                    if (l >= hi) {
                        break;
                    }
                    if (beats(l, l + 1)) {
                        best = value;
                        step = Step::B;
                        break;
                    }
                }
                break;

            case Step::F:  // Keep the extremal where it is.
                lo = ext[at(j)];
                ++j;
                step = Step::A;
                break;

            case Step::E:  // Ends: look below the first extremal for a larger error.
                if (j > nzz) {
                    step = Step::G;
                    break;
                }
                k1 = std::min(k1, ext[1]);
                knz = std::max(knz, ext[at(nz)]);
                s1 = s;
                s = -nu;
                l = 0;
                hi = k1;
                best = ynz * kEndMargin;
                endFlag = 1;
                step = Step::H;
                for (;;) {
                    ++l;
                    if (l >= hi) {
                        endFlag = 6;
                        break;
                    }
                    if (beats(l, l + 1)) {
                        // The climb stores the point in position r + 2.
                        best = value;
                        j = nzz;
                        step = Step::B;
                        break;
                    }
                }
                break;

            case Step::G:  // Back from a climb or descent in position r + 2.
                if (endFlag > 9) {
                    step = Step::J;
                    break;
                }
                if (best > y1) {
                    y1 = best;
                }
                k1 = ext[at(nzz)];
                step = Step::H;
                break;

            case Step::H:  // Look above the last extremal for a larger error.
                l = g_ + 1;
                lo = knz;
                s = -s1;
                best = y1 * kEndMargin;
                step = Step::I;
                for (;;) {
                    --l;
                    if (l <= lo) {
                        break;
                    }
                    if (beats(l, l - 1)) {
                        // The descent stores the point in position r + 2.
                        j = nzz;
                        best = value;
                        endFlag += 10;
                        step = Step::C2;
                        break;
                    }
                }
                break;

            case Step::I:  // Nothing above: insert the point found below, if any.
                if (endFlag == 6) {
                    step = Step::K;
                    break;
                }
                for (int i = 1; i <= r_; ++i) {
                    ext[at(nzz - i)] = ext[at(nz - i)];
                }
                ext[1] = k1;
                return true;

            case Step::J:  // Append the point found above, dropping the first.
            {
                const int kn = ext[at(nzz)];
                for (int i = 1; i <= r_; ++i) {
                    ext[at(i)] = ext[at(i + 1)];
                }
                ext[at(nz)] = kn;
                return true;
            }

            case Step::K:  // Converged when no extremal moved.
                return changes > 0;
        }
    }
}

void CRemezExchange::ComputeCoefficients(DesignLog& log) {
    const auto at = [](int i) { return static_cast<size_t>(i); };
    const int nz = r_ + 1;
    const int cn = 2 * r_ - 1;
    const double delta = 1.0 / cn;
    x_[at(r_ + 2)] = -2.0;  // sentinel that ends the scan below

    // Transformation choice: sample the whole of 0..0.5, or map the grid's own
    // frequency range onto the samples when it covers less.
    const double gridLow = grid_.frequency[1];
    const double gridHigh = grid_.frequency[at(g_)];
    const bool wholeRange = (gridLow < 0.01 && gridHigh > 0.49) || r_ <= 3;
    double aa = 0.0;
    double bb = 0.0;
    if (!wholeRange) {
        const double c1 = gridAbscissa_[1];
        const double c2 = gridAbscissa_[at(g_)];
        aa = 2.0 / (c1 - c2);
        bb = -(c1 + c2) / (c1 - c2);
    }

    // Samples a(1..r) of the approximation at equally spaced abscissae, taken from
    // the extremal ordinates where an extremal lies within the tolerance.
    int l = 1;
    for (int j = 1; j <= r_; ++j) {
        double ft = (j - 1) * delta;
        double xt = std::cos(twoPi_ * ft);
        if (!wholeRange) {
            xt = (xt - bb) / aa;
            const double xt1 = std::sqrt(1.0 - xt * xt);
            ft = std::atan2(xt1, xt) / twoPi_;
        }
        for (;;) {
            const double xe = x_[at(l)];
            // Written so that a NaN sample takes this branch instead of running past
            // the sentinel.
            if (!(xt <= xe)) {
                a_[at(j)] = xt - xe < kSampleTolerance
                                ? y_[at(l)]
                                : InterpolateAt(log, std::cos(twoPi_ * ft), nz);
                break;
            }
            if (xe - xt < kSampleTolerance) {
                a_[at(j)] = y_[at(l)];
                break;
            }
            ++l;
        }
        if (l > 1) {
            --l;
        }
    }

    // Inverse DFT of the samples; cos(2 pi k (j - 1) / cn) repeats with period cn
    // in k (j - 1), so cn cosines serve all r^2 products.
    std::vector<double> cosine(at(cn));
    for (int i = 0; i < cn; ++i) {
        cosine[at(i)] = std::cos(twoPi_ * i / cn);
    }
    for (int j = 1; j <= r_; ++j) {
        double sum = 0.0;
        for (int k = 1; k <= r_ - 1; ++k) {
            sum = sum + a_[at(k + 1)] * cosine[at(k * (j - 1) % cn)];
        }
        alpha_[at(j)] = 2.0 * sum + a_[1];
    }
    for (int j = 2; j <= r_; ++j) {
        alpha_[at(j)] = 2.0 * alpha_[at(j)] / cn;
    }
    alpha_[1] = alpha_[1] / cn;

    // Back from the mapped variable to cos(2 pi f): a polynomial recurrence in p and
    // q, with a as scratch.
    if (!wholeRange) {
        const int nm1 = r_ - 1;
        p_[1] = 2.0 * alpha_[at(r_)] * bb + alpha_[at(r_ - 1)];
        p_[2] = 2.0 * aa * alpha_[at(r_)];
        q_[1] = alpha_[at(r_ - 2)] - alpha_[at(r_)];
        for (int j = 2; j <= nm1; ++j) {
            if (j == nm1) {
                aa = 0.5 * aa;
                bb = 0.5 * bb;
            }
            p_[at(j + 1)] = 0.0;
            for (int k = 1; k <= j; ++k) {
                a_[at(k)] = p_[at(k)];
                p_[at(k)] = 2.0 * bb * a_[at(k)];
            }
            p_[2] = p_[2] + 2.0 * aa * a_[1];
            for (int k = 1; k <= j - 1; ++k) {
                p_[at(k)] = p_[at(k)] + q_[at(k)] + aa * a_[at(k + 1)];
            }
            for (int k = 3; k <= j + 1; ++k) {
                p_[at(k)] = p_[at(k)] + aa * a_[at(k - 1)];
            }
            if (j != nm1) {
                for (int k = 1; k <= j; ++k) {
                    q_[at(k)] = -a_[at(k)];
                }
                q_[1] = q_[1] + alpha_[at(r_ - j - 1)];
            }
        }
        for (int j = 1; j <= r_; ++j) {
            alpha_[at(j)] = p_[at(j)];
        }
    }
    if (r_ <= 3) {
        alpha_[at(r_ + 1)] = 0.0;
        alpha_[at(r_ + 2)] = 0.0;
    }
}

#include "remez/remez_alt_exchange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Below this magnitude a barycentric product is replaced by it, keeping the
// coefficient finite when two extremal abscissae (nearly) coincide.
constexpr double kSmallestProduct = 0.00001;

// An evaluation this close to an extremal abscissa returns that extremal's value.
constexpr double kCoincidence = 1.0e-7;

constexpr double kConvergedSpread = 0.0001;

}  // namespace

RemezAltExchange::RemezAltExchange(const RemezAltGrid& grid, int r)
    : grid_(grid),
      r_(r),
      gridAbscissa_(grid.frequency.size()),
      error_(grid.frequency.size()),
      extremals_(static_cast<size_t>(r) + 1),
      x_(static_cast<size_t>(r) + 1),
      lambda_(static_cast<size_t>(r) + 1),
      y_(static_cast<size_t>(r) + 1) {
    for (size_t i = 0; i < gridAbscissa_.size(); ++i) {
        gridAbscissa_[i] = std::cos(kTwoPi * grid.frequency[i]);
    }
    SpreadExtremals();
}

RemezAltExchange::Outcome RemezAltExchange::Run(int maxPasses, const DesignControl& control) {
    Outcome outcome = Outcome::kPassLimit;
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (pass > 0) {
            control.Report(DesignStage::kExchange, pass, maxPasses);
        }
        if (control.StopRequested()) {
            return Outcome::kStopped;
        }
        SolveInterpolation();
        if (!ComputeErrors()) {
            outcome = Outcome::kNotFinite;
            break;
        }
        if (!FindExtremals()) {
            const bool exactFit = std::ranges::all_of(error_, [](double e) { return e == 0.0; });
            outcome = exactFit ? Outcome::kConverged : Outcome::kExtremaLost;
            break;
        }
        if (HasConverged()) {
            outcome = Outcome::kConverged;
            break;
        }
    }
    SolveInterpolation();
    return outcome;
}

// Extremal i = i * (g - 1) / r in integer arithmetic: the first and the last
// grid point and r - 1 points evenly between them.
void RemezAltExchange::SpreadExtremals() {
    const long long last = static_cast<long long>(grid_.frequency.size()) - 1;
    for (int i = 0; i <= r_; ++i) {
        extremals_[static_cast<size_t>(i)] = static_cast<int>(i * last / r_);
    }
}

// Interpolation through the extremals with the alternating deviation:
// x(i) = cos(2 pi f(i)); lambda(i) = 1 / prod_k 2 (x(i) - x(k)), the product
// taken in m interleaved strides so that it neither overflows nor underflows;
// delta = sum lambda D / sum sigma lambda / W with sigma = +1, -1, ...;
// y(i) = D(i) - sigma(i) delta / W(i).
void RemezAltExchange::SolveInterpolation() {
    for (int i = 0; i <= r_; ++i) {
        x_[i] = gridAbscissa_[static_cast<size_t>(extremals_[i])];
    }
    const int m = (r_ - 1) / 15 + 1;
    for (int i = 0; i <= r_; ++i) {
        double d = 1.0;
        for (int s = 0; s < m; ++s) {
            for (int k = s; k <= r_; k += m) {
                if (k != i) {
                    d = 2.0 * d * (x_[i] - x_[k]);
                }
            }
        }
        if (std::fabs(d) < kSmallestProduct) {
            d = kSmallestProduct;
        }
        lambda_[i] = 1.0 / d;
    }

    double numerator = 0.0;
    double denominator = 0.0;
    double sign = 1.0;
    for (int i = 0; i <= r_; ++i) {
        const size_t e = static_cast<size_t>(extremals_[i]);
        numerator += lambda_[i] * grid_.desired[e];
        denominator += sign * lambda_[i] / grid_.weight[e];
        sign = -sign;
    }
    const double delta = numerator / denominator;
    deviation_ = std::fabs(delta);

    sign = 1.0;
    for (int i = 0; i <= r_; ++i) {
        const size_t e = static_cast<size_t>(extremals_[i]);
        y_[i] = grid_.desired[e] - sign * delta / grid_.weight[e];
        sign = -sign;
    }
}

double RemezAltExchange::EvaluateResponse(double f) const {
    return EvaluateAtAbscissa(std::cos(kTwoPi * f));
}

// Barycentric formula: sum (lambda(i) / (xc - x(i))) y(i) / sum lambda(i) / (xc - x(i)).
double RemezAltExchange::EvaluateAtAbscissa(double xc) const {
    double numerator = 0.0;
    double denominator = 0.0;
    for (int i = 0; i <= r_; ++i) {
        double c = xc - x_[i];
        if (std::fabs(c) < kCoincidence) {
            return y_[i];
        }
        c = lambda_[i] / c;
        denominator += c;
        numerator += c * y_[i];
    }
    return numerator / denominator;
}

bool RemezAltExchange::ComputeErrors() {
    bool finite = true;
    for (size_t i = 0; i < error_.size(); ++i) {
        error_[i] = (grid_.desired[i] - EvaluateAtAbscissa(gridAbscissa_[i])) * grid_.weight[i];
        finite = finite && std::isfinite(error_[i]);
    }
    return finite;
}

// Collects every local extremum of the error in ascending grid order (a
// positive maximum or a negative minimum, plateaus counted once at their right
// end), prunes the list to r + 1 entries and takes it as the new extremal set.
// Returns false, leaving the set as it was, when fewer than r + 1 are found.
bool RemezAltExchange::FindExtremals() {
    const std::vector<double>& e = error_;
    const size_t g = e.size();
    extrema_.clear();
    if ((e[0] > 0 && e[0] > e[1]) || (e[0] < 0 && e[0] < e[1])) {
        extrema_.push_back(0);
    }
    for (size_t i = 1; i + 1 < g; ++i) {
        if ((e[i] >= e[i - 1] && e[i] > e[i + 1] && e[i] > 0) ||
            (e[i] <= e[i - 1] && e[i] < e[i + 1] && e[i] < 0)) {
            extrema_.push_back(static_cast<int>(i));
        }
    }
    if ((e[g - 1] > 0 && e[g - 1] > e[g - 2]) || (e[g - 1] < 0 && e[g - 1] < e[g - 2])) {
        extrema_.push_back(static_cast<int>(g - 1));
    }
    if (extrema_.size() < extremals_.size()) {
        return false;
    }
    PruneExtrema();
    extremals_.assign(extrema_.begin(), extrema_.begin() + r_ + 1);
    return true;
}

// Removes one extremum at a time until r + 1 are left: the smallest magnitude
// up to the first pair of equal signs (one of a non-alternating pair must go),
// or, when the whole list alternates and one entry is surplus, the smaller of
// the two ends (on a tie the first).
void RemezAltExchange::PruneExtrema() {
    auto magnitude = [this](size_t entry) {
        return std::fabs(error_[static_cast<size_t>(extrema_[entry])]);
    };
    auto error = [this](size_t entry) { return error_[static_cast<size_t>(extrema_[entry])]; };
    const size_t wanted = static_cast<size_t>(r_) + 1;
    while (extrema_.size() > wanted) {
        const size_t k = extrema_.size();
        bool up = error(0) > 0;
        bool alternating = true;
        size_t smallest = 0;
        for (size_t j = 1; j < k; ++j) {
            if (magnitude(j) < magnitude(smallest)) {
                smallest = j;
            }
            if (up && error(j) < 0) {
                up = false;
            } else if (!up && error(j) > 0) {
                up = true;
            } else {
                alternating = false;
                break;
            }
        }
        if (alternating && k == wanted + 1) {
            smallest = magnitude(k - 1) < magnitude(0) ? k - 1 : 0;
        }
        extrema_.erase(extrema_.begin() + static_cast<std::ptrdiff_t>(smallest));
    }
}

// Converged when the error magnitudes at the extremals agree within a relative
// spread of 0.0001; a spread that is not a number (all magnitudes 0, or NaN)
// counts as converged, since no further pass can improve it.
bool RemezAltExchange::HasConverged() const {
    double largest = std::fabs(error_[static_cast<size_t>(extremals_[0])]);
    double smallest = largest;
    for (int i = 1; i <= r_; ++i) {
        const double magnitude = std::fabs(error_[static_cast<size_t>(extremals_[i])]);
        largest = std::fmax(largest, magnitude);
        smallest = std::fmin(smallest, magnitude);
    }
    return !((largest - smallest) / largest >= kConvergedSpread);
}

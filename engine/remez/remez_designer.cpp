/*
 * Turns a band specification into filter taps by running one exchange over a dense frequency grid.
 * Parameters and bands are stored first, then checked, then designed from. The design reshapes the
 * grid for the filter's symmetry, lets the exchange find the cosine coefficients, converts them to
 * half an impulse response and mirrors that into the full set. Quantized taps go to the caller,
 * while the report also receives the unquantized half.
 */
#include "remez/remez_designer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "remez/remez_exchange.h"
#include "remez/remez_grid.h"
#include "remez/remez_impulse.h"
#include "remez/remez_report.h"

namespace {

// Initial extremals equally spaced along the grid: r + 1 indices in 1..g, the
// last g.
std::vector<int> SpreadExtremals(int r, int g) {
    std::vector<int> extremals(static_cast<size_t>(r) + 1);
    // With r = 4 and g = 11 the spacing is 2.5, which truncates to 1, 3, 6, 8; the last index, 11,
    // is set directly so rounding cannot miss the grid's end.
    const double spacing = static_cast<double>(g - 1) / r;
    for (int j = 1; j <= r; ++j) {
        extremals[static_cast<size_t>(j - 1)] = static_cast<int>((j - 1) * spacing + 1.0);
    }
    extremals[static_cast<size_t>(r)] = g;
    return extremals;
}

}  // namespace

void CRemezDesigner::SetParameters(int type, int length, int bandCount, int gridDensity) {
    parameters_ = {type, length, bandCount, gridDensity};
}

void CRemezDesigner::SetBand(int band, double lowerEdge, double upperEdge, double value,
                             double weight) {
    // Bands count from 1; a number outside the array is ignored without an error.
    if (band < 1 || band > static_cast<int>(bands_.size())) {
        return;
    }
    bands_[static_cast<size_t>(band - 1)] = {lowerEdge, upperEdge, value, weight};
}

int CRemezDesigner::Validate(int storeMessage) {
    // The point count is passed as a callback, so the grid is built only if the specification
    // check asks for it.
    std::string error = RemezSpecificationError(parameters_, bands_, [this] {
        return BuildRemezGrid(parameters_, bands_, shapes_).PointCount();
    });
    if (error.empty()) {
        error = BandShapeError(parameters_.type, parameters_.bandCount, bands_, shapes_);
    }
    if (error.empty()) {
        return 1;
    }
    if (storeMessage != 0) {
        errorText_ = error;
    }
    return 0;
}

double* CRemezDesigner::Design(DesignLog& log, int bitWidth) {
    const int n = parameters_.length;
    StartDesign(bitWidth, n);
    const bool antisymmetric = parameters_.type != kBandpass;
    const bool odd = n % 2 == 1;
    const int r = RemezCoefficientCount(parameters_.type, n);

    RemezGrid grid = BuildRemezGrid(parameters_, bands_, shapes_);
    TransformForSymmetry(grid, parameters_.type, n);
    // Read before the grid is moved into the exchange.
    const int g = grid.PointCount();
    CRemezExchange exchange(std::move(grid), r, SpreadExtremals(r, g));
    const int passLimit = PassLimit(CRemezExchange::kMaxPasses);
    exchange.RemezExchange(log, control_, passLimit);
    // A stopped exchange has computed no coefficients, so nothing after this point may use it.
    if (exchange.Stopped()) {
        stopped_ = true;
        return taps_.data();
    }
    deviation_ = exchange.Deviation();
    converged_ = exchange.Converged();
    // The pass that finds the limit reached is started but never run.
    passes_ = std::min(exchange.IterationCount(), passLimit);

    const std::vector<double> h = ImpulseHalf(exchange.Alpha(), r, antisymmetric, odd);
    const std::vector<double> taps = MirroredTaps(h, r, n, antisymmetric);
    for (int i = 0; i < n; ++i) {
        taps_[static_cast<size_t>(i)] = QuantizeTap(taps[static_cast<size_t>(i)]);
    }

    // The taps and results are already stored, so skipping an unread report changes nothing the
    // caller receives.
    if (!log.Reads()) {
        return taps_.data();
    }
    ClassicReport report;
    report.parameters = parameters_;
    report.bands = bands_;
    report.impulseHalf = h;
    report.coefficientCount = r;
    report.deviation = deviation_;
    // The exchange numbers its extremals from 1 and holds one more than there are coefficients.
    for (int j = 1; j <= r + 1; ++j) {
        report.extremalFrequencies.push_back(exchange.ExtremalFrequency(j));
    }
    report.bitWidth = bitWidth;
    report.taps = std::span<const double>(taps_.data(), static_cast<size_t>(n));
    WriteClassicReport(log, report);
    return taps_.data();
}

std::optional<NonConvergence> CRemezDesigner::ConvergenceFailure() const {
    if (converged_) {
        return std::nullopt;
    }
    return NonConvergence{"classic", passes_, deviation_, std::nullopt};
}

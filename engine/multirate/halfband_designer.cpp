/*
 * Designs half-band filters by solving a one-band equiripple problem of about half the length and
 * expanding its result to the full filter. SetParameters and SetBand store the specification,
 * which Validate checks and Design reads. Design runs the exchange on the small problem,
 * interleaves its taps with zeros around a centre of 0.5, quantizes them and writes the report.
 * The deviation and convergence state kept from the exchange are what ConvergenceFailure answers
 * from, so it has meaning only after a design.
 */
#include "multirate/halfband_designer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "multirate/kind_band_table.h"
#include "remez/remez_exchange.h"
#include "remez/remez_grid.h"
#include "remez/remez_impulse.h"
#include "remez/remez_report.h"

namespace {

// r + 1 grid indices in 1..g spread evenly, the last g.
std::vector<int> SpreadExtremals(int r, int g) {
    std::vector<int> extremals(static_cast<size_t>(r) + 1);
    // Needs r > 0, and g > r for distinct indices: with r = 4 and g = 11 the spacing is 2.5 and
    // truncation gives 1, 3, 6, 8, then g itself.
    const double spacing = static_cast<double>(g - 1) / r;
    for (int j = 1; j <= r; ++j) {
        extremals[static_cast<size_t>(j - 1)] = static_cast<int>((j - 1) * spacing + 1.0);
    }
    // Set directly, so that rounding in the spacing cannot miss the last grid point.
    extremals[static_cast<size_t>(r)] = g;
    return extremals;
}

// The one-band problem of a half-band of `parameters` and pass band edge fp:
// the symmetric filter of length (N + 1) / 2 approximating 0.5 on 0..2fp.
RemezParameters SubproblemParameters(const RemezParameters& parameters) {
    return {kBandpass, (parameters.length + 1) / 2, 1, parameters.gridDensity};
}

// The full filter's taps from the subproblem's g[0..2K-1]: g[j] at 2j, the
// centre 0.5, every other tap 0, the odd-distance taps negated for a highpass.
std::vector<double> InterleavedTaps(const std::vector<double>& g, bool highpass) {
    const size_t n = 2 * g.size() - 1;
    std::vector<double> taps(n, 0.0);
    for (size_t j = 0; j < g.size(); ++j) {
        // An even-length g changes sign about frequency 0.5, so a response near 0.5 on 0..2fp
        // becomes 1 in the pass band and 0 in its mirror image; negating g exchanges the two.
        taps[2 * j] = highpass ? -g[j] : g[j];
    }
    // With g.size() even, the centre index is odd and falls between the copied taps: 6 values give
    // n = 11, filled at 0, 2, ..., 10, with the centre at 5.
    taps[n / 2] = 0.5;
    return taps;
}

}  // namespace

void CHalfbandDesigner::SetParameters(int type, int length, int bandCount, int gridDensity) {
    parameters_ = {type, length, bandCount, gridDensity};
}

void CHalfbandDesigner::SetBand(int band, double lowerEdge, double upperEdge, double value,
                                double weight) {
    // Bands count from 1; a number out of range is ignored without an error.
    if (band < 1 || band > static_cast<int>(bands_.size())) {
        return;
    }
    bands_[static_cast<size_t>(band - 1)] = {lowerEdge, upperEdge, value, weight};
}

int CHalfbandDesigner::Validate(int storeMessage) {
    std::string error = KindSpecificationError({}, parameters_, bands_, shapes_);
    if (error.empty()) {
        // Reached only once the half-band rules hold; the grid is built only if the callback is
        // called.
        error = RemezSpecificationError(parameters_, bands_, [this] {
            return BuildRemezGrid(parameters_, bands_, shapes_).PointCount();
        });
    }
    if (error.empty()) {
        return 1;
    }
    if (storeMessage != 0) {
        errorText_ = error;
    }
    return 0;
}

double* CHalfbandDesigner::Design(DesignLog& log, int bitWidth) {
    const int n = parameters_.length;
    StartDesign(bitWidth, n);
    const RemezParameters sub = SubproblemParameters(parameters_);
    const std::array<BandSpec, 1> subBand{BandSpec{0.0, 2.0 * bands_[0].upperEdge, 0.5, 1.0}};
    const int r = RemezCoefficientCount(kBandpass, sub.length);

    RemezGrid grid = BuildRemezGrid(sub, subBand, {});
    TransformForSymmetry(grid, kBandpass, sub.length);
    // Read before the grid is moved into the exchange.
    const int g = grid.PointCount();
    CRemezExchange exchange(std::move(grid), r, SpreadExtremals(r, g));
    exchange.RemezExchange(log, control_);
    if (exchange.Stopped()) {
        // A stopped run leaves before the deviation and taps are taken over and writes no report.
        stopped_ = true;
        return taps_.data();
    }
    deviation_ = exchange.Deviation();
    converged_ = exchange.Converged();
    passes_ = std::min(exchange.IterationCount(), CRemezExchange::kMaxPasses);

    const std::vector<double> subHalf = ImpulseHalf(exchange.Alpha(), r, false, false);
    const std::vector<double> taps =
        InterleavedTaps(MirroredTaps(subHalf, r, sub.length, false), highpass_);
    for (int i = 0; i < n; ++i) {
        taps_[static_cast<size_t>(i)] = QuantizeTap(taps[static_cast<size_t>(i)]);
    }

    const int fullR = RemezCoefficientCount(kBandpass, n);
    // Filled from index 1 with the unquantized taps up to and including the centre.
    std::vector<double> half(static_cast<size_t>(fullR) + 2, 0.0);
    std::copy(taps.begin(), taps.begin() + fullR, half.begin() + 1);
    // The subproblem's extremals f' in 0..2fp are the pass band's at f' / 2
    // and, mirrored, the stop band's at 0.5 - f' / 2.
    std::vector<double> extremals;
    for (int j = 1; j <= r + 1; ++j) {
        const double f = exchange.ExtremalFrequency(j) / 2.0;
        extremals.push_back(f);
        extremals.push_back(0.5 - f);
    }
    // The pairs arrive interleaved, as f' = 0.4 gives 0.2 and 0.3, so they are put in ascending
    // order.
    std::sort(extremals.begin(), extremals.end());

    ClassicReport report;
    report.parameters = parameters_;
    report.bands = bands_;
    // The values are swapped in a copy, leaving the stored specification unchanged for another
    // design.
    std::array<BandSpec, 10> highpassBands = bands_;
    if (highpass_) {
        std::swap(highpassBands[0].value, highpassBands[1].value);
        report.bands = highpassBands;
    }
    report.impulseHalf = half;
    report.coefficientCount = fullR;
    report.deviation = deviation_;
    // Weights are not used: both bands' deviation is the exchange's, whatever
    // the table's weights say.
    const std::array<double, 10> deviations{deviation_, deviation_};
    report.bandDeviations = deviations;
    report.extremalFrequencies = extremals;
    report.bitWidth = bitWidth;
    report.taps = std::span<const double>(taps_.data(), static_cast<size_t>(n));
    WriteClassicReport(log, report);
    return taps_.data();
}

std::optional<NonConvergence> CHalfbandDesigner::ConvergenceFailure() const {
    if (converged_) {
        return std::nullopt;
    }
    return NonConvergence{"classic", passes_, deviation_, std::nullopt};
}

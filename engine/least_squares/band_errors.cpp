/*
 * Measures how far a finished set of taps strays from each band's desired response.
 * MeasureBandErrors runs a single FFT whose amplitudes all bands share, then gives each band its
 * own BandMeasure and passes both to MeasureBand. That function takes errors from the grid where
 * the band covers it and from direct sums elsewhere, tracking the peak and the integral of the
 * square together. BandMeasure::Error serves both routes, so grid and off-grid samples are
 * compared with the same desired response.
 */
#include "least_squares/band_errors.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "least_squares/gauss_legendre.h"
#include "long/long_fft.h"
#include "remez/fir_designer.h"

namespace {

// The order of the rule on the pieces between an edge and the grid, each
// shorter than five grid steps: far beyond what the integrand asks.
constexpr int kEdgeRuleOrder = 16;

// The points per tap of the fine grid over 0..1.
constexpr size_t kGridPointsPerTap = 64;

// A(f) by direct summation, in long double.
double AmplitudeAt(std::span<const double> taps, bool symmetric, double f) {
    const long double pi = std::numbers::pi_v<long double>;
    const long double n = static_cast<long double>(taps.size());
    long double sum = 0.0L;
    for (size_t i = 0; i < taps.size(); ++i) {
        // The angle is measured from the centre of the filter, so mirrored taps get opposite
        // angles: for N = 4 the factors are 3, 1, -1, -3. Cosines then add symmetric pairs and
        // sines add antisymmetric ones, which leaves a real amplitude.
        const long double angle = pi * f * (n - 1 - 2 * static_cast<long double>(i));
        sum += taps[i] * (symmetric ? std::cos(angle) : std::sin(angle));
    }
    return static_cast<double>(sum);
}

// A(k / L), k = 0..L/2, from one real FFT of the zero-padded taps.
std::vector<double> AmplitudeOnGrid(std::span<const double> taps, bool symmetric, size_t size) {
    const size_t n = taps.size();
    const std::vector<std::complex<double>> bins =
        RealTransform(std::vector<double>(taps.begin(), taps.end()), size);
    // Both ends count, f = 0 and f = 1/2, hence the extra entry.
    std::vector<double> amplitude(size / 2 + 1);
    for (size_t k = 0; k <= size / 2; ++k) {
        // Bin k is exp(-i pi k (N - 1) / L) times A (symmetric) or i A; the
        // angle is reduced exactly.
        const size_t turns = (k * (n - 1)) % (2 * size);
        const double angle = std::numbers::pi * static_cast<double>(turns) / size;
        // Turning the bin forward by the angle removes the delay of (N - 1) / 2 samples and leaves
        // A on one axis. With N = 5 and L = 512, bin 256 has 1024 mod 1024 = 0 turns, so it needs
        // no rotation.
        const std::complex<double> aligned = bins[k] * std::polar(1.0, angle);
        amplitude[k] = symmetric ? aligned.real() : aligned.imag();
    }
    return amplitude;
}

// Binds one band to the taps and evaluates the signed error A - D. It keeps references and a span,
// not copies, so the band, shape and taps must outlive it.
class BandMeasure {
public:
    BandMeasure(int type, const BandSpec& band, const BandShape& shape,
                std::span<const double> taps)
        : type_(type), band_(band), shape_(shape), taps_(taps) {}

    double Error(double f, double amplitude) const {
        const double desired =
            type_ == kDifferentiator ? band_.value * f : ShapedValue(shape_, band_, f);
        return amplitude - desired;
    }
    double DirectError(double f) const {
        return Error(f, AmplitudeAt(taps_, type_ == kBandpass, f));
    }

    // integral of the squared error over [a, b] by Gauss-Legendre on direct sums.
    long double DirectSquareIntegral(double a, double b, const GaussLegendreRule& rule) const {
        long double sum = 0.0L;
        for (size_t i = 0; i < rule.nodes.size(); ++i) {
            // Maps a node from [-1, 1] to [a, b]; node 0 lands on the midpoint. The factor (b - a)
            // / 2 on return is the matching change of variable, and makes an empty interval
            // integrate to 0.
            const double f = static_cast<double>(a + (b - a) * (1 + rule.nodes[i]) / 2);
            const long double e = DirectError(f);
            sum += rule.weights[i] * e * e;
        }
        return sum * (static_cast<long double>(b) - a) / 2;
    }

private:
    int type_;
    const BandSpec& band_;
    const BandShape& shape_;
    std::span<const double> taps_;
};

BandErrorFigures MeasureBand(const BandMeasure& measure, const BandSpec& band,
                             const std::vector<double>& amplitude, size_t size,
                             const GaussLegendreRule& rule) {
    const double lower = band.lowerEdge;
    const double upper = band.upperEdge;
    const double lowerError = measure.DirectError(lower);
    const double upperError = measure.DirectError(upper);
    BandErrorFigures figures;
    // The edges seed the maximum because they usually fall between grid points, where the loop
    // below would miss them.
    figures.deviation = std::max(std::abs(lowerError), std::abs(upperError));
    // A band of one point has no width to divide by, so its RMS is the error at that point.
    if (!(upper > lower)) {
        figures.rms = std::abs(lowerError);
        return figures;
    }
    const double step = 1.0 / static_cast<double>(size);
    // Rounding inward keeps the samples inside the band. For L = 256 and a band 0.1..0.2, 25.6 and
    // 51.2 give k = 26..51: 26 points, 25 cells, of which Boole's rule takes 24 and the
    // Gauss-Legendre pieces span 0.4 and 1.2 steps.
    const size_t first = static_cast<size_t>(std::ceil(lower * static_cast<double>(size)));
    const size_t last =
        std::min(static_cast<size_t>(std::floor(upper * static_cast<double>(size))), size / 2);
    std::vector<long double> squares;
    for (size_t k = first; k <= last && first <= last; ++k) {
        const double e = measure.Error(static_cast<double>(k) * step, amplitude[k]);
        figures.deviation = std::max(figures.deviation, std::abs(e));
        squares.push_back(static_cast<long double>(e) * e);
    }
    // Boole's rule on 4 q cells of the grid, the rest by Gauss-Legendre.
    const size_t cells = squares.empty() ? 0 : squares.size() - 1;
    // Boole's rule needs groups of four cells; up to three left over join the upper edge piece.
    const size_t boole = cells - cells % 4;
    long double integral = 0.0L;
    // A band too narrow for one group is integrated whole from edge to edge, even when it holds no
    // grid point.
    if (boole == 0) {
        integral = measure.DirectSquareIntegral(lower, upper, rule);
    } else {
        for (size_t c = 0; c < boole; c += 4) {
            // Neighbouring groups share an end sample, so squares[c + 4] is used again as the next
            // squares[c]. The weights sum to 90, and 90 x 2 / 45 gives the four steps a group
            // spans.
            integral += (7 * squares[c] + 32 * squares[c + 1] + 12 * squares[c + 2] +
                         32 * squares[c + 3] + 7 * squares[c + 4]) *
                        (2 * static_cast<long double>(step) / 45);
        }
        const double booleStart = static_cast<double>(first) * step;
        const double booleEnd = static_cast<double>(first + boole) * step;
        integral += measure.DirectSquareIntegral(lower, booleStart, rule);
        integral += measure.DirectSquareIntegral(booleEnd, upper, rule);
    }
    figures.rms =
        static_cast<double>(std::sqrt(integral / (static_cast<long double>(upper) - lower)));
    return figures;
}

}  // namespace

std::vector<BandErrorFigures> MeasureBandErrors(const RemezParameters& parameters,
                                                std::span<const BandSpec> bands,
                                                std::span<const BandShape> shapes,
                                                std::span<const double> taps) {
    // Types other than kBandpass are antisymmetric and take the sine form.
    const bool symmetric = parameters.type == kBandpass;
    const size_t size = PowerOfTwoAtLeast(kGridPointsPerTap * taps.size());
    const std::vector<double> amplitude = AmplitudeOnGrid(taps, symmetric, size);
    const GaussLegendreRule rule = MakeGaussLegendreRule(kEdgeRuleOrder);
    std::vector<BandErrorFigures> figures;
    for (int b = 0; b < parameters.bandCount; ++b) {
        const BandSpec& band = bands[static_cast<size_t>(b)];
        const BandMeasure measure(parameters.type, band, shapes[static_cast<size_t>(b)], taps);
        figures.push_back(MeasureBand(measure, band, amplitude, size, rule));
    }
    return figures;
}

#include "remez/remez_alt_designer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "remez/remez_alt_exchange.h"
#include "remez/remez_alt_grid.h"
#include "remez/remez_designer.h"
#include "test_support/design_log_text.h"
#include "test_support/remez_test_spec.h"

namespace {

struct RecordingNotifier : DesignNotifier {
    void Notify(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

struct Specification {
    int type;
    int length;
    int gridDensity;
    std::vector<BandSpec> bands;
};

struct Result {
    std::vector<double> taps;  // length + 5 entries, as Design returns them
    std::string log;
};

Result RunDesigner(CFirDesigner& designer, const Specification& s, int bitWidth) {
    ConfigureDesigner(MakeRemezSpec(s.type, s.length, s.gridDensity, s.bands), designer);
    EXPECT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, bitWidth);
    return {std::vector<double>(taps, taps + s.length + 5), out.str()};
}

Result RunAlternate(const Specification& s, int bitWidth, RecordingNotifier& notifier) {
    CRemezAltDesigner designer(notifier);
    return RunDesigner(designer, s, bitWidth);
}

Result RunAlternate(const Specification& s, int bitWidth = 0) {
    RecordingNotifier notifier;
    return RunAlternate(s, bitWidth, notifier);
}

std::string GoldenPath(const std::string& name) {
    return std::string(TAPFORGE_SOURCE_DIR) + "/engine/remez/tests/golden/" + name;
}

// Taps of a golden file: one per line after the "#" line naming the call.
std::vector<double> ReadTaps(const std::string& name) {
    std::istringstream in(ReadFileBytes(GoldenPath(name)));
    std::vector<double> taps;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            taps.push_back(std::strtod(line.c_str(), nullptr));
        }
    }
    return taps;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A line that is one number and nothing else (a coefficient line).
bool ParseNumberLine(const std::string& line, double& value) {
    char* end = nullptr;
    value = std::strtod(line.c_str(), &end);
    return !line.empty() && end == line.c_str() + line.size();
}

// |H(f)| of the taps, f normalised.
double Magnitude(const std::vector<double>& taps, int length, double f) {
    std::complex<double> sum;
    for (int n = 0; n < length; ++n) {
        sum += taps[n] * std::polar(1.0, -2.0 * std::numbers::pi * f * n);
    }
    return std::abs(sum);
}

double MaxDifference(const std::vector<double>& a, const std::vector<double>& b, int count) {
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
        largest = std::fmax(largest, std::fabs(a[i] - b[i]));
    }
    return largest;
}

const Specification kLowpass31{1, 31, 16, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}};
const Specification kHilbert31{3, 31, 16, {{0.05, 0.45, 1.0, 1.0}}};
const Specification kDifferentiator32{2, 32, 16, {{0.0, 0.45, 1.0, 1.0}}};

// ---------------------------------------------------------------------------
// The report, against goldens laid out from scipy.signal.remez taps with the
// report's literals (engine/remez/tests/golden/alt_scipy_goldens.py). The two
// designers agree to about 1e-14 on these designs, so every line matches byte
// for byte except the "%.14E" coefficients of small taps, compared as numbers.

struct ReportCase {
    const char* name;
    Specification specification;
    int bitWidth;
    const char* golden;
};

void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class RemezAltReport : public testing::TestWithParam<ReportCase> {};

TEST_P(RemezAltReport, MatchesTheGoldenReport) {
    const ReportCase& c = GetParam();
    const std::vector<std::string> expected = SplitLines(ReadFileBytes(GoldenPath(c.golden)));
    const std::vector<std::string> actual =
        SplitLines(RunAlternate(c.specification, c.bitWidth).log);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        double want = 0.0;
        double got = 0.0;
        if (c.bitWidth == 0 && ParseNumberLine(expected[i], want) &&
            ParseNumberLine(actual[i], got) && actual[i].size() == expected[i].size()) {
            EXPECT_NEAR(got, want, 1e-13) << "line " << i + 1;
        } else {
            EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RemezAltReport,
    testing::Values(
        ReportCase{"lowpass_31_floating_point", kLowpass31, 0, "alt_report_lowpass31_bw0.log"},
        // Odd antisymmetric: the centre line; quantized taps of -1e-16 print as 0.
        ReportCase{"hilbert_31_bit_width_16", kHilbert31, 16, "alt_report_hilbert31_bw16.log"}),
    [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Taps against scipy.signal.remez (the command heads each golden file). Where
// the grids of the two programs end differently the optimum moves a little,
// hence a tolerance per design.

struct ScipyCase {
    const char* name;
    Specification specification;
    const char* golden;
    double tolerance;
};

void PrintTo(const ScipyCase& c, std::ostream* out) {
    *out << c.name;
}

class RemezAltAgreesWithScipy : public testing::TestWithParam<ScipyCase> {};

TEST_P(RemezAltAgreesWithScipy, Taps) {
    const ScipyCase& c = GetParam();
    const std::vector<double> expected = ReadTaps(c.golden);
    ASSERT_EQ(static_cast<int>(expected.size()), c.specification.length);
    RecordingNotifier notifier;
    const Result result = RunAlternate(c.specification, 0, notifier);
    EXPECT_LE(MaxDifference(result.taps, expected, c.specification.length), c.tolerance);
    // Sound designs hold their deviation: nothing to tell.
    EXPECT_EQ(notifier.messages, std::vector<std::string>{});
    for (int i = c.specification.length; i < c.specification.length + 5; ++i) {
        EXPECT_EQ(result.taps[i], 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RemezAltAgreesWithScipy,
    testing::Values(
        ScipyCase{
            "bandpass_41_weighted",
            {1, 41, 16, {{0.0, 0.1, 0.0, 10.0}, {0.15, 0.3, 1.0, 1.0}, {0.35, 0.5, 0.0, 10.0}}},
            "alt_taps_bandpass41.txt",
            1e-13},
        // Even symmetric with a band up to 0.5, where the response is forced to 0.
        ScipyCase{"lowpass_32",
                  {1, 32, 16, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}},
                  "alt_taps_lowpass32.txt",
                  1e-13},
        ScipyCase{"differentiator_32", kDifferentiator32, "alt_taps_differentiator32.txt", 1e-4},
        ScipyCase{"differentiator_64_density_32",
                  {2, 64, 32, {{0.0, 0.45, 1.0, 1.0}}},
                  "alt_taps_differentiator64.txt",
                  1e-5},
        ScipyCase{"hilbert_31", kHilbert31, "alt_taps_hilbert31.txt", 1e-13},
        ScipyCase{"hilbert_32_up_to_0_5",
                  {3, 32, 16, {{0.05, 0.5, 1.0, 1.0}}},
                  "alt_taps_hilbert32.txt",
                  1e-4}),
    [](const testing::TestParamInfo<ScipyCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------

// The desired response of a differentiator rises with frequency (value x f) and
// its error is weighted relative to it; a flat desired response gives no
// differentiator at all.
TEST(RemezAltDesigner, DifferentiatorAmplitudeFollowsTheSlope) {
    const Specification differentiator{2, 31, 16, {{0.0, 0.45, 1.0, 1.0}}};
    const Result result = RunAlternate(differentiator);
    for (const double f : {0.05, 0.1, 0.2, 0.3, 0.4}) {
        EXPECT_NEAR(Magnitude(result.taps, 31, f), f, 0.01 * f) << "f = " << f;
    }
}

// Both designers solve the same problem and give antisymmetric taps the same sign.
TEST(RemezAltDesigner, AntisymmetricTapsTakeTheClassicSign) {
    for (const Specification& s : {kHilbert31, kDifferentiator32}) {
        CRemezDesigner classic;
        const Result expected = RunDesigner(classic, s, 0);
        const Result actual = RunAlternate(s);
        EXPECT_LE(MaxDifference(actual.taps, expected.taps, s.length), 1e-4) << "type " << s.type;
        EXPECT_EQ(actual.taps[0], -actual.taps[s.length - 1]);
    }
}

// A band of weight 0.0 is a don't-care band: the design is the one without it.
TEST(RemezAltDesigner, ZeroWeightBandIsDontCare) {
    const Specification withDontCare{
        1, 31, 16, {{0.0, 0.2, 1.0, 1.0}, {0.22, 0.28, 0.5, 0.0}, {0.3, 0.5, 0.0, 1.0}}};
    EXPECT_EQ(RunAlternate(withDontCare).taps, RunAlternate(kLowpass31).taps);
}

const Specification kPassLimitReached{
    1, 5, 14, {{0.035, 0.148, 1.0, 2.0}, {0.364, 0.408, 0.5, 2.0}, {0.411, 0.434, 0.5, 1.0}}};
// Two bands 0.01 and 0.05 wide for r = 18: after a few passes the error has fewer
// than 19 local extrema.
const Specification kExtremalSetLost{1, 35, 16, {{0.25, 0.26, 1.0, 1.0}, {0.35, 0.4, 0.0, 1.0}}};
// A valid band value near the largest double overflows the interpolation.
const Specification kErrorNotFinite{1, 35, 16, {{0.0, 0.2, 1e308, 1.0}, {0.3, 0.5, 0.0, 1.0}}};
// A Hilbert transformer of 20 taps on a band 0.07 wide: the exchange converges,
// but the sampled taps miss its deviation (remez_deviation_check_test).
const Specification kDeviationMissed{3, 20, 9, {{0.3, 0.37, 1.0, 1.0}}};

struct EndingCase {
    const char* name;
    const Specification* specification;
    const char* notice;  // what the notifier is told once; null: nothing
    bool finiteTaps;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

class RemezAltEnding : public testing::TestWithParam<EndingCase> {};

// Whatever ended the exchange other than convergence, or taps that do not hold a
// converged exchange's deviation, are told once through the notifier, and the
// design still writes a complete report and returns taps.
TEST_P(RemezAltEnding, IsNotifiedOnceAndTheDesignCompletes) {
    const EndingCase& c = GetParam();
    const Specification& specification = *c.specification;
    RecordingNotifier notifier;
    const Result result = RunAlternate(specification, 0, notifier);
    EXPECT_EQ(notifier.messages,
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    EXPECT_EQ(static_cast<int>(CoefficientLines(result.log).size()), specification.length);
    for (int i = 0; i < specification.length; ++i) {
        EXPECT_EQ(std::isfinite(result.taps[i]), c.finiteTaps) << "tap " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, RemezAltEnding,
    testing::Values(EndingCase{"converged", &kLowpass31, nullptr, true},
                    EndingCase{"pass_limit", &kPassLimitReached,
                               CRemezAltDesigner::kPassLimitMessage, true},
                    EndingCase{"extremal_set_lost", &kExtremalSetLost,
                               CRemezAltDesigner::kExtremaLostMessage, true},
                    EndingCase{"error_not_finite", &kErrorNotFinite,
                               CRemezAltDesigner::kNotFiniteMessage, false},
                    EndingCase{"taps_miss_the_deviation", &kDeviationMissed,
                               CRemezAltDesigner::kDeviationMissedMessage, true}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// Largest |amplitude - value| over 2001 frequencies spread across the band.
double BandError(const std::vector<double>& taps, int length, const BandSpec& band) {
    double largest = 0.0;
    for (int i = 0; i <= 2000; ++i) {
        const double f = band.lowerEdge + (band.upperEdge - band.lowerEdge) * i / 2000.0;
        largest = std::fmax(largest, std::fabs(Magnitude(taps, length, f) - band.value));
    }
    return largest;
}

// An even lowpass whose stop band is narrower than one grid step (0.5 / (16 x 32)):
// the band's only point, at 0.5, may not move down into the pass band with its
// desired value 0 (that gave a pass band error of 10.4). Like the classic grid,
// the band then keeps no point, and both designers give the same filter.
TEST(RemezAltDesigner, TopBandNarrowerThanAStepStaysOutOfTheBandBelow) {
    const Specification narrowTop{
        1, 64, 16, {{0.0, 0.49912109375, 1.0, 1.0}, {0.4994140625, 0.5, 0.0, 1.0}}};
    CRemezDesigner classic;
    const Result expected = RunDesigner(classic, narrowTop, 0);
    const Result actual = RunAlternate(narrowTop);
    for (const BandSpec& band : narrowTop.bands) {
        // Measured: 0.7568 (alternate) against 0.7562 (classic) in the pass band.
        EXPECT_LE(BandError(actual.taps, 64, band), 1.01 * BandError(expected.taps, 64, band))
            << "band from " << band.lowerEdge;
    }
}

// An error curve that is zero everywhere has no extrema: the exchange ends with
// the extremal set it had instead of reading entries that were never found.
TEST(RemezAltDesigner, ZeroErrorCurveKeepsTheLastCompleteExtremalSet) {
    // Band 2 is don't-care, so only the value 0.0 is approximated.
    const Specification zero{
        1, 21, 16, {{0.0, 0.2, 0.0, 1.0}, {0.25, 0.3, 1.0, 0.0}, {0.35, 0.5, 0.0, 1.0}}};
    RecordingNotifier notifier;
    const Result result = RunAlternate(zero, 0, notifier);
    EXPECT_TRUE(notifier.messages.empty());
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(result.taps[i], 0.0);
    }
}

// ---------------------------------------------------------------------------
// The grid as the exchange sees it.

struct GridCase {
    const char* name;
    RemezParameters parameters;
    std::vector<BandSpec> bands;
};

void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

class RemezAltGridShape : public testing::TestWithParam<GridCase> {};

// Ascending, inside the weighted bands, clear of the frequencies where the
// cosine-series factor vanishes (0 for antisymmetric responses, 0.5 where the
// response is forced to 0), every desired value and weight finite.
TEST_P(RemezAltGridShape, PointsLieInTheWeightedBands) {
    const GridCase& c = GetParam();
    const RemezAltGrid grid = MakeGrid(c.parameters, c.bands);
    const double step = RemezAltGridStep(c.parameters);
    const bool symmetric = c.parameters.type == 1;
    const bool vanishesAtHalf = symmetric == (c.parameters.length % 2 == 0);
    ASSERT_FALSE(grid.frequency.empty());
    for (size_t i = 0; i < grid.frequency.size(); ++i) {
        const double f = grid.frequency[i];
        if (i > 0) {
            EXPECT_GT(f, grid.frequency[i - 1]);
        }
        bool inWeightedBand = false;
        for (const BandSpec& band : c.bands) {
            inWeightedBand |= band.weight > 0.0 && f >= band.lowerEdge && f <= band.upperEdge;
        }
        EXPECT_TRUE(inWeightedBand) << "f = " << f;
        EXPECT_TRUE(std::isfinite(grid.desired[i]) && std::isfinite(grid.weight[i])) << "f = " << f;
        EXPECT_GT(grid.weight[i], 0.0) << "f = " << f;
    }
    if (!symmetric) {
        EXPECT_GE(grid.frequency.front(), step);
    }
    if (vanishesAtHalf) {
        EXPECT_LE(grid.frequency.back(), 0.5 - step);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Specifications, RemezAltGridShape,
    testing::Values(
        GridCase{"dont_care_band_gets_no_points",
                 {1, 31, 3, 16},
                 {{0.0, 0.2, 1.0, 1.0}, {0.22, 0.28, 0.5, 0.0}, {0.3, 0.5, 0.0, 1.0}}},
        GridCase{
            "even_lowpass_up_to_0_5", {1, 32, 2, 16}, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}},
        // Band 1 raised to the step: fewer points than its width promised.
        GridCase{"odd_hilbert_whole_band", {3, 31, 1, 16}, {{0.0, 0.5, 1.0, 1.0}}},
        GridCase{"even_differentiator_from_0", {2, 32, 1, 16}, {{0.0, 0.5, 1.0, 1.0}}},
        GridCase{"band_narrower_than_half_a_step",
                 {1, 31, 3, 16},
                 {{0.0, 0.2, 1.0, 1.0}, {0.25, 0.25001, 0.5, 1.0}, {0.3, 0.5, 0.0, 1.0}}}),
    [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

// An error curve with far more local extrema than 2r (a desired response that
// alternates at every grid point) is collected in full and pruned to r + 1.
TEST(RemezAltExchange, ManyExtremaArePrunedToAnExtremalSet) {
    RemezAltGrid grid;
    for (int i = 0; i < 200; ++i) {
        grid.frequency.push_back(0.0025 * i);
        grid.desired.push_back(i % 2 == 0 ? 1.0 : -1.0);
        grid.weight.push_back(1.0);
    }
    const int r = 4;
    RemezAltExchange exchange(grid, r);
    exchange.Run(CRemezAltDesigner::kMaxPasses);
    const std::vector<int>& extremals = exchange.Extremals();
    ASSERT_EQ(static_cast<int>(extremals.size()), r + 1);
    for (int i = 1; i <= r; ++i) {
        EXPECT_LT(extremals[i - 1], extremals[i]);
    }
}

}  // namespace

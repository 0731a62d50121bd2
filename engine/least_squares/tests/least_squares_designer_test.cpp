/*
 * Checks the least-squares designer from outside, through the DesignLeastSquares fixture, which
 * configures, validates and runs one design and returns its results. The parameterised cases
 * compare taps, and band RMS errors where a reference row exists, with golden files. The two
 * extended-precision tests compare the response and the objective instead, because the taps of
 * such ill-conditioned problems are a poor measure. The remaining tests cover the log text,
 * stopping, progress reports and the iteration limit.
 */
#include "least_squares/least_squares_designer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stop_token>
#include <string>
#include <vector>

#include "least_squares/tests/least_squares_fixture.h"
#include "test_support/design_log_text.h"

namespace {

// The scale is the largest reference tap, not each tap's own size, so a tap near zero is not held
// to a relative error it could not meet. The reference needs a nonzero entry, and taps must be at
// least as long as it is, because its length drives the loop.
double LargestRelativeDifference(const std::vector<double>& taps,
                                 const std::vector<double>& reference) {
    double scale = 0.0;
    double largest = 0.0;
    for (size_t i = 0; i < reference.size(); ++i) {
        scale = std::max(scale, std::abs(reference[i]));
        largest = std::max(largest, std::abs(taps[i] - reference[i]));
    }
    return largest / scale;
}

// A design and the golden taps of an independent solution of the same problem.
struct ReferenceCase {
    // Becomes the last part of the generated test's name, so it may hold only letters, digits and
    // underscores and must be unique within its suite.
    const char* name;
    RemezTestSpec spec;
    // Entry 0 belongs to band 1; bands past the end of the list are left flat.
    std::vector<BandShape> shapes;
    const char* file;  // in golden/, make_least_squares_goldens.py
    double tolerance;  // on the largest tap difference relative to the largest tap
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name rather
// than a dump of its bytes.
void PrintTo(const ReferenceCase& c, std::ostream* os) {
    *os << c.name;
}

class LeastSquaresReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

// The band RMS errors numpy_rms.txt holds for a numpy case's file: the
// independent taps' errors integrated by numpy's own quadrature; empty for
// the other cases.
std::vector<double> IndependentRmsErrors(const std::string& file) {
    std::ifstream in(LeastSquaresGoldenDir() + "numpy_rms.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        if (name == file) {
            // The stream has already given up the name, so the iterators take the rest of the line
            // as numbers, one for each band.
            return {std::istream_iterator<double>(fields), std::istream_iterator<double>()};
        }
    }
    // A name without a row gives an empty vector, which the caller takes to mean that there is
    // nothing to compare.
    return {};
}

// Runs once for each case of both suites below. The size check comes first and is fatal, because a
// reference of the wrong length would make the tap by tap comparison meaningless.
TEST_P(LeastSquaresReferenceTest, TapsMatchTheIndependentSolution) {
    const ReferenceCase& c = GetParam();
    const std::vector<double> reference = ReadGoldenNumbers(c.file);
    ASSERT_EQ(reference.size(), static_cast<size_t>(c.spec.parameters.length)) << c.file;
    const LeastSquaresDesign d = DesignLeastSquares(c.spec, c.shapes);
    // A solve that stopped at its iteration limit still returns taps, so convergence is asserted
    // separately, with the log as the message.
    ASSERT_FALSE(d.failure.has_value()) << d.log;
    EXPECT_LE(LargestRelativeDifference(d.taps, reference), c.tolerance);
    // The log's RMS ERROR row, against numpy's integral of the same errors.
    const std::vector<double> rms = IndependentRmsErrors(c.file);
    if (!rms.empty()) {
        // Fatal, because the loop below indexes both vectors by the same band number.
        ASSERT_EQ(d.rmsErrors.size(), rms.size());
        for (size_t b = 0; b < rms.size(); ++b) {
            // The tolerance is relative to each band's own error, so a stopband with a tiny error
            // is checked as strictly as a passband.
            EXPECT_NEAR(d.rmsErrors[b], rms[b], 1e-6 * rms[b]) << "band " << b + 1;
        }
    }
}

// What the three numbers mean depends on the kind. For kLinear the first is the response at the
// upper edge: a band of value 1 with a = 0.5 falls from 1 at its lower edge to 0.5 at its upper
// edge.
BandShape Shape(BandShapeKind kind, double a, double b = 0.0, double c = 0.0) {
    return BandShape{kind, {a, b, c}};
}

// scipy.signal.firls: odd lengths, flat and linear bands, normal matrices of
// condition below 1e8; taps within 1e-9.
INSTANTIATE_TEST_SUITE_P(
    Firls, LeastSquaresReferenceTest,
    ::testing::Values(
        ReferenceCase{"lowpass31",
                      MakeRemezSpec(kBandpass, 31, 16, {{0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}),
                      {},
                      "firls_lowpass31.txt",
                      1e-9},
        ReferenceCase{"bandpass61_weighted",
                      MakeRemezSpec(kBandpass, 61, 16,
                                    {{0, 0.1, 0, 10}, {0.15, 0.3, 1, 1}, {0.35, 0.5, 0, 10}}),
                      {},
                      "firls_bandpass61.txt",
                      1e-9},
        ReferenceCase{"linear45",
                      MakeRemezSpec(kBandpass, 45, 16, {{0, 0.25, 1, 1}, {0.32, 0.5, 0, 4}}),
                      {Shape(BandShapeKind::kLinear, 0.5)},
                      "firls_linear45.txt",
                      1e-9},
        ReferenceCase{"lowpass201_narrow_transition",
                      MakeRemezSpec(kBandpass, 201, 16, {{0, 0.2, 1, 1}, {0.21, 0.5, 0, 1}}),
                      {},
                      "firls_lowpass201.txt",
                      1e-9}),
    [](const auto& info) { return std::string(info.param.name); });

// numpy: the sampled problem by an orthogonal factorisation, for what firls
// does not design (even lengths, antisymmetric types, shapes, don't-care).
INSTANTIATE_TEST_SUITE_P(
    Numpy, LeastSquaresReferenceTest,
    ::testing::Values(
        ReferenceCase{"lowpass32_even",
                      MakeRemezSpec(kBandpass, 32, 16, {{0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}),
                      {},
                      "numpy_lowpass32.txt",
                      1e-9},
        ReferenceCase{"hilbert31",
                      MakeRemezSpec(kHilbertTransformer, 31, 16, {{0.05, 0.45, 1, 1}}),
                      {},
                      "numpy_hilbert31.txt",
                      1e-9},
        ReferenceCase{"hilbert32",
                      MakeRemezSpec(kHilbertTransformer, 32, 16, {{0.05, 0.5, 1, 1}}),
                      {},
                      "numpy_hilbert32.txt",
                      1e-9},
        ReferenceCase{"differentiator32",
                      MakeRemezSpec(kDifferentiator, 32, 16, {{0, 0.45, 1, 1}}),
                      {},
                      "numpy_differentiator32.txt",
                      1e-9},
        ReferenceCase{"differentiator33_two_bands",
                      MakeRemezSpec(kDifferentiator, 33, 16, {{0, 0.3, 2, 1}, {0.35, 0.5, 0, 3}}),
                      {},
                      "numpy_differentiator33.txt",
                      1e-9},
        ReferenceCase{"dont_care40",
                      MakeRemezSpec(kBandpass, 40, 16,
                                    {{0, 0.15, 1, 1}, {0.2, 0.3, 0.5, 0}, {0.35, 0.5, 0, 2}}),
                      {},
                      "numpy_dont_care40.txt",
                      1e-9},
        ReferenceCase{"invsinc41",
                      MakeRemezSpec(kBandpass, 41, 16, {{0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}),
                      {Shape(BandShapeKind::kInverseSinc, 1, 2)},
                      "numpy_invsinc41.txt",
                      1e-9},
        ReferenceCase{"cic41",
                      MakeRemezSpec(kBandpass, 41, 16, {{0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}),
                      {Shape(BandShapeKind::kCic, 8, 1, 4)},
                      "numpy_cic41.txt",
                      1e-9},
        ReferenceCase{"hilbert_linear40",
                      MakeRemezSpec(kHilbertTransformer, 40, 16, {{0.05, 0.45, 1, 1}}),
                      {Shape(BandShapeKind::kLinear, 0.5)},
                      "numpy_hilbert_linear40.txt",
                      1e-9}),
    [](const auto& info) { return std::string(info.param.name); });

// The ill-conditioned 401 taps against the optimum in 60 digits: its optimum
// lies far above the precision, so the objective and the response are held
// to 1e-9.
TEST(LeastSquaresExtendedPrecision, Lowpass401MatchesTheOptimum) {
    const std::vector<double> golden = ReadGoldenNumbers("mp_lowpass401.txt");
    // The first number is the optimal objective and the rest are pairs of frequency and amplitude.
    // Without a full pair the response comparison would loop zero times and pass with a difference
    // of 0.
    ASSERT_GT(golden.size(), 3u);
    const LeastSquaresDesign d =
        DesignLeastSquares(MakeRemezSpec(kBandpass, 401, 16, {{0, 0.2, 1, 1}, {0.21, 0.5, 0, 1}}));
    // golden[0] also scales the tolerance, so the objective must agree to nine digits however
    // small it is.
    EXPECT_NEAR(d.objective, golden[0], 1e-9 * golden[0]);
    EXPECT_LE(LargestResponseDifference(d.taps, golden), 1e-9);
}

// 101 taps, 0-0.1 / 0.3-0.5, normal matrix of condition 3.6e16: the optimum's
// error (objective 1.5e-33) lies below what long double normal equations
// resolve; the response is held to what the solve reaches.
TEST(LeastSquaresExtendedPrecision, Lowpass101ReachesThePrecisionFloor) {
    const std::vector<double> golden = ReadGoldenNumbers("mp_lowpass101.txt");
    ASSERT_GT(golden.size(), 3u);
    const LeastSquaresDesign d =
        DesignLeastSquares(MakeRemezSpec(kBandpass, 101, 16, {{0, 0.1, 1, 1}, {0.3, 0.5, 0, 1}}));
    // Reaching the precision floor has to count as convergence, not as a run into the iteration
    // limit.
    EXPECT_FALSE(d.failure.has_value());
    EXPECT_LE(LargestResponseDifference(d.taps, golden), 1e-7);
    // An absolute bound, since a tolerance relative to an optimum of 1.5e-33 would ask for more
    // than the arithmetic can resolve.
    EXPECT_LE(d.objective, 1e-17);
}

// Compares the whole log byte for byte, line ends included, for 16-bit coefficients. A change to
// any shared section writer that alters this output needs a new golden file.
TEST(LeastSquaresLog, MatchesTheGolden) {
    const LeastSquaresDesign d = DesignLeastSquares(
        MakeRemezSpec(kBandpass, 15, 16, {{0, 0.2, 1, 1}, {0.3, 0.5, 0, 2}}), {}, {}, 16);
    const std::string expected = ReadFileBytes(LeastSquaresGoldenDir() + "lowpass15_bits16.log");
    // Separates an empty golden from a wrong log, and keeps two empty strings from passing as a
    // match.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(d.log, expected);
}

TEST(LeastSquaresLog, FiveBandsMakeTwoGroupsEachWithItsRmsRow) {
    const LeastSquaresDesign d = DesignLeastSquares(MakeRemezSpec(kBandpass, 41, 16,
                                                                  {{0, 0.08, 0, 1},
                                                                   {0.1, 0.18, 1, 1},
                                                                   {0.2, 0.28, 0, 1},
                                                                   {0.3, 0.38, 1, 1},
                                                                   {0.4, 0.5, 0, 1}}));
    size_t rows = 0;
    // Each search starts one character past the last hit, so a row is counted once and the loop
    // ends at npos.
    for (size_t at = d.log.find(";RMS ERROR"); at != std::string::npos;
         at = d.log.find(";RMS ERROR", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 2u);
    ASSERT_EQ(d.deviations.size(), 5u);
    for (size_t b = 0; b < 5; ++b) {
        // A root mean square cannot exceed the largest magnitude it averages, so this order holds
        // in each band whatever the taps are.
        EXPECT_GE(d.deviations[b], d.rmsErrors[b]) << "band " << b + 1;
    }
}

// The stop is requested before the designer sees the token, so the solve has no iteration to show
// and the taps keep their zeros.
TEST(LeastSquaresControl, AStopBeforeTheFirstIterationLeavesZerosAndNoLog) {
    std::stop_source source;
    source.request_stop();
    const LeastSquaresDesign d =
        DesignLeastSquares(MakeRemezSpec(kBandpass, 31, 16, {{0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}), {},
                           DesignControl(source.get_token()));
    EXPECT_TRUE(d.stopped);
    EXPECT_TRUE(d.log.empty());
    EXPECT_TRUE(std::all_of(d.taps.begin(), d.taps.end(), [](double t) { return t == 0.0; }));
}

TEST(LeastSquaresControl, AStopDuringTheSolveEndsIt) {
    std::stop_source source;
    int reports = 0;
    const LeastSquaresDesign d =
        DesignLeastSquares(MakeRemezSpec(kBandpass, 401, 16, {{0, 0.2, 1, 1}, {0.21, 0.5, 0, 1}}),
                           {}, DesignControl(source.get_token(), [&](const DesignProgress&) {
                               // The callback itself requests the stop, on the fifth report. The
                               // count must still be 5 afterwards: one more iteration with a
                               // report would make it 6.
                               if (++reports == 5) {
                                   source.request_stop();
                               }
                           }));
    EXPECT_TRUE(d.stopped);
    EXPECT_EQ(reports, 5);
    // A stopped design writes nothing, not even the failure section; that is kept for solves that
    // use up their iterations.
    EXPECT_TRUE(d.log.empty());
}

TEST(LeastSquaresControl, ReportsEachIteration) {
    std::vector<DesignProgress> reports;
    const LeastSquaresDesign d = DesignLeastSquares(
        MakeRemezSpec(kBandpass, 61, 16, {{0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}), {},
        DesignControl(std::stop_token{}, [&](const DesignProgress& p) { reports.push_back(p); }));
    // Fatal, and it ties the number of callbacks to the iteration count the designer returns: one
    // report for each iteration.
    ASSERT_EQ(reports.size(), static_cast<size_t>(d.iterations));
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].stage, DesignStage::kExchange);
        // done counts from 1, so the first report, at i = 0, says 1.
        EXPECT_EQ(reports[i].done, static_cast<int>(i) + 1);
        // total is the limit and not a forecast, so a solve that converges early ends with done
        // below total.
        EXPECT_EQ(reports[i].total, CLeastSquaresDesigner::kMaxIterations);
    }
}

// The last two arguments are bit width 0 and an iteration limit of 3, too few for this
// ill-conditioned 401-tap design.
TEST(LeastSquaresControl, TheIterationLimitIsANonConvergence) {
    const LeastSquaresDesign d = DesignLeastSquares(
        MakeRemezSpec(kBandpass, 401, 16, {{0, 0.2, 1, 1}, {0.21, 0.5, 0, 1}}), {}, {}, 0, 3);
    ASSERT_TRUE(d.failure.has_value());
    EXPECT_EQ(d.failure->designer, "least squares");
    EXPECT_EQ(d.failure->passes, 3);
    // Compared exactly: the failure record must carry the largest band deviation itself, not a
    // rounded or recomputed figure.
    EXPECT_EQ(d.failure->deviation, *std::max_element(d.deviations.begin(), d.deviations.end()));
    EXPECT_FALSE(d.failure->spread.has_value());
    // rfind with position 0 can match only at the start, so this checks that the log opens with
    // the banner.
    EXPECT_EQ(d.log.rfind(";\r\n; ******** FAILURE TO CONVERGE *********\r\n", 0), 0u);
    EXPECT_NE(d.log.find(";ITERATIONS = 3\r\n"), std::string::npos);
}

}  // namespace

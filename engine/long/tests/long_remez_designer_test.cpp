#include "long/long_remez_designer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "long/tests/long_design_fixture.h"
#include "report/coefficient_trailer.h"
#include "test_support/design_log_text.h"
#include "test_support/scipy_reference.h"

// Parameters print as their names.
void PrintTo(const ScipyReferenceDesign& design, std::ostream* out) {
    *out << design.spec.name;
}

namespace {

RemezTestSpec SpecOf(const EquirippleSpecification& s) {
    return MakeRemezSpec(s.type, s.length, s.density, s.bands);
}

double LargestDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double largest = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

const char kFailureSection[] =
    ";\r\n; ******** FAILURE TO CONVERGE *********\r\n"
    "; *  THE FILTER DESIGN MAY BE CORRECT  *\r\n"
    "; * BUT SHOULD BE VERIFIED WITH AN FFT *\r\n"
    "; **************************************\r\n;PASSES = ";

// Points per tap for comparisons within 1e-4: at 16 the measurement itself
// can be 1 % low.
constexpr int kDensePoints = 512;

// Where the classic designer converges it finds the optimum on its grid; the
// long designer, without a grid, must do at least as well between the grid
// points, and where the two errors agree within 0.1 % (the same optimum) land
// on the same taps within tapTolerance. Where the classic's grid misses more,
// the long designer's better filter has other taps.
void ExpectAtLeastAsGoodAsClassic(const RemezTestSpec& spec, double tapTolerance = 1e-4) {
    const ClassicDesign classic = DesignClassic(spec);
    ASSERT_TRUE(classic.converged);
    const LongDesign design = DesignLong(spec);
    ASSERT_TRUE(design.converged) << design.log.substr(0, 2000);
    const RemezTestSpec constrained = ConstrainedSpec(spec);
    const double classicError = FineGridWeightedError(constrained, classic.taps, kDensePoints);
    const double longError = FineGridWeightedError(constrained, design.taps, kDensePoints);
    EXPECT_LE(longError, 1.0001 * classicError);
    if (classicError <= 1.001 * longError) {
        EXPECT_LE(LargestDifference(design.taps, classic.taps), tapTolerance)
            << "errors: long " << longError << ", classic " << classicError;
    }
}

std::vector<ScipyReferenceDesign> ClassicCorpus() {
    return LoadClassicScipyReference();
}

// A Hilbert transformer over the whole band cannot follow its desired 1 near
// f = 0: its error of 0.92 sits on the first grid step, and the taps follow
// that one edge so closely that optima equal within 0.03 % differ by 2e-4.
double TapTolerance(const EquirippleSpecification& spec) {
    return spec.type == kHilbertTransformer && spec.bands[0].lowerEdge == 0.0 ? 2e-4 : 1e-4;
}

std::string CorpusName(const testing::TestParamInfo<ScipyReferenceDesign>& info) {
    return info.param.spec.name;
}

class LongAgainstClassicCorpus : public testing::TestWithParam<ScipyReferenceDesign> {};

// Where the classic designer converges, the long one does at least as well.
// Where the classic stops at its pass limit, the long one converges to a
// better filter or, where the optimum is below what double holds (errors
// near 1e-16), says that it did not converge.
TEST_P(LongAgainstClassicCorpus, AtLeastAsGoodAsClassic) {
    const RemezTestSpec spec = SpecOf(GetParam().spec);
    const ClassicDesign classic = DesignClassic(spec);
    if (classic.converged) {
        ExpectAtLeastAsGoodAsClassic(spec, TapTolerance(GetParam().spec));
        return;
    }
    const LongDesign design = DesignLong(spec);
    if (design.converged) {
        const RemezTestSpec constrained = ConstrainedSpec(spec);
        EXPECT_LT(FineGridWeightedError(constrained, design.taps, kDensePoints),
                  FineGridWeightedError(constrained, classic.taps, kDensePoints));
        return;
    }
    EXPECT_EQ(design.failure->designer, "long");
    EXPECT_EQ(design.failure->passes, design.passes);
    // NaN when the exchange broke down before completing a pass.
    ASSERT_TRUE(design.failure->spread.has_value());
    EXPECT_TRUE(*design.failure->spread == design.spread ||
                (std::isnan(*design.failure->spread) && std::isnan(design.spread)));
    char figures[400];
    std::snprintf(figures, sizeof figures,
                  "%s%d\r\n;DEVIATION = %13E\r\n;Q = %13E\r\n;MEASURED ERROR = %13E\r\n",
                  kFailureSection, design.passes, design.deviation, design.spread,
                  design.measuredError);
    EXPECT_EQ(CountOccurrences(design.log, figures), 1) << design.log.substr(0, 1500);
    EXPECT_LT(design.log.find(figures), design.log.find(";FINITE IMPULSE"));
}

INSTANTIATE_TEST_SUITE_P(Corpus, LongAgainstClassicCorpus, testing::ValuesIn(ClassicCorpus()),
                         CorpusName);

struct KindCase {
    const char* name;
    int type;
    int length;
    std::vector<BandSpec> bands;
};

std::string KindName(const testing::TestParamInfo<KindCase>& info) {
    return info.param.name;
}

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

class LongLinearPhaseKinds : public testing::TestWithParam<KindCase> {};
class LongBelowPrecision : public testing::TestWithParam<KindCase> {};

// The four symmetries and the differentiator's relative weighting at a few
// hundred taps, where the classic designer still applies.
TEST_P(LongLinearPhaseKinds, MatchClassic) {
    const KindCase& c = GetParam();
    ExpectAtLeastAsGoodAsClassic(MakeRemezSpec(c.type, c.length, 16, c.bands));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LongLinearPhaseKinds,
    testing::Values(
        KindCase{"odd_symmetric", kBandpass, 301, {{0.0, 0.2, 1.0, 1.0}, {0.21, 0.5, 0.0, 3.0}}},
        KindCase{"even_symmetric", kBandpass, 300, {{0.0, 0.2, 1.0, 1.0}, {0.23, 0.5, 0.0, 3.0}}},
        KindCase{"odd_antisymmetric_hilbert", kHilbertTransformer, 301, {{0.01, 0.49, 1.0, 1.0}}},
        KindCase{"even_antisymmetric_hilbert", kHilbertTransformer, 300, {{0.01, 0.5, 1.0, 1.0}}},
        KindCase{"even_differentiator", kDifferentiator, 300, {{0.0, 0.5, 1.0, 1.0}}},
        KindCase{"even_differentiator_stopband",
                 kDifferentiator,
                 300,
                 {{0.0, 0.2, 1.0, 1.0}, {0.22, 0.5, 0.0, 1.0}}},
        KindCase{"odd_differentiator_stopband",
                 kDifferentiator,
                 301,
                 {{0.01, 0.3, 2.0, 1.0}, {0.32, 0.5, 0.0, 3.0}}},
        KindCase{"bandpass_dont_care",
                 kBandpass,
                 200,
                 {{0.0, 0.1, 0.0, 1.0},
                  {0.12, 0.14, 0.5, 0.0},
                  {0.16, 0.3, 1.0, 1.0},
                  {0.33, 0.5, 0.0, 2.0}}}),
    KindName);

// At 512 taps this lowpass ends the classic exchange at its pass limit; the
// long designer reaches the optimum, where the pass and stop band errors are
// equal.
TEST(LongNarrowTransition, ConvergesWhereClassicDoesNot) {
    const RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 512, 16, {{0.0, 0.1, 1.0, 1.0}, {0.11, 0.5, 0.0, 1.0}});
    ASSERT_FALSE(DesignClassic(spec).converged);
    const LongDesign design = DesignLong(spec);
    ASSERT_TRUE(design.converged);
    const double pass = FineGridWeightedError(OnlyBand(spec, 0), design.taps);
    const double stop = FineGridWeightedError(OnlyBand(spec, 1), design.taps);
    EXPECT_NEAR(pass / stop, 1.0, 1e-3) << pass << " " << stop;
}

// Lengths beyond what the precision can use: the optimum of the lowpass
// 0..0.2 / 0.3..0.5 at 1,000 taps is far below 1e-100, where the exchange's
// deviation underflows (0 to 1e-209). The longest shorter length the precision holds
// (about 170 taps, deviations near 2.5e-13) is designed instead and centred.
TEST_P(LongBelowPrecision, CentresTheLongestUsableLength) {
    const KindCase& c = GetParam();
    ExpectCentredBelowPrecision(MakeRemezSpec(c.type, c.length, 16, c.bands), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Floor, LongBelowPrecision,
    testing::Values(
        KindCase{"lowpass1000", kBandpass, 1000, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}},
        KindCase{"lowpass514", kBandpass, 514, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}},
        KindCase{"lowpass1001_odd", kBandpass, 1001, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}},
        KindCase{"hilbert1000", kHilbertTransformer, 1000, {{0.05, 0.45, 1.0, 1.0}}},
        KindCase{"hilbert1001", kHilbertTransformer, 1001, {{0.05, 0.45, 1.0, 1.0}}},
        KindCase{"differentiator600",
                 kDifferentiator,
                 600,
                 {{0.01, 0.3, 1.0, 1.0}, {0.4, 0.5, 0.0, 1.0}}},
        KindCase{"differentiator601",
                 kDifferentiator,
                 601,
                 {{0.01, 0.3, 1.0, 1.0}, {0.4, 0.5, 0.0, 1.0}}}),
    KindName);

// A specification whose optimum the precision holds keeps its own length.
TEST(LongWithinPrecision, KeepsItsOwnLength) {
    const LongDesign design =
        DesignLong(MakeRemezSpec(kBandpass, 121, 16, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}));
    ASSERT_TRUE(design.converged);
    EXPECT_EQ(design.log.find(";LENGTH:"), std::string::npos);
}

// The log of a small design: its pass lines, start and precision, the report
// with the deviation in %13E, the measured error, and a trailer holding the
// returned taps.
TEST(LongLog, HasTheSpecifiedLinesAndTheReturnedTaps) {
    const RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 35, 16, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}});
    for (const int bitWidth : {0, 16}) {
        const LongDesign design = DesignLong(spec, bitWidth);
        ASSERT_TRUE(design.converged);
        const std::string& log = design.log;
        EXPECT_EQ(CountOccurrences(log, ";PASS "), design.passes);
        char last[80];
        std::snprintf(last, sizeof last, ";PASS %5d  DEVIATION = %13E  Q = %13E\r\n", design.passes,
                      design.deviation, design.spread);
        const std::string start = ";START: UNIFORM\r\n;PRECISION: DOUBLE\r\n";
        EXPECT_EQ(log.find(std::string(last) + start), log.rfind(";PASS ")) << log.substr(0, 600);
        EXPECT_EQ(log.find(";PASS     1  DEVIATION = "), 0u);
        EXPECT_NE(log.find(start + ";\r\r\n;\r\r\n;FINITE IMPULSE RESPONSE (FIR)\r\n"),
                  std::string::npos);
        EXPECT_NE(log.find(";FILTER LENGTH = 35\r\n"), std::string::npos);
        EXPECT_EQ(CountOccurrences(log, ";H("), 18);
        char deviation[40];
        std::snprintf(deviation, sizeof deviation, "\r\n;DEVIATION          %13E   ",
                      design.deviation);
        EXPECT_NE(log.find(deviation), std::string::npos);
        char measured[80];
        std::snprintf(measured, sizeof measured, "\r\n;MEASURED ERROR = %13E ON ",
                      design.measuredError);
        EXPECT_NE(log.find(measured), std::string::npos);
        EXPECT_EQ(log.find("EXTREMAL"), std::string::npos);
        EXPECT_EQ(log.find("FAILURE"), std::string::npos);
        const std::vector<std::string> coefficients = CoefficientLines(log);
        ASSERT_EQ(coefficients.size(), design.taps.size());
        for (size_t i = 0; i < coefficients.size(); ++i) {
            EXPECT_EQ(coefficients[i], TrailerTapText(bitWidth, design.taps[i]));
        }
        if (bitWidth > 0) {
            EXPECT_NE(log.find(";BITWIDTH = 16 --> SUM OF FILTER TAPS = "), std::string::npos);
        }
    }
}

// A longer design starts from the scaled reference of a shorter one.
TEST(LongLog, LongerDesignStartsByReferenceScaling) {
    const LongDesign design = DesignLong(
        MakeRemezSpec(kBandpass, 601, 16, {{0.0, 0.2, 1.0, 1.0}, {0.21, 0.5, 0.0, 1.0}}));
    ASSERT_TRUE(design.converged);
    EXPECT_NE(design.log.find("\r\n;START: REFERENCE SCALING\r\n;PRECISION: DOUBLE\r\n"),
              std::string::npos);
}

// At 251 taps this lowpass's optimum (2.7e-10) is close enough to double's
// rounding that the double exchange's taps miss their deviation by more than
// 1 %; the long double exchange, started from the double one's extremal set,
// holds it.
TEST(LongPrecision, ExtendedWhereDoubleMissesTheDeviation) {
    const RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 251, 16, {{0.0, 0.2, 1.0, 1.0}, {0.25, 0.5, 0.0, 1.0}});
    const LongDesign design = DesignLong(spec);
    ASSERT_TRUE(design.converged);
    EXPECT_TRUE(design.extendedPrecision);
    EXPECT_NE(design.log.find("\r\n;START: REFERENCE SCALING\r\n;PRECISION: LONG DOUBLE\r\n"),
              std::string::npos);
    EXPECT_EQ(CountOccurrences(design.log, ";PASS "), design.passes);
    EXPECT_LE(design.measuredError, 1.01 * design.deviation);
    EXPECT_LE(FineGridWeightedError(spec, design.taps, kDensePoints), 1.01 * design.deviation);
}

// The pieces are shared among threads; the taps must not depend on how many.
TEST(LongThreads, OneThreadAndManyGiveTheSameTaps) {
    const RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 1001, 16, {{0.0, 0.2, 1.0, 1.0}, {0.205, 0.5, 0.0, 1.0}});
    const LongDesign one = DesignLong(spec, 0, 1);
    const LongDesign many = DesignLong(spec, 0, 7);
    ASSERT_TRUE(one.converged);
    EXPECT_EQ(one.taps, many.taps);
    EXPECT_EQ(one.log, many.log);
}

// A stop asked for from another thread while the exchange runs ends the design
// before its next pass: all-zero taps and nothing written.
TEST(LongStop, StopFromAnotherThreadReturnsZeroTaps) {
    const RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 101, 16, {{0.0, 0.2, 1.0, 1.0}, {0.21, 0.5, 0.0, 1.0}});
    std::stop_source source;
    std::promise<void> firstPass;
    std::promise<void> stopAsked;
    std::shared_future<void> asked = stopAsked.get_future().share();
    bool told = false;
    const ProgressCallback progress = [&](const DesignProgress& p) {
        EXPECT_EQ(p.stage, DesignStage::kExchange);
        EXPECT_EQ(p.total, CLongRemezDesigner::kScaledStartPasses);
        EXPECT_FALSE(std::isnan(p.spread));
        if (!told) {
            told = true;
            firstPass.set_value();
            asked.wait();
        }
    };
    std::thread stopper([&] {
        firstPass.get_future().wait();
        source.request_stop();
        stopAsked.set_value();
    });
    const LongDesign design = DesignLong(spec, 0, 0, DesignControl(source.get_token(), progress));
    stopper.join();
    EXPECT_TRUE(design.stopped);
    EXPECT_TRUE(design.log.empty());
    EXPECT_TRUE(
        std::all_of(design.taps.begin(), design.taps.end(), [](double tap) { return tap == 0.0; }));
}

// A stop asked for during the shorter designs ends the design before the
// next pass: no further pass reports, all-zero taps and nothing written.
TEST(LongStop, StopDuringTheShorterDesignsEndsBeforeTheNextPass) {
    const RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 1000, 16, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}});
    int total = 0;
    DesignLong(spec, 0, 0, DesignControl({}, [&](const DesignProgress&) { ++total; }));
    // The last reports come from the last of the shorter designs.
    ASSERT_GT(total, 2);
    std::stop_source source;
    int reports = 0;
    const ProgressCallback progress = [&](const DesignProgress&) {
        if (++reports == total - 1) {
            source.request_stop();
        }
    };
    const LongDesign design = DesignLong(spec, 0, 0, DesignControl(source.get_token(), progress));
    EXPECT_TRUE(design.stopped);
    EXPECT_EQ(reports, total - 1);
    EXPECT_TRUE(design.log.empty());
    EXPECT_TRUE(
        std::all_of(design.taps.begin(), design.taps.end(), [](double tap) { return tap == 0.0; }));
}

}  // namespace

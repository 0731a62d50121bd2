#include "remez/remez_designer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "remez/band_spec.h"
#include "remez/remez_exchange.h"
#include "test_support/design_log_text.h"
#include "test_support/remez_test_spec.h"
#include "test_support/scipy_reference.h"

namespace {

const std::string kGoldenDir = std::string(TAPFORGE_SOURCE_DIR) + "/engine/remez/tests/golden/";

const char kFailureSection[] =
    ";\r\n; ******** FAILURE TO CONVERGE *********\r\n"
    "; *  THE FILTER DESIGN MAY BE CORRECT  *\r\n"
    "; * BUT SHOULD BE VERIFIED WITH AN FFT *\r\n"
    "; **************************************\r\n;";
const char kDivisionSection[] = "; DIVISION BY ZERO ERROR - POSSIBLE REASON:\r\n";

using Specification = EquirippleSpecification;
// A design by scipy.signal.remez (golden/make_classic_scipy_reference.py).
using ReferenceDesign = ScipyReferenceDesign;

std::vector<ReferenceDesign> LoadReference() {
    return LoadClassicScipyReference();
}

const ReferenceDesign& Reference(const std::string& name) {
    static const std::vector<ReferenceDesign> designs = LoadReference();
    for (const ReferenceDesign& d : designs) {
        if (d.spec.name == name) {
            return d;
        }
    }
    throw std::runtime_error("no reference design " + name);
}

struct Result {
    std::string log;
    std::vector<double> taps;  // all length + 5 entries
};

// Hands the specification over as the design request does.
void PassToDesigner(const Specification& spec, CRemezDesigner& designer) {
    ConfigureDesigner(MakeRemezSpec(spec.type, spec.length, spec.density, spec.bands), designer);
}

Result DesignClassic(const Specification& spec, int bitWidth) {
    CRemezDesigner designer;
    PassToDesigner(spec, designer);
    EXPECT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, bitWidth);
    return {out.str(), std::vector<double>(taps, taps + spec.length + 5)};
}

// What ends the exchange: the log up to the report head.
std::string ExchangeLines(const std::string& log) {
    return log.substr(0, log.find(";\r\r\n;\r\r\n"));
}

std::string NameOf(const testing::TestParamInfo<ReferenceDesign>& info) {
    return info.param.spec.name;
}

class ClassicAgainstScipy : public testing::TestWithParam<ReferenceDesign> {};

// Taps within the case's tolerance of scipy's; where scipy's deviation test gave up,
// the exchange gives up at the same pass.
TEST_P(ClassicAgainstScipy, SameFilter) {
    const ReferenceDesign& reference = GetParam();
    const Result result = DesignClassic(reference.spec, 0);
    if (reference.taps.empty()) {
        const std::string exchange = ExchangeLines(result.log);
        EXPECT_EQ(CountOccurrences(exchange, ";DEVIATION = "), reference.failureIteration);
        EXPECT_EQ(CountOccurrences(exchange, kFailureSection), 1);
        EXPECT_GT(exchange.find(kFailureSection), exchange.rfind(";DEVIATION = "));
        return;
    }
    for (int i = 0; i < reference.spec.length; ++i) {
        EXPECT_NEAR(result.taps[static_cast<size_t>(i)], reference.taps[static_cast<size_t>(i)],
                    reference.tolerance)
            << "tap " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ClassicAgainstScipy, testing::ValuesIn(LoadReference()), NameOf);

struct GoldenReport {
    const char* file;    // in golden/
    const char* design;  // the reference design it shows
    int bitWidth;
};

class ClassicReportFile : public testing::TestWithParam<GoldenReport> {};

// The report byte for byte, its coefficients checked against scipy's taps.
TEST_P(ClassicReportFile, MatchesGoldenFileAndScipy) {
    const GoldenReport& golden = GetParam();
    const ReferenceDesign& reference = Reference(golden.design);
    const std::string expected = ReadFileBytes(kGoldenDir + golden.file);
    ASSERT_FALSE(expected.empty()) << golden.file;

    const Result result = DesignClassic(reference.spec, golden.bitWidth);
    EXPECT_EQ(result.log, expected);

    const std::vector<std::string> lines = CoefficientLines(expected);
    ASSERT_EQ(lines.size(), reference.taps.size());
    long long sum = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double scipyTap = reference.taps[i];
        if (golden.bitWidth == 0) {
            EXPECT_NEAR(std::stod(lines[i]), scipyTap, reference.tolerance + 1e-14) << "tap " << i;
        } else {
            const long long integer = std::stoll(lines[i]);
            EXPECT_EQ(integer,
                      static_cast<long long>(std::trunc(std::ldexp(scipyTap, golden.bitWidth))))
                << "tap " << i;
            sum += integer;
        }
    }
    if (golden.bitWidth != 0) {
        EXPECT_NE(expected.find("SUM OF FILTER TAPS = " + std::to_string(sum) + "\r\n"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ClassicReportFile,
    testing::Values(GoldenReport{"classic_lowpass35.log", "lowpass35", 0},
                    GoldenReport{"classic_lowpass35_bits16.log", "lowpass35", 16},
                    GoldenReport{"classic_lowpass35_dont_care.log", "lowpass35_dont_care", 0},
                    GoldenReport{"classic_multiband69_pass_limit.log", "multiband69_pass_limit", 0},
                    GoldenReport{"classic_hilbert151_dense.log", "hilbert151_dense", 0}),
    [](const testing::TestParamInfo<GoldenReport>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// scipy stops this one with an error, so only the pass count is checked against it.
TEST(ClassicReportFile, DeviationFailureMatchesGoldenFile) {
    const std::string expected =
        ReadFileBytes(kGoldenDir + "classic_differentiator146_failure.log");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(DesignClassic(Reference("differentiator146_failure").spec, 0).log, expected);
}

// A design stopped by the pass limit says so (the published program wrote nothing).
TEST(ClassicExchange, PassLimitWritesTheFailureSection) {
    const std::string exchange =
        ExchangeLines(DesignClassic(Reference("multiband69_pass_limit").spec, 0).log);
    EXPECT_EQ(CountOccurrences(exchange, ";DEVIATION = "), 25);
    EXPECT_EQ(exchange.substr(exchange.size() - (sizeof kFailureSection - 1)), kFailureSection);
}

// Coincident abscissae are the one case the interpolation cannot divide by: a
// grid that holds frequency 0.1 twice, with an extremal on the first, meets a
// difference of exactly 0.0 at the second. The section is written and the design
// goes on; distinct abscissae, however close, never write it (the dense designs
// of ClassicAgainstScipy).
TEST(ClassicExchange, CoincidentAbscissaWritesTheDivisionSection) {
    RemezGrid grid;
    // Index 0 is unused; points 1 to 7.
    for (const double f : {0.0, 0.0, 0.1, 0.1, 0.2, 0.3, 0.4, 0.5}) {
        grid.frequency.push_back(f);
        grid.desired.push_back(f < 0.25 ? 1.0 : 0.0);
        grid.weight.push_back(1.0);
    }
    // r = 2: extremals at grid points 1 (f = 0), 2 (f = 0.1) and 7 (f = 0.5); point
    // 3, the second f = 0.1, is the first point the search looks at above extremal 2.
    CRemezExchange exchange(grid, 2, {1, 2, 7});
    std::ostringstream out;
    DesignLog log(out);
    exchange.RemezExchange(log);
    const std::string text = out.str();
    ASSERT_GT(CountOccurrences(text, kDivisionSection), 0);
    EXPECT_NE(text.find(std::string(";\r\n") + kDivisionSection), std::string::npos);
    EXPECT_TRUE(std::isfinite(exchange.Deviation()));
}

// Taps printed in the 1973 paper of the published algorithm (McClellan, Parks,
// Rabiner, IEEE Trans. Audio Electroacoustics AU-21(6), Figures 7 and 9): 8
// significant digits of a single-precision design, h(1) .. h(N / 2), the rest
// mirrored. Measured agreement: 6.0e-7 (Figure 7) and 4.2e-9 (Figure 9).
struct PublishedDesign {
    const char* name;
    Specification spec;
    std::vector<double> firstHalf;
    double tolerance;
};

class ClassicAgainstPublishedFigures : public testing::TestWithParam<PublishedDesign> {};

TEST_P(ClassicAgainstPublishedFigures, SameTaps) {
    const PublishedDesign& published = GetParam();
    const Result result = DesignClassic(published.spec, 0);
    const int n = published.spec.length;
    for (size_t i = 0; i < published.firstHalf.size(); ++i) {
        EXPECT_NEAR(result.taps[i], published.firstHalf[i], published.tolerance)
            << "h(" << i + 1 << ")";
        EXPECT_EQ(result.taps[static_cast<size_t>(n) - 1 - i], result.taps[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paper1973, ClassicAgainstPublishedFigures,
    testing::Values(
        PublishedDesign{"figure7_lowpass24",
                        {"", 1, 24, 16, {{0.0, 0.08, 1, 1}, {0.16, 0.5, 0, 1}}},
                        {0.33740917E-02, 0.14938299E-01, 0.10569360E-01, 0.25415067E-02,
                         -0.15929392E-01, -0.34085343E-01, -0.38112177E-01, -0.14629169E-01,
                         0.40089541E-01, 0.11540713E+00, 0.18850752E+00, 0.23354606E+00},
                        1e-6},
        PublishedDesign{
            "figure9_bandpass32",
            {"", 1, 32, 16, {{0.0, 0.1, 0, 10}, {0.2, 0.35, 1, 1}, {0.425, 0.5, 0, 10}}},
            {-0.57534121E-02, 0.99027198E-03, 0.75733545E-02, -0.65141192E-02, 0.13960525E-01,
             0.22951469E-02, -0.19994067E-01, 0.71369560E-02, -0.39657363E-01, 0.11260114E-01,
             0.66233643E-01, -0.10497223E-01, 0.85136133E-01, -0.12024993E+00, -0.29678577E+00,
             0.30410917E+00},
            1e-8}),
    [](const testing::TestParamInfo<PublishedDesign>& info) {
        return std::string(info.param.name);
    });

struct PropertyCase {
    const char* name;
    Specification spec;
    int bitWidth;
};

class ClassicTapProperties : public testing::TestWithParam<PropertyCase> {};

// N taps, mirrored (negated for antisymmetric types), a zero centre for odd
// antisymmetric lengths, then five zeros; whole numbers below 2^b when quantized.
TEST_P(ClassicTapProperties, HoldForEveryKind) {
    const PropertyCase& c = GetParam();
    const Result result = DesignClassic(c.spec, c.bitWidth);
    const int n = c.spec.length;
    const double mirror = c.spec.type == 1 ? 1.0 : -1.0;
    for (int i = 0; i < n; ++i) {
        const double tap = result.taps[static_cast<size_t>(i)];
        EXPECT_TRUE(std::isfinite(tap)) << "tap " << i;
        EXPECT_EQ(tap, mirror * result.taps[static_cast<size_t>(n - 1 - i)]) << "tap " << i;
        if (c.bitWidth > 0) {
            EXPECT_EQ(tap, std::trunc(tap));
            EXPECT_LT(std::abs(tap), std::ldexp(1.0, c.bitWidth));
        }
    }
    if (c.spec.type != 1 && n % 2 == 1) {
        EXPECT_EQ(result.taps[static_cast<size_t>(n / 2)], 0.0);
        char centreLine[64];
        std::snprintf(centreLine, sizeof centreLine, ";H(%3d) = %13E = -H(%3d)\r\n", n / 2 + 1, 0.0,
                      n / 2 + 1);
        EXPECT_NE(result.log.find(centreLine), std::string::npos);
    }
    for (int i = n; i < n + 5; ++i) {
        EXPECT_EQ(result.taps[static_cast<size_t>(i)], 0.0);
    }
    EXPECT_EQ(static_cast<int>(CoefficientLines(result.log).size()), n);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClassicTapProperties,
    testing::Values(
        PropertyCase{"odd_bandpass", {"", 1, 31, 16, {{0.0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}}, 0},
        PropertyCase{
            "even_bandpass_8_bits", {"", 1, 32, 16, {{0.0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}}}, 8},
        PropertyCase{"odd_hilbert", {"", 3, 31, 16, {{0.0, 0.5, 1, 1}}}, 0},
        PropertyCase{"even_hilbert_12_bits", {"", 3, 32, 16, {{0.05, 0.5, 1, 1}}}, 12},
        PropertyCase{"odd_differentiator", {"", 2, 33, 16, {{0.0, 0.5, 1, 1}}}, 0},
        PropertyCase{"even_differentiator_with_stopband",
                     {"", 2, 40, 16, {{0.0, 0.3, 1, 1}, {0.35, 0.5, 0, 1}}},
                     0},
        PropertyCase{"shortest_hilbert", {"", 3, 3, 16, {{0.1, 0.4, 1, 1}}}, 0},
        PropertyCase{
            "longest_densest", {"", 1, 512, 64, {{0.0, 0.2, 1, 1}, {0.22, 0.5, 0, 1}}}, 0}),
    [](const testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.name); });

// At 32 bits the centre tap of the lowpass (0.50003) is above 2^31: printed in full.
TEST(ClassicQuantization, ThirtyTwoBitTapsDoNotWrap) {
    const ReferenceDesign& reference = Reference("lowpass35");
    const Result result = DesignClassic(reference.spec, 32);
    const double centre = std::trunc(std::ldexp(reference.taps[17], 32));
    EXPECT_GT(centre, 2147483647.0);
    EXPECT_EQ(result.taps[17], centre);
    EXPECT_NE(result.log.find("\r\n" + std::to_string(static_cast<long long>(centre)) + "\r\n"),
              std::string::npos);
}

struct DesignerValidationCase {
    const char* name;
    Specification spec;
    const char* message;
};

class ClassicValidation : public testing::TestWithParam<DesignerValidationCase> {};

// The grid-size rule counts the designer's own grid.
TEST_P(ClassicValidation, CountsItsOwnGrid) {
    const DesignerValidationCase& c = GetParam();
    CRemezDesigner designer;
    PassToDesigner(c.spec, designer);
    EXPECT_EQ(designer.Validate(1), c.message[0] == '\0' ? 1 : 0);
    EXPECT_EQ(designer.GetErrorText(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, ClassicValidation,
    testing::Values(
        // r = 15 needs 16 points; step 0.5 / (2 * 15) = 1/60, the band 0.1 wide holds 7.
        DesignerValidationCase{"narrow_band_sparse_grid",
                               {"", 3, 31, 2, {{0.2, 0.3, 1, 1}}},
                               "The Bands hold too few grid points - widen them or raise the "
                               "Grid-Density"},
        DesignerValidationCase{"same_band_denser_grid", {"", 3, 31, 8, {{0.2, 0.3, 1, 1}}}, ""},
        // Without its don't-care band the grid is too small.
        DesignerValidationCase{"dont_care_band_adds_no_points",
                               {"", 1, 31, 2, {{0.0, 0.05, 1, 1}, {0.06, 0.5, 0, 0}}},
                               "The Bands hold too few grid points - widen them or raise the "
                               "Grid-Density"},
        DesignerValidationCase{
            "longest_densest", {"", 1, 512, 64, {{0.0, 0.2, 1, 1}, {0.22, 0.5, 0, 1}}}, ""},
        DesignerValidationCase{
            "unread_band_slots_ignored", {"", 3, 31, 16, {{0.1, 0.4, 1, 1}}}, ""}),
    [](const testing::TestParamInfo<DesignerValidationCase>& info) {
        return std::string(info.param.name);
    });

TEST(ClassicValidation, SilentCheckKeepsTheErrorText) {
    CRemezDesigner designer;
    designer.SetParameters(1, 31, 1, 16);
    designer.SetBand(1, 0.0, 0.5, 1.0, 1.0);
    designer.SetBand(11, 0.0, 0.5, 1.0, 1.0);  // ignored
    EXPECT_EQ(designer.Validate(0), 0);
    EXPECT_EQ(designer.GetErrorText(), "");
    EXPECT_EQ(designer.Validate(1), 0);
    EXPECT_EQ(designer.GetErrorText(), "Bandpass requires definition of at least two Bands");
}

}  // namespace

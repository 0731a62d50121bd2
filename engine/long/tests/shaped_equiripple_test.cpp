// Equiripple designs of shaped bands by the classic and the long designer,
// measured against the shapes' definitions by an independent numpy
// computation (shaped_weighted_error.py, Debian's /usr/bin/python3): the
// weighted error must equioscillate at the designer's deviation, at no fewer
// points than the cosine coefficients plus one, and a CIC compensator
// cascaded with its decimator's droop must be flat within that deviation.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "long/long_remez_designer.h"
#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "remez/remez_validation.h"
#include "report/design_log.h"
#include "report/discarding_log.h"
#include "test_support/fine_grid_error.h"
#include "test_support/remez_test_spec.h"
#include "test_support/shell_command.h"

namespace {

struct ShapedBand {
    BandSpec band;
    const char* shape;  // as a user types it, "" flat
};

struct ShapedSpec {
    const char* name;
    int type;
    int length;
    std::vector<ShapedBand> bands;
    bool cic;  // holds a cic band, whose cascade with the decimator is checked
};

void PrintTo(const ShapedSpec& spec, std::ostream* out) {
    *out << spec.name;
}

// Dense enough that the classic's grid optimum is the true one within 1 %.
constexpr int kGridDensity = 64;

RemezTestSpec SpecOf(const ShapedSpec& shaped) {
    std::vector<BandSpec> bands;
    for (const ShapedBand& b : shaped.bands) {
        bands.push_back(b.band);
    }
    RemezTestSpec spec = MakeRemezSpec(shaped.type, shaped.length, kGridDensity, bands);
    for (size_t i = 0; i < shaped.bands.size(); ++i) {
        spec.shapes[i] = ParseBandShape(shaped.bands[i].shape).value();
    }
    return spec;
}

struct Design {
    std::vector<double> taps;
    double deviation = 0.0;
    bool converged = false;
    std::string log;
};

enum class Designer { kClassic, kLong };

Design DesignBy(Designer which, const RemezTestSpec& spec) {
    std::unique_ptr<CFirDesigner> designer;
    if (which == Designer::kClassic) {
        designer = std::make_unique<CRemezDesigner>();
    } else {
        designer = std::make_unique<CLongRemezDesigner>();
    }
    ConfigureDesigner(spec, *designer);
    Design design;
    if (designer->Validate(1) != 1) {
        ADD_FAILURE() << designer->GetErrorText();
        return design;
    }
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer->Design(log, 0);
    design.log = out.str();
    design.taps.assign(taps, taps + spec.parameters.length);
    design.converged = !designer->ConvergenceFailure().has_value();
    if (which == Designer::kClassic) {
        design.deviation = dynamic_cast<CRemezDesigner&>(*designer).Deviation();
    } else {
        design.deviation = dynamic_cast<CLongRemezDesigner&>(*designer).Deviation();
    }
    return design;
}

struct Measured {
    double error = 0.0;
    int alternations = 0;
    double cascade = 0.0;
};

std::string Number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The independent measurement of `taps` against the bands of `shaped`;
// alternations count the points whose weighted error reaches `threshold`.
Measured MeasureInNumpy(const ShapedSpec& shaped, const std::vector<double>& taps,
                        double threshold) {
    std::string json =
        "{\"symmetric\": " + std::string(shaped.type == kBandpass ? "true" : "false") +
        ", \"threshold\": " + Number(threshold) + ", \"taps\": [";
    for (size_t i = 0; i < taps.size(); ++i) {
        json += (i > 0 ? ", " : "") + Number(taps[i]);
    }
    json += "], \"bands\": [";
    for (size_t i = 0; i < shaped.bands.size(); ++i) {
        const ShapedBand& b = shaped.bands[i];
        json += std::string(i > 0 ? ", " : "") + "{\"lower\": " + Number(b.band.lowerEdge) +
                ", \"upper\": " + Number(b.band.upperEdge) +
                ", \"value\": " + Number(b.band.value) + ", \"weight\": " + Number(b.band.weight) +
                ", \"shape\": \"" + b.shape + "\"}";
    }
    json += "]}";
    const std::vector<double> numbers = Numbers(RunCommand(
        "echo '" + json +
        "' | /usr/bin/python3 " TAPFORGE_SOURCE_DIR "/engine/long/tests/shaped_weighted_error.py"));
    if (numbers.size() != 3) {
        ADD_FAILURE() << "the measurement printed " << numbers.size() << " numbers";
        return {};
    }
    return {numbers[0], static_cast<int>(numbers[1]), numbers[2]};
}

const BandSpec kCicPass{0.0, 0.2, 1.0, 1.0};
const BandSpec kCicStop{0.3, 0.5, 0.0, 1.0};

const std::vector<ShapedSpec> kShapedSpecs = {
    // The compensator after a CIC decimator of R = 8, M = 1, N = 4.
    {"CicCompensator31", kBandpass, 31, {{kCicPass, "cic 8 1 4"}, {kCicStop, ""}}, true},
    // Even length: the desired response is divided by cos(pi f) on the grid.
    {"CicCompensator32", kBandpass, 32, {{kCicPass, "cic 8 1 4"}, {kCicStop, ""}}, true},
    {"CicDelayTwo45",
     kBandpass,
     45,
     {{{0.0, 0.15, 1.0, 1.0}, "cic 16 2 5"}, {{0.22, 0.4, 0.0, 4.0}, ""}},
     true},
    // A pass band that tapers to half, a stop band weighted above it.
    {"LinearTaper41",
     kBandpass,
     41,
     {{{0.0, 0.2, 1.0, 1.0}, "linear 0.5"}, {{0.28, 0.5, 0.0, 10.0}, ""}},
     false},
    // A rising pass band (pre-emphasis) and a sloped stop band.
    {"LinearRise36",
     kBandpass,
     36,
     {{{0.0, 0.25, 1.0, 1.0}, "linear 2"}, {{0.33, 0.5, 0.02, 1.0}, "linear 0"}},
     false},
    {"InverseSinc35",
     kBandpass,
     35,
     {{{0.0, 0.22, 1.0, 1.0}, "invsinc 1 4"}, {{0.3, 0.5, 0.0, 1.0}, ""}},
     false},
    {"InverseSincFractional40",
     kBandpass,
     40,
     {{{0.0, 0.3, 1.0, 1.0}, "invsinc 1.2 1.5"}, {{0.36, 0.5, 0.0, 1.0}, ""}},
     false},
    // Hilbert transformers, odd and even length.
    {"HilbertLinear31", kHilbertTransformer, 31, {{{0.05, 0.45, 1.0, 1.0}, "linear 0.5"}}, false},
    {"HilbertInverseSinc32",
     kHilbertTransformer,
     32,
     {{{0.05, 0.5, 1.0, 1.0}, "invsinc 1 1"}},
     false},
};

using ShapedParam = std::tuple<Designer, ShapedSpec>;

class ShapedEquirippleTest : public testing::TestWithParam<ShapedParam> {};

TEST_P(ShapedEquirippleTest, EquioscillatesAgainstTheDefinedShape) {
    const auto& [designer, shaped] = GetParam();
    const RemezTestSpec spec = SpecOf(shaped);
    const Design design = DesignBy(designer, spec);
    ASSERT_TRUE(design.converged) << design.log;
    ASSERT_GT(design.deviation, 0.0);

    // The extremal errors are the deviation. Between the classic's grid points
    // a lobe may peak higher (by 2.5 % at 16 points per extremal, as flat
    // bands do); at 64 it stays within 1 %, as the long designer's measured
    // error does.
    const double margin = 1.01;
    const Measured measured = MeasureInNumpy(shaped, design.taps, 0.999 * design.deviation);
    EXPECT_LE(measured.error, margin * design.deviation);
    EXPECT_GE(measured.error, 0.999 * design.deviation);
    const int r = RemezCoefficientCount(shaped.type, shaped.length);
    EXPECT_GE(measured.alternations, r + 1);
    if (shaped.cic) {
        // |A droop - 1| = droop |A - 1 / droop| <= droop x deviation, droop <= 1.
        EXPECT_GE(measured.cascade, 0.0);
        EXPECT_LE(measured.cascade, margin * design.deviation / shaped.bands[0].band.weight);
    }
}

std::string ParamName(const testing::TestParamInfo<ShapedParam>& info) {
    const auto& [designer, shaped] = info.param;
    return std::string(designer == Designer::kClassic ? "Classic" : "Long") + shaped.name;
}

INSTANTIATE_TEST_SUITE_P(Designs, ShapedEquirippleTest,
                         testing::Combine(testing::Values(Designer::kClassic, Designer::kLong),
                                          testing::ValuesIn(kShapedSpecs)),
                         ParamName);

// The log's band table keeps the band's value, the shape's start, as the
// desired value.
TEST(ShapedClassicLogTest, PrintsTheBandValueAsDesiredValue) {
    const ShapedSpec& shaped = kShapedSpecs.front();
    const Design design = DesignBy(Designer::kClassic, SpecOf(shaped));
    EXPECT_NE(design.log.find(";DESIRED VALUE         1.000000      0.000000   \r\n"),
              std::string::npos)
        << design.log;
}

// A compensator long enough that the long designer starts from the scaled
// reference of a shorter shaped design: it converges to a deviation its taps
// hold on a fine grid against the shaped desired response.
TEST(ShapedLongTest, LongCompensatorStartsFromTheScaledShorterDesign) {
    RemezTestSpec spec =
        MakeRemezSpec(kBandpass, 1501, 16, {{0.0, 0.2, 1.0, 1.0}, {0.205, 0.5, 0.0, 1.0}});
    spec.shapes[0] = ParseBandShape("cic 8 1 4").value();
    const Design design = DesignBy(Designer::kLong, spec);
    ASSERT_TRUE(design.converged) << design.log;
    EXPECT_NE(design.log.find(";START: REFERENCE SCALING\r\n"), std::string::npos);
    EXPECT_LE(FineGridWeightedError(spec, design.taps), 1.01 * design.deviation);
    // The droop undone: at 0.2 the response is 1.30 times that at 0.
    RemezTestSpec flat = spec;
    flat.shapes[0] = BandShape{};
    EXPECT_GT(FineGridWeightedError(flat, design.taps), 0.29);
}

TEST(ShapedAlternateTest, RefusesShapedBandsInUse) {
    RemezTestSpec spec = SpecOf(kShapedSpecs.front());
    SilentNotifier notifier;
    CRemezAltDesigner shaped(notifier);
    ConfigureDesigner(spec, shaped);
    EXPECT_EQ(shaped.Validate(1), 0);
    EXPECT_EQ(shaped.GetErrorText(), "Shaped bands need the classic or the long designer");

    // A shape on a slot beyond the bands in use is no shaped band.
    spec.shapes[0] = BandShape{};
    spec.shapes[5] = BandShape{BandShapeKind::kLinear, {0.5, 0.0, 0.0}};
    CRemezAltDesigner unused(notifier);
    ConfigureDesigner(spec, unused);
    EXPECT_EQ(unused.Validate(1), 1) << unused.GetErrorText();
}

}  // namespace

#include "least_squares/normal_equations.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "least_squares/gauss_legendre.h"
#include "remez/fir_designer.h"

namespace {

// A shaped band whose right-hand side comes mostly from the shape's series in
// closed form (taps of |k| above about 60), against a direct long double
// quadrature of the shape itself on panels far finer than any tap's turn.
struct ShapedBandCase {
    const char* name;
    int type;
    const char* shape;
    double upperEdge;
    double tolerance;  // on |d - reference| and on the desired energy
};

void PrintTo(const ShapedBandCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapedRightHandSideTest : public ::testing::TestWithParam<ShapedBandCase> {};

TEST_P(ShapedRightHandSideTest, MatchesDirectQuadrature) {
    const ShapedBandCase& c = GetParam();
    constexpr int kLength = 301;
    constexpr int kPanels = 400;
    const bool symmetric = c.type == kBandpass;
    const RemezParameters parameters{c.type, kLength, 1, 16};
    std::array<BandSpec, 10> bands{};
    bands[0] = {0.01, c.upperEdge, 1.0, 1.0};
    std::array<BandShape, 10> shapes{};
    shapes[0] = *ParseBandShape(c.shape);
    const NormalEquations equations = MakeNormalEquations(parameters, bands, shapes);

    const GaussLegendreRule rule = MakeGaussLegendreRule(20);
    const long double panelWidth = static_cast<long double>(c.upperEdge - 0.01) / kPanels;
    std::vector<long double> reference(kLength, 0.0L);
    long double energy = 0.0L;
    for (int p = 0; p < kPanels; ++p) {
        for (size_t i = 0; i < rule.nodes.size(); ++i) {
            const double f =
                static_cast<double>(0.01L + panelWidth * (p + (1 + rule.nodes[i]) / 2));
            const long double q = panelWidth / 2 * rule.weights[i];
            const long double desired = ShapedValue(shapes[0], bands[0], f);
            energy += q * desired * desired;
            for (int n = 0; n < kLength; ++n) {
                const long long k = kLength - 1 - 2LL * n;
                const SineCosine e = SineCosinePi(symmetric ? -k : k, f);
                reference[static_cast<size_t>(n)] += q * desired * (symmetric ? e.cosine : e.sine);
            }
        }
    }
    for (int n = 0; n < kLength; ++n) {
        EXPECT_NEAR(static_cast<double>(equations.rhs[static_cast<size_t>(n)]),
                    static_cast<double>(reference[static_cast<size_t>(n)]), c.tolerance)
            << "tap " << n;
    }
    EXPECT_NEAR(static_cast<double>(equations.desiredEnergy), static_cast<double>(energy),
                c.tolerance);
}

// The tolerance is the precision of ShapedValue (double) that the series
// reproduces, times the size of the shape; cic 4 2 3 rises steeply towards
// its zero at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapedRightHandSideTest,
    ::testing::Values(
        ShapedBandCase{"cic_symmetric", kBandpass, "cic 8 1 4", 0.2, 1e-15},
        ShapedBandCase{"cic_antisymmetric", kHilbertTransformer, "cic 8 1 4", 0.2, 1e-15},
        ShapedBandCase{"invsinc_symmetric", kBandpass, "invsinc 1 4", 0.2, 1e-15},
        ShapedBandCase{"steep_cic_antisymmetric", kHilbertTransformer, "cic 4 2 3", 0.4, 1e-13}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The half-band designer against independent checks: the taps' exact zeros
// and centre, the amplitude's symmetry and equiripple alternation from direct
// sums, lengths 3 and 7 solved by hand, scipy.signal.remez on the full
// two-band problem, and the kind's validation messages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "multirate/halfband_designer.h"
#include "remez/band_shape.h"
#include "remez/fir_designer.h"
#include "report/design_log.h"
#include "test_support/shell_command.h"

namespace {

struct HalfbandCase {
    const char* name;
    int length;
    double passEdge;
    bool highpass;
    int gridDensity = 16;
};

void SetHalfband(CFirDesigner& designer, int length, double fp, int gridDensity = 16) {
    designer.SetParameters(kBandpass, length, 2, gridDensity);
    designer.SetBand(1, 0.0, fp, 1.0, 1.0);
    designer.SetBand(2, 0.5 - fp, 0.5, 0.0, 1.0);
    for (int slot = 3; slot <= 10; ++slot) {
        designer.SetBand(slot, 0.0, 0.0, 0.0, 0.0);
    }
}

struct Designed {
    std::vector<double> taps;
    double deviation = 0.0;
    bool converged = false;
    std::string log;
};

Designed DesignHalfband(int length, double fp, bool highpass, int gridDensity = 16) {
    CHalfbandDesigner designer(highpass);
    SetHalfband(designer, length, fp, gridDensity);
    EXPECT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, 0);
    return {std::vector<double>(taps, taps + length), designer.Deviation(),
            !designer.ConvergenceFailure().has_value(), out.str()};
}

// The zero-phase amplitude sum h[n] cos(2 pi f (n - c)), summed directly.
double Amplitude(const std::vector<double>& taps, double f) {
    const int centre = static_cast<int>(taps.size()) / 2;
    long double sum = 0.0L;
    for (size_t n = 0; n < taps.size(); ++n) {
        sum += taps[n] * std::cos(2.0L * std::numbers::pi_v<long double> * f *
                                  (static_cast<int>(n) - centre));
    }
    return static_cast<double>(sum);
}

class HalfbandDesign : public testing::TestWithParam<HalfbandCase> {};

TEST_P(HalfbandDesign, ExactZerosCentreAndSymmetricAmplitude) {
    const HalfbandCase& c = GetParam();
    const Designed d = DesignHalfband(c.length, c.passEdge, c.highpass, c.gridDensity);
    ASSERT_TRUE(d.converged);
    const int centre = c.length / 2;
    for (int n = 0; n < c.length; ++n) {
        const int distance = n - centre;
        if (distance == 0) {
            EXPECT_EQ(d.taps[n], 0.5);
        } else if (distance % 2 == 0) {
            EXPECT_EQ(d.taps[n], 0.0) << "tap " << n;
        } else {
            EXPECT_NE(d.taps[n], 0.0) << "tap " << n;
            EXPECT_EQ(d.taps[n], d.taps[c.length - 1 - n]);
        }
    }
    for (int i = 0; i <= 200; ++i) {
        const double f = 0.25 * i / 200.0;
        EXPECT_NEAR(Amplitude(d.taps, f) + Amplitude(d.taps, 0.5 - f), 1.0, 1e-12) << f;
    }
    // The pass band (the upper band for a highpass) within the deviation of
    // 1, the stop band within it of 0, but for what the design grid (16
    // points per extremal) misses between its points.
    for (int i = 0; i <= 400; ++i) {
        const double f = c.passEdge * i / 400.0;
        const double pass = Amplitude(d.taps, c.highpass ? 0.5 - f : f);
        const double stop = Amplitude(d.taps, c.highpass ? f : 0.5 - f);
        EXPECT_LE(std::abs(pass - 1.0), d.deviation * 1.02) << f;
        EXPECT_LE(std::abs(stop), d.deviation * 1.02) << f;
    }
}

// Equiripple: the pass band error alternates in sign at K + 1 extrema of
// magnitude equal to the deviation (but for what the design grid misses),
// found on a fine grid of direct sums.
TEST_P(HalfbandDesign, PassBandErrorAlternatesKPlusOneTimes) {
    const HalfbandCase& c = GetParam();
    const Designed d = DesignHalfband(c.length, c.passEdge, false, c.gridDensity);
    const int points = 20000;
    std::vector<double> error(points + 1);
    for (int i = 0; i <= points; ++i) {
        error[i] = Amplitude(d.taps, c.passEdge * i / points) - 1.0;
    }
    std::vector<double> extrema;
    for (int i = 0; i <= points; ++i) {
        const bool left = i == 0 || std::abs(error[i]) >= std::abs(error[i - 1]);
        const bool right = i == points || std::abs(error[i]) > std::abs(error[i + 1]);
        if (left && right && std::abs(error[i]) > 0.5 * d.deviation) {
            extrema.push_back(error[i]);
        }
    }
    const int k = (c.length + 1) / 4;
    ASSERT_EQ(static_cast<int>(extrema.size()), k + 1);
    for (size_t j = 0; j < extrema.size(); ++j) {
        EXPECT_NEAR(std::abs(extrema[j]), d.deviation, 0.02 * d.deviation) << j;
        if (j > 0) {
            EXPECT_LT(extrema[j] * extrema[j - 1], 0.0) << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfbandDesign,
                         testing::Values(HalfbandCase{"length_3", 3, 0.1, false},
                                         HalfbandCase{"length_7", 7, 0.15, false},
                                         HalfbandCase{"length_23", 23, 0.2, false},
                                         HalfbandCase{"length_23_highpass", 23, 0.2, true},
                                         HalfbandCase{"length_31_narrow", 31, 0.1, false},
                                         HalfbandCase{"length_127_wide", 127, 0.24, false},
                                         HalfbandCase{"length_511", 511, 0.245, true, 64}),
                         [](const testing::TestParamInfo<HalfbandCase>& info) {
                             return info.param.name;
                         });

// Length 3: g = [a, a] and 2a cos(pi f') best approximates 0.5 on 0..2fp at
// 2a = 1 / (1 + cos(2 pi fp)). Length 7: with x = cos(pi f'), G is the odd
// cubic p(x) = alpha x + beta x^3 on x in [c, 1], c = cos(2 pi fp), equal to
// 0.5 + delta at both ends and 0.5 - delta at its stationary point x*:
// p(1) = p(c) gives alpha = -beta s, s = 1 + c + c^2, x*^2 = s / 3, and
// p(1) + p(x*) = 1 gives beta. The taps are g0 = beta / 8 and
// g1 = (alpha + 6 g0) / 2 (cos 3t = 4 cos^3 t - 3 cos t).
TEST(HalfbandByHand, Lengths3And7) {
    const double fp3 = 0.1;
    const double c3 = std::cos(2.0 * std::numbers::pi * fp3);
    const Designed three = DesignHalfband(3, fp3, false);
    EXPECT_NEAR(three.taps[0], 1.0 / (2.0 * (1.0 + c3)), 1e-12);
    EXPECT_NEAR(three.deviation, (1.0 - c3) / (2.0 * (1.0 + c3)), 1e-12);

    const double fp7 = 0.15;
    const double c = std::cos(2.0 * std::numbers::pi * fp7);
    const double s = 1.0 + c + c * c;
    const double xStar = std::sqrt(s / 3.0);
    const double beta = 1.0 / (1.0 - s - 2.0 * s * xStar / 3.0);
    const double alpha = -beta * s;
    const double g0 = beta / 8.0;
    const double g1 = (alpha + 6.0 * g0) / 2.0;
    const Designed seven = DesignHalfband(7, fp7, false, 64);
    const std::vector<double> expected{g0, 0.0, g1, 0.5, g1, 0.0, g0};
    for (size_t n = 0; n < expected.size(); ++n) {
        EXPECT_NEAR(seven.taps[n], expected[n], 1e-6) << n;
    }
    EXPECT_NEAR(seven.deviation, std::abs(beta * (1.0 - s) - 0.5), 1e-6);
}

// The half-band is the one equiripple lowpass of its mirrored bands and equal
// weights, which scipy designs directly as a two-band problem.
TEST(HalfbandAgainstScipy, TapsOfTheTwoBandDesign) {
    const int length = 31;
    const double fp = 0.18;
    const Designed d = DesignHalfband(length, fp, false);
    const std::string scipy = RunCommand(
        "/usr/bin/python3 -c \"from scipy.signal import remez\n"
        "print(*('%.17g' % t for t in remez(31, [0, 0.18, 0.32, 0.5], [1, 0], fs=1.0, "
        "grid_density=64)))\"");
    const std::vector<double> reference = Numbers(scipy);
    ASSERT_EQ(reference.size(), d.taps.size());
    for (int n = 0; n < length; ++n) {
        EXPECT_NEAR(d.taps[n], reference[n], 1e-5) << n;
    }
}

// The highpass is the lowpass with every odd-distance tap negated.
TEST(HalfbandHighpass, SignChangeOfTheLowpass) {
    const Designed low = DesignHalfband(19, 0.2, false);
    const Designed high = DesignHalfband(19, 0.2, true);
    for (int n = 0; n < 19; ++n) {
        EXPECT_EQ(high.taps[n], (n - 9) % 2 == 0 ? low.taps[n] : -low.taps[n]) << n;
    }
    EXPECT_EQ(high.deviation, low.deviation);
}

// The log shows the even-distance taps as exact zeros and the full filter's
// band table with its deviation in both bands.
TEST(HalfbandLog, ZerosAndBandTable) {
    const Designed d = DesignHalfband(11, 0.2, false);
    EXPECT_NE(d.log.find(";FILTER LENGTH = 11\r\n"), std::string::npos);
    EXPECT_NE(d.log.find(";H(  2) =  0.000000E+00 = H( 10)"), std::string::npos) << d.log;
    EXPECT_NE(d.log.find(";H(  6) =  5.000000E-01 = H(  6)"), std::string::npos) << d.log;
    char deviation[40];
    std::snprintf(deviation, sizeof deviation, "%11f   %11f", d.deviation, d.deviation);
    EXPECT_NE(d.log.find(std::string(";DEVIATION          ") + deviation), std::string::npos)
        << d.log;
}

struct RefusedCase {
    const char* name;
    int type;
    int length;
    int bandCount;
    BandSpec band1;
    BandSpec band2;
    const char* message;
};

class HalfbandRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(HalfbandRefused, SaysWhatTheKindNeeds) {
    const RefusedCase& c = GetParam();
    CHalfbandDesigner designer(false);
    designer.SetParameters(c.type, c.length, c.bandCount, 16);
    designer.SetBand(1, c.band1.lowerEdge, c.band1.upperEdge, c.band1.value, c.band1.weight);
    designer.SetBand(2, c.band2.lowerEdge, c.band2.upperEdge, c.band2.value, c.band2.weight);
    designer.SetBand(3, 0.3, 0.4, 1.0, 1.0);
    EXPECT_EQ(designer.Validate(1), 0);
    EXPECT_EQ(designer.GetErrorText(), c.message);
}

const char* const kLengthMessage =
    "A half-band filter needs a length of 4K - 1 taps (3, 7, 11, ..., 511)";
const char* const kFormMessage =
    "A half-band filter needs two bands: band 1 from 0 with value 1, band 2 up to 0.5 with "
    "value 0";
const char* const kEdgeMessage =
    "A half-band filter needs band edges mirrored about 0.25: band 1 from 0 to fp, band 2 from "
    "0.5 - fp to 0.5, fp below 0.25";

INSTANTIATE_TEST_SUITE_P(
    Cases, HalfbandRefused,
    testing::Values(
        RefusedCase{"hilbert",
                    kHilbertTransformer,
                    23,
                    2,
                    {0, 0.2, 1, 1},
                    {0.3, 0.5, 0, 1},
                    "A half-band filter is a lowpass: it needs the bandpass filter type"},
        RefusedCase{
            "length_21", kBandpass, 21, 2, {0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}, kLengthMessage},
        RefusedCase{
            "length_even", kBandpass, 24, 2, {0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}, kLengthMessage},
        RefusedCase{
            "length_515", kBandpass, 515, 2, {0, 0.2, 1, 1}, {0.3, 0.5, 0, 1}, kLengthMessage},
        RefusedCase{
            "three_bands", kBandpass, 23, 3, {0, 0.1, 1, 1}, {0.2, 0.25, 0, 1}, kFormMessage},
        RefusedCase{
            "highpass_table", kBandpass, 23, 2, {0, 0.2, 0, 1}, {0.3, 0.5, 1, 1}, kFormMessage},
        RefusedCase{
            "pass_not_from_0", kBandpass, 23, 2, {0.01, 0.2, 1, 1}, {0.3, 0.5, 0, 1}, kFormMessage},
        RefusedCase{
            "stop_not_to_half", kBandpass, 23, 2, {0, 0.2, 1, 1}, {0.3, 0.49, 0, 1}, kFormMessage},
        RefusedCase{"edges_not_mirrored",
                    kBandpass,
                    23,
                    2,
                    {0, 0.2, 1, 1},
                    {0.3 + 1e-8, 0.5, 0, 1},
                    kEdgeMessage},
        RefusedCase{
            "edges_crossed", kBandpass, 23, 2, {0, 0.3, 1, 1}, {0.2, 0.5, 0, 1}, kEdgeMessage},
        RefusedCase{"negative_weight",
                    kBandpass,
                    23,
                    2,
                    {0, 0.2, 1, 1},
                    {0.3, 0.5, 0, -1},
                    "Weight of Band 2 must be greater or equal 0.0"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Edges mirrored within the tolerance are taken.
TEST(HalfbandRefused, EdgesWithinTheToleranceAreTaken) {
    CHalfbandDesigner designer(false);
    SetHalfband(designer, 23, 0.2);
    designer.SetBand(2, 0.3 + 5e-10, 0.5, 0.0, 1.0);
    EXPECT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
}

TEST(HalfbandRefused, ShapedBand) {
    CHalfbandDesigner designer(false);
    SetHalfband(designer, 23, 0.2);
    designer.SetBandShape(1, *ParseBandShape("linear 0.5"));
    EXPECT_EQ(designer.Validate(1), 0);
    EXPECT_EQ(designer.GetErrorText(), "A half-band filter takes no band shapes");
}

}  // namespace

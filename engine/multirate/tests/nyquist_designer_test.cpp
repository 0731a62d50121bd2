// The Nyquist designer: its held taps exact, its taps against numpy's own
// least-squares solve of the same problem (the free taps fitted by lstsq on a
// Gauss-Legendre quadrature of the bands), its band-table rules.
#include "multirate/nyquist_designer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/design_log.h"
#include "test_support/shell_command.h"

namespace {

// One design to compare with numpy. The band edges are not stored, because SetNyquist derives them
// from band and rolloff and so always meets the kind's edge rule.
struct NyquistCase {
    const char* name;
    int length;
    int band;
    double rolloff;
    double passWeight;
    double stopWeight;
};

void SetNyquist(CFirDesigner& designer, const NyquistCase& c) {
    designer.SetParameters(kBandpass, c.length, 2, 16);
    designer.SetBand(1, 0.0, (1.0 - c.rolloff) / (2.0 * c.band), 1.0, c.passWeight);
    designer.SetBand(2, (1.0 + c.rolloff) / (2.0 * c.band), 0.5, 0.0, c.stopWeight);
    // The slots beyond the two bands in use are cleared, so all ten hold defined values.
    for (int slot = 3; slot <= 10; ++slot) {
        designer.SetBand(slot, 0.0, 0.0, 0.0, 0.0);
    }
}

// numpy: minimise sum over bands of w x integral (A(f) - D)^2 with the centre
// 1 / L and every L-th tap 0, A(f) = h_c + 2 sum_k h_{c+k} cos(2 pi k f).
std::vector<double> NumpyTaps(const NyquistCase& c) {
    // The script stands inside double quotes for the shell, so its Python uses single quotes only.
    // The stream writes doubles with six significant digits, so a case's roll-off and weights must
    // be exact in that many, or numpy would solve a slightly different problem. Each row is scaled
    // by the square root of its weight because lstsq squares the residuals, and 1 / L is taken
    // from the target because the held centre tap adds that constant at every frequency. For N =
    // 31 and L = 3, M is 15 and 10 taps remain free.
    std::ostringstream script;
    script << "/usr/bin/python3 -c \"import numpy as np\n"
           << "N, L, r, w1, w2 = " << c.length << ", " << c.band << ", " << c.rolloff << ", "
           << c.passWeight << ", " << c.stopWeight << "\n"
           << "M = N // 2\n"
           << "free = [k for k in range(1, M + 1) if k % L]\n"
           << "x, wq = np.polynomial.legendre.leggauss(400)\n"
           << "rows, rhs = [], []\n"
           << "for lo, hi, d, w in ((0, (1 - r) / (2 * L), 1.0, w1), ((1 + r) / (2 * L), 0.5, "
              "0.0, w2)):\n"
           << "  f = (hi - lo) / 2 * x + (hi + lo) / 2\n"
           << "  s = np.sqrt(w * wq * (hi - lo) / 2)\n"
           << "  rows.append(s[:, None] * 2 * np.cos(2 * np.pi * np.outer(f, free)))\n"
           << "  rhs.append(s * (d - 1.0 / L))\n"
           << "sol = np.linalg.lstsq(np.vstack(rows), np.concatenate(rhs), rcond=None)[0]\n"
           << "h = np.zeros(N); h[M] = 1.0 / L\n"
           << "for k, v in zip(free, sol): h[M + k] = h[M - k] = v\n"
           << "print(*('%.17g' % t for t in h))\"";
    // The script prints with %.17g, enough digits for each double to be read back unchanged.
    return Numbers(RunCommand(script.str()));
}

class NyquistDesign : public testing::TestWithParam<NyquistCase> {};

TEST_P(NyquistDesign, HeldTapsExactAndTheRestAsNumpySolvesThem) {
    const NyquistCase& c = GetParam();
    CNyquistDesigner designer(c.band, c.rolloff);
    SetNyquist(designer, c);
    // Design requires an accepted specification, so a refusal must end the test here.
    ASSERT_EQ(designer.Validate(1), 1) << designer.GetErrorText();
    std::ostringstream out;
    DesignLog log(out);
    const double* designed = designer.Design(log, 0);
    EXPECT_FALSE(designer.ConvergenceFailure().has_value());
    // Design returns more than length values; only the first length of them are the taps under
    // test.
    const std::vector<double> taps(designed, designed + c.length);
    const int centre = c.length / 2;
    for (int n = 0; n < c.length; ++n) {
        const int distance = n - centre;
        if (distance == 0) {
            // Held taps are compared with EXPECT_EQ because they are assigned, not solved for, so
            // no rounding error is allowed.
            EXPECT_EQ(taps[n], 1.0 / c.band);
        } else if (distance % c.band == 0) {
            EXPECT_EQ(taps[n], 0.0) << n;
        }
        // Symmetry must be exact too, for the solved taps as well as the held ones.
        EXPECT_EQ(taps[n], taps[c.length - 1 - n]) << n;
    }
    const std::vector<double> reference = NumpyTaps(c);
    ASSERT_EQ(reference.size(), taps.size());
    for (int n = 0; n < c.length; ++n) {
        EXPECT_NEAR(taps[n], reference[n], 1e-9) << n;
    }
    EXPECT_NE(out.str().find("LEAST SQUARES"), std::string::npos);
}

// In band_16_short the centre is 8 and no other tap is 16 away, so the centre is the one held tap.
// The weighted cases would expose band weights that were ignored or swapped.
INSTANTIATE_TEST_SUITE_P(Cases, NyquistDesign,
                         testing::Values(NyquistCase{"band_3", 31, 3, 0.3, 1.0, 1.0},
                                         NyquistCase{"band_4_weighted", 45, 4, 0.2, 1.0, 10.0},
                                         NyquistCase{"band_8", 65, 8, 0.5, 2.0, 1.0},
                                         NyquistCase{"band_16_short", 17, 16, 0.9, 1.0, 1.0}),
                         [](const testing::TestParamInfo<NyquistCase>& info) {
                             // gtest builds the test name from this, so it must be unique and use
                             // only letters, digits and underscores.
                             return info.param.name;
                         });

struct NyquistRefusedCase {
    const char* name;
    int length;
    double passEdge;
    double stopEdge;
    const char* message;
};

class NyquistRefused : public testing::TestWithParam<NyquistRefusedCase> {};

TEST_P(NyquistRefused, SaysWhatTheKindNeeds) {
    const NyquistRefusedCase& c = GetParam();
    // Every case is judged against L = 4 and roll-off 0.2, whose right edges are 0.1 and 0.15.
    CNyquistDesigner designer(4, 0.2);
    designer.SetParameters(kBandpass, c.length, 2, 16);
    designer.SetBand(1, 0.0, c.passEdge, 1.0, 1.0);
    designer.SetBand(2, c.stopEdge, 0.5, 0.0, 1.0);
    EXPECT_EQ(designer.Validate(1), 0);
    EXPECT_EQ(designer.GetErrorText(), c.message);
}

// The message quotes the edges needed, not those given, so all the edge cases share it.
const char* const kEdges =
    "A Nyquist filter of L = 4 and roll-off 0.2 needs band 1 from 0 to 0.1 and band 2 from 0.15 "
    "to 0.5";

// even_length has the right edges, so only its length can be refused. pass_edge_off misses by
// 2e-9, just beyond the tolerance of 1e-9. halfband_edges are mirrored about 0.25, which suits the
// other kind but not this one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NyquistRefused,
    testing::Values(NyquistRefusedCase{"even_length", 40, 0.1, 0.15,
                                       "A Nyquist filter needs an odd length from 3 to 65535"},
                    NyquistRefusedCase{"pass_edge_off", 41, 0.1 + 2e-9, 0.15, kEdges},
                    NyquistRefusedCase{"stop_edge_off", 41, 0.1, 0.16, kEdges},
                    NyquistRefusedCase{"halfband_edges", 41, 0.2, 0.3, kEdges}),
    [](const testing::TestParamInfo<NyquistRefusedCase>& info) { return info.param.name; });

}  // namespace

// Whole design logs of random designs of every kind, written once through the
// log's own number formatting and once through the C library's printf: the two
// must agree byte for byte. Mostly short filters, so that the thousands of
// designs stay quick under the sanitizers. The numbers are drawn over wide ranges (band values
// and weights far from 1, tiny and huge taps, integer taps of every bit width)
// so that every layout meets long, short, negative and non-finite values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "test_support/printf_design_log.h"
#include "window/window_designer.h"

namespace {

class Draw {
public:
    explicit Draw(unsigned seed) : random_(seed) {}

    int Integer(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    // A magnitude from 10^low to 10^high, spread evenly over the decades.
    double Magnitude(double low, double high) { return std::pow(10.0, Real(low, high)); }

private:
    std::mt19937 random_;
};

RemezSpec RandomRemezSpec(Draw& draw) {
    RemezSpec spec;
    spec.filterType = draw.Integer(0, 2);
    spec.filterLength = draw.Integer(0, 29) == 0 ? draw.Integer(3, 128) : draw.Integer(3, 40);
    spec.gridDensity = draw.Integer(2, 12);
    spec.bandCount = draw.Integer(spec.filterType == 0 ? 2 : 1, spec.filterType == 0 ? 6 : 3);
    spec.bitWidth = draw.Integer(0, 2) == 0 ? draw.Integer(1, 32) : 0;
    std::vector<double> edges;
    edges.reserve(static_cast<size_t>(2 * spec.bandCount));
    for (int k = 0; k < 2 * spec.bandCount; ++k) {
        edges.push_back(draw.Integer(0, 15) == 0 ? 0.5 * draw.Integer(0, 1) : draw.Real(0.0, 0.5));
    }
    std::sort(edges.begin(), edges.end());
    for (int b = 0; b < spec.bandCount; ++b) {
        BandSpec& band = spec.bands[static_cast<size_t>(b)];
        band.lowerEdge = edges[static_cast<size_t>(2 * b)];
        band.upperEdge = edges[static_cast<size_t>(2 * b + 1)];
        band.value = draw.Integer(0, 2) == 0 ? draw.Integer(0, 1) : draw.Magnitude(-4.0, 6.0);
        band.weight = draw.Integer(0, 3) == 0 ? 1.0 : draw.Magnitude(-3.0, 3.0);
    }
    return spec;
}

WindowSpec RandomWindowSpec(Draw& draw) {
    WindowSpec spec;
    spec.filterType = draw.Integer(0, 3);
    spec.windowType = draw.Integer(0, 6);
    spec.filterLength = draw.Integer(0, 99) == 0 ? draw.Integer(3, 1024) : draw.Integer(3, 64);
    spec.bitWidth = draw.Integer(0, 2) == 0 ? draw.Integer(1, 32) : 0;
    spec.cutOffFrequency = draw.Real(0.0, 0.5);
    spec.lowFrequency = draw.Real(0.0, 0.49);
    spec.highFrequency = draw.Real(spec.lowFrequency + 1e-3, 0.5);
    spec.hammingAlpha = draw.Real(-0.5, 1.5);
    spec.kaiserAttenuation =
        draw.Integer(0, 3) == 0 ? draw.Magnitude(-2.0, 3.0) : draw.Real(0.0, 120.0);
    spec.chebyshevTransition = draw.Real(0.02, 0.47);
    return spec;
}

// The log `designer` writes for one design, through `Log` (DesignLog or the
// printf reference).
template <class Log, class Designer>
std::string LogOf(Designer& designer, int bitWidth) {
    std::ostringstream out;
    Log log(out);
    designer.Design(log, bitWidth);
    return out.str();
}

// Designs `spec` with a fresh designer from `make` twice; false when the
// designer refuses the specification.
template <class Spec, class MakeDesigner>
bool ExpectSameLogs(const Spec& spec, MakeDesigner make, int& mismatches) {
    auto ours = make();
    auto reference = make();
    PassSpecToDesigner(spec, *ours);
    PassSpecToDesigner(spec, *reference);
    if (!ours->Validate(true) || !reference->Validate(true)) {
        return false;
    }
    const std::string log = LogOf<DesignLog>(*ours, spec.bitWidth);
    const std::string printed = LogOf<PrintfDesignLog>(*reference, spec.bitWidth);
    if (log != printed && ++mismatches <= 3) {
        const auto differ = std::mismatch(log.begin(), log.end(), printed.begin(), printed.end());
        const size_t at = static_cast<size_t>(differ.first - log.begin());
        const size_t from = at < 80 ? 0 : at - 80;
        ADD_FAILURE() << "logs differ at byte " << at << ":\n"
                      << log.substr(from, 160) << "\n--- printf:\n"
                      << printed.substr(from, 160);
    }
    return true;
}

struct SilentNotifier : DesignNotifier {
    void Notify(const std::string&) override {}
};

TEST(LogByteIdentityTest, EquirippleLogsOfBothDesignersMatchPrintf) {
    Draw draw(20261215u);
    SilentNotifier notifier;
    int designed = 0;
    int mismatches = 0;
    for (int run = 0; run < 1500; ++run) {
        const RemezSpec spec = RandomRemezSpec(draw);
        SCOPED_TRACE("design " + std::to_string(run));
        designed += ExpectSameLogs(
            spec, [] { return std::make_unique<CRemezDesigner>(); }, mismatches);
        designed += ExpectSameLogs(
            spec, [&] { return std::make_unique<CRemezAltDesigner>(notifier); }, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(designed, 2000);  // most random specifications are valid
}

TEST(LogByteIdentityTest, WindowLogsMatchPrintf) {
    Draw draw(1234567u);
    int designed = 0;
    int mismatches = 0;
    for (int run = 0; run < 1000; ++run) {
        const WindowSpec spec = RandomWindowSpec(draw);
        SCOPED_TRACE("design " + std::to_string(run));
        designed += ExpectSameLogs(
            spec, [] { return std::make_unique<CWindowDesigner>(); }, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(designed, 950);
}

}  // namespace

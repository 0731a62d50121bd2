/*
 * Checks DesignFloatTwin, which returns a specification's taps as doubles, against the designers
 * run directly. A TwinCase holds two closures over one specification: one asks for the twin, the
 * other builds a fresh designer, hands it the specification and designs at the bit width it is
 * given. The first test compares the twin with the direct design at width 0, then puts the twin
 * through TapQuantizer and compares it with the direct designs at widths 1, 12 and 32. The second
 * expects an empty result for a specification the designers refuse.
 */
#include "spec/float_twin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quantization/tap_quantizer.h"
#include "report/design_log.h"
#include "report/design_notifier.h"
#include "spec/equiripple_designer.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

class CountingNotifier : public DesignNotifier {
public:
    void Notify(const std::string&) override { ++count; }
    int count = 0;
};

// The designer's array at `bitWidth`, designed as a request designs it: the
// first `count` values.
using DirectDesign = std::function<std::vector<double>(int bitWidth)>;

struct TwinCase {
    std::string name;
    std::function<std::vector<double>()> twin;
    DirectDesign direct;
    int tapCount;  // the filter's taps among the values
};

// Copies the values out before returning, because the callers' designer is a local of their
// closure and ends with it. `count` must not exceed the number of values Design provides.
template <class Designer>
std::vector<double> Designed(Designer& designer, int bitWidth, int count) {
    EXPECT_TRUE(designer.Validate(true));
    std::ostringstream logText;
    DesignLog log(logText);
    const double* values = designer.Design(log, bitWidth);
    return std::vector<double>(values, values + count);
}

RemezSpec Lowpass(int length) {
    RemezSpec spec;
    spec.filterLength = length;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.25, 0.5, 0.0, 10.0};
    return spec;
}

// Band 0 takes a shape text here, so the case covers a target that varies inside a band.
RemezSpec LeastSquaresLowpass(int length) {
    RemezSpec spec = Lowpass(length);
    spec.method = DesignMethod::kLeastSquares;
    spec.shapes[0] = "linear 0.5";
    return spec;
}

WindowSpec KaiserLowpass(int length) {
    WindowSpec spec;
    spec.filterLength = length;  // even: the design has length + 1 taps
    spec.windowType = 5;
    spec.kaiserAttenuation = 60.0;
    return spec;
}

TwinCase RemezCase(std::string name, const RemezSpec& spec, EquirippleMethod method) {
    auto direct = [spec, method](int bitWidth) {
        // Declared before the designer that receives it, so it is destroyed after it.
        CountingNotifier notifier;
        const std::unique_ptr<CFirDesigner> designer =
            MakeFirDesigner(spec.method, KindOfText(spec.kind), method, notifier);
        PassSpecToDesigner(spec, *designer);
        // One value more than the taps: for length 35 this copies 36 values, and the test compares
        // the first 35.
        return Designed(*designer, bitWidth, spec.filterLength + 1);
    };
    // The closures hold their own copy of the specification, since the one passed in is a
    // temporary that is gone before the test calls them.
    return {std::move(name), [spec, method] { return DesignFloatTwin(spec, method); }, direct,
            spec.filterLength};
}

TwinCase WindowCase(std::string name, const WindowSpec& spec) {
    auto direct = [spec](int bitWidth) {
        CWindowDesigner designer;
        PassSpecToDesigner(spec, designer);
        return Designed(designer, bitWidth, spec.filterLength + 1);
    };
    // The tap count depends on the parity of the length: 40 gives 41 taps, which are then all the
    // values copied.
    return {std::move(name), [spec] { return DesignFloatTwin(spec); }, direct,
            WindowTapCount(spec)};
}

// The twin is the bit-width-0 design, value for value, and the integer taps of
// every bit width are its taps truncated: the gap the plot shows is the
// quantization's alone.
TEST(FloatTwin, IsTheUnquantizedDesignTheIntegerTapsAreTruncatedFrom) {
    const std::vector<TwinCase> cases = {
        RemezCase("classic equiripple lowpass", Lowpass(35), EquirippleMethod::kClassic),
        RemezCase("alternate equiripple lowpass, even length", Lowpass(24),
                  EquirippleMethod::kAlternate),
        WindowCase("Kaiser lowpass, even length (one tap more)", KaiserLowpass(40)),
        RemezCase("least-squares lowpass, even length, sloped pass band", LeastSquaresLowpass(40),
                  EquirippleMethod::kClassic),
    };
    for (const TwinCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<double> twin = row.twin();
        // Fatal on purpose: the loops below index the twin up to tapCount.
        ASSERT_EQ(twin.size(), static_cast<size_t>(row.tapCount));
        const std::vector<double> direct = row.direct(0);
        // Exact equality of doubles, without a tolerance; the range leaves out a value beyond the
        // taps.
        EXPECT_EQ(twin, std::vector<double>(direct.begin(), direct.begin() + row.tapCount));
        for (const int bitWidth : {1, 12, 32}) {
            const std::vector<double> integers = row.direct(bitWidth);
            const TapQuantizer quantizer(bitWidth);
            for (int n = 0; n < row.tapCount; ++n) {
                ASSERT_EQ(integers[static_cast<size_t>(n)],
                          quantizer.QuantizeTap(twin[static_cast<size_t>(n)]))
                    << "bit width " << bitWidth << ", tap " << n;
            }
        }
    }
}

TEST(FloatTwin, RefusedSpecificationGivesNoTaps) {
    RemezSpec spec = Lowpass(35);
    // The band's upper edge stays at 0.5, so its edges are out of order as well.
    spec.bands[1].lowerEdge = 0.6;  // beyond half the sampling rate
    for (const EquirippleMethod method :
         {EquirippleMethod::kClassic, EquirippleMethod::kAlternate, EquirippleMethod::kLong}) {
        EXPECT_TRUE(DesignFloatTwin(spec, method).empty());
    }
}

}  // namespace

// Random specifications that pass validation, through both equiripple designers:
// whatever the numbers do, a design must not crash or touch memory it does not
// own (this runs under the address and undefined-behaviour sanitizers), must
// return length taps followed by five zeros, finite unless the designer said the
// design failed, and must write a complete log; a design that does not say it
// failed (in the classic log, or to the alternate's notifier) must hold the
// deviation it found on its own grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>

#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "test_support/design_log_text.h"
#include "test_support/equiripple_mask.h"
#include "test_support/remez_test_spec.h"

namespace {

struct SilentNotifier : DesignNotifier {
    void Notify(const std::string&) override { ++count; }
    int count = 0;
};

struct RandomSpecification {
    RemezTestSpec spec;
    int bitWidth;
};

// Lengths and densities stay small enough for a few thousand designs to run in
// seconds under the sanitizers; one in eight reaches further.
class SpecificationSource {
public:
    explicit SpecificationSource(unsigned seed) : random_(seed) {}

    RandomSpecification Next() {
        const int type = Uniform(1, 3);
        const bool long_ = Uniform(1, 8) == 1;
        const int length = long_ ? Uniform(3, 80) : Uniform(3, 32);
        const int gridDensity = long_ ? Uniform(2, 8) : Uniform(2, 16);
        const int bandCount = Uniform(type == 1 ? 2 : 1, type == 1 ? 6 : 3);
        const int bitWidth = Uniform(1, 4) == 1 ? Uniform(1, 32) : 0;

        std::vector<double> edges(static_cast<size_t>(2 * bandCount));
        for (double& edge : edges) {
            edge = Edge();
        }
        std::sort(edges.begin(), edges.end());
        std::vector<BandSpec> bands;
        bands.reserve(static_cast<size_t>(bandCount));
        for (int b = 0; b < bandCount; ++b) {
            const auto lower = static_cast<size_t>(2 * b);
            bands.push_back(BandSpec{edges[lower], edges[lower + 1], Value(), Weight()});
        }
        // Bands 1 and 2 need different values; a redraw keeps most specifications valid.
        while (bandCount >= 2 && bands[1].value == bands[0].value) {
            bands[1].value = Value();
        }
        return {MakeRemezSpec(type, length, gridDensity, bands), bitWidth};
    }

private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    // Now and then exactly on 0 or 0.5, where the grids have their special cases.
    double Edge() {
        switch (Uniform(1, 24)) {
            case 1:
                return 0.0;
            case 2:
                return 0.5;
            default:
                return Real(0.0, 0.5);
        }
    }
    double Value() {
        switch (Uniform(1, 4)) {
            case 1:
                return 0.0;
            case 2:
                return 1.0;
            case 3:
                return 0.00005;  // below the differentiator's slope threshold
            default:
                return Real(0.0, 4.0);
        }
    }
    // Zero makes a don't-care band.
    double Weight() {
        switch (Uniform(1, 5)) {
            case 1:
                return 0.0;
            case 2:
                return 1.0;
            default:
                return Real(0.01, 100.0);
        }
    }

    std::mt19937 random_;
};

struct Outcome {
    const double* taps = nullptr;  // length + 5 entries
    bool failureSaid = false;      // the log holds the classic failure section
};

// Designs `s` and checks what every design owes its user. Returns nothing when the
// designer refuses the specification.
// notified: whether the designer's notifier was told something during the design.
std::optional<Outcome> DesignAndCheck(CFirDesigner& designer, const RandomSpecification& s,
                                      const std::string& what, const int& notified) {
    const int length = s.spec.parameters.length;
    ConfigureDesigner(s.spec, designer);
    if (designer.Validate(0) == 0) {
        return std::nullopt;
    }
    std::ostringstream out;
    DesignLog log(out);
    Outcome outcome;
    outcome.taps = designer.Design(log, s.bitWidth);
    EXPECT_NE(outcome.taps, nullptr) << what;
    if (outcome.taps == nullptr) {
        return outcome;
    }
    // Taps that are not finite must not come silently: the classic log says the
    // design failed, the alternate designer tells its notifier.
    const std::string text = out.str();
    outcome.failureSaid = text.find("FAILURE TO CONVERGE") != std::string::npos;
    for (int i = 0; i < length; ++i) {
        EXPECT_TRUE(std::isfinite(outcome.taps[i]) || outcome.failureSaid || notified)
            << what << ", tap " << i;
    }
    for (int i = length; i < length + 5; ++i) {
        EXPECT_EQ(outcome.taps[i], 0.0) << what << ", entry " << i;
    }
    EXPECT_EQ(static_cast<int>(CoefficientLines(text).size()), length) << what;
    EXPECT_TRUE(text.ends_with("\r\n")) << what;
    return outcome;
}

// A design that does not report a failure holds the deviation it found: on its
// own grid, computed from the returned taps (ClassicWeightedError,
// AlternateWeightedError), the weighted error stays within it up to 0.1 %, the
// rounding of a fit that is exact or nearly so, and what the taps' own rounding to
// double can move.
void ExpectWithinDeviation(const WorstWeightedError& worst, double deviation,
                           const std::string& what) {
    EXPECT_LE(worst.error, deviation * (1.0 + 1.0e-3) + 1.0e-9 * worst.scale + worst.tapRounding)
        << what << ": weighted error at f = " << worst.frequency << ", deviation " << deviation;
}

std::span<const double> DesignedTaps(const RandomSpecification& s, const Outcome& outcome) {
    return {outcome.taps, static_cast<size_t>(s.spec.parameters.length)};
}

std::string Describe(const RandomSpecification& s, int index) {
    std::ostringstream text;
    text << "specification " << index << ": type " << s.spec.parameters.type << ", length "
         << s.spec.parameters.length << ", density " << s.spec.parameters.gridDensity
         << ", bit width " << s.bitWidth << ", bands";
    for (int b = 0; b < s.spec.parameters.bandCount; ++b) {
        const BandSpec& band = s.spec.bands[static_cast<size_t>(b)];
        text << " [" << band.lowerEdge << ", " << band.upperEdge << "] " << band.value << " w "
             << band.weight;
    }
    return text.str();
}

TEST(RemezRandomSpecifications, BothDesignersAlwaysReturnTapsAndALog) {
    constexpr int kSpecifications = 4000;
    SpecificationSource source(20261215);
    int classicDesigns = 0;
    int alternateDesigns = 0;
    int maskedDesigns = 0;
    int alternateMaskedDesigns = 0;
    for (int i = 0; i < kSpecifications; ++i) {
        const RandomSpecification s = source.Next();
        const std::string what = Describe(s, i);
        CRemezDesigner classic;
        const int noNotifier = 0;
        const std::optional<Outcome> outcome =
            DesignAndCheck(classic, s, "classic " + what, noNotifier);
        if (outcome) {
            ++classicDesigns;
            // Quantized taps are not the approximation the deviation belongs to.
            if (outcome->taps != nullptr && !outcome->failureSaid && s.bitWidth == 0) {
                ExpectWithinDeviation(ClassicWeightedError(s.spec, DesignedTaps(s, *outcome)),
                                      classic.Deviation(), "classic " + what);
                ++maskedDesigns;
            }
        }
        SilentNotifier notifier;
        CRemezAltDesigner alternate(notifier);
        const std::optional<Outcome> alternateOutcome =
            DesignAndCheck(alternate, s, "alternate " + what, notifier.count);
        if (alternateOutcome) {
            ++alternateDesigns;
            if (alternateOutcome->taps != nullptr && notifier.count == 0 && s.bitWidth == 0) {
                ExpectWithinDeviation(
                    AlternateWeightedError(s.spec, DesignedTaps(s, *alternateOutcome)),
                    alternate.Deviation(), "alternate " + what);
                ++alternateMaskedDesigns;
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    RecordProperty("classic_designs", classicDesigns);
    RecordProperty("alternate_designs", alternateDesigns);
    RecordProperty("classic_designs_held_to_their_deviation", maskedDesigns);
    RecordProperty("alternate_designs_held_to_their_deviation", alternateMaskedDesigns);
    // Most random specifications are valid; far fewer would mean the source broke.
    EXPECT_GT(classicDesigns, kSpecifications / 2);
    EXPECT_GT(alternateDesigns, kSpecifications / 2);
    EXPECT_GT(maskedDesigns, kSpecifications / 4);
    EXPECT_GT(alternateMaskedDesigns, kSpecifications / 4);
}

}  // namespace

// Random specifications that pass validation, through both equiripple designers:
// whatever the numbers do, a design must not crash or touch memory it does not
// own (this runs under the address and undefined-behaviour sanitizers), must
// return length taps followed by five zeros, and must write a complete log.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>

#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"

namespace {

struct SilentNotifier : DesignNotifier {
    void Notify(const std::string&) override { ++count; }
    int count = 0;
};

struct RandomSpecification {
    int type;
    int length;
    int bandCount;
    int gridDensity;
    std::array<BandSpec, 10> bands;
    int bitWidth;
};

// Lengths and densities stay small enough for a few thousand designs to run in
// seconds under the sanitizers; one in eight reaches further.
class SpecificationSource {
public:
    explicit SpecificationSource(unsigned seed) : random_(seed) {}

    RandomSpecification Next() {
        RandomSpecification s{};
        s.type = Uniform(1, 3);
        const bool long_ = Uniform(1, 8) == 1;
        s.length = long_ ? Uniform(3, 80) : Uniform(3, 32);
        s.gridDensity = long_ ? Uniform(2, 8) : Uniform(2, 16);
        s.bandCount = Uniform(s.type == 1 ? 2 : 1, s.type == 1 ? 6 : 3);
        s.bitWidth = Uniform(1, 4) == 1 ? Uniform(1, 32) : 0;

        std::array<double, 20> edges{};
        const int edgeCount = 2 * s.bandCount;
        for (int k = 0; k < edgeCount; ++k) {
            edges[k] = Edge();
        }
        std::sort(edges.begin(), edges.begin() + edgeCount);
        for (int b = 0; b < s.bandCount; ++b) {
            s.bands[b] = BandSpec{edges[2 * b], edges[2 * b + 1], Value(), Weight()};
        }
        // Bands 1 and 2 need different values; a redraw keeps most specifications valid.
        while (s.bandCount >= 2 && s.bands[1].value == s.bands[0].value) {
            s.bands[1].value = Value();
        }
        return s;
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

// Runs one design when the designer accepts the specification; returns whether it ran.
bool DesignAndCheck(CFirDesigner& designer, const RandomSpecification& s, const std::string& what) {
    designer.SetParameters(s.type, s.length, s.bandCount, s.gridDensity);
    for (int b = 1; b <= 10; ++b) {
        const BandSpec& band = s.bands[b - 1];
        designer.SetBand(b, band.lowerEdge, band.upperEdge, band.value, band.weight);
    }
    if (designer.Validate(0) == 0) {
        return false;
    }
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, s.bitWidth);
    EXPECT_NE(taps, nullptr) << what;
    if (taps != nullptr) {
        for (int i = s.length; i < s.length + 5; ++i) {
            EXPECT_EQ(taps[i], 0.0) << what << ", entry " << i;
        }
    }

    // The coefficients: one line each after the separator and its ";" line.
    const std::string text = out.str();
    const std::string separator = ";###############################################\r\n;\r\n";
    const size_t at = text.rfind(separator);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) {
        const std::string coefficients = text.substr(at + separator.size());
        size_t lines = 0;
        for (size_t p = 0; (p = coefficients.find("\r\n", p)) != std::string::npos; p += 2) {
            ++lines;
        }
        EXPECT_EQ(lines, static_cast<size_t>(s.length)) << what;
        EXPECT_TRUE(coefficients.ends_with("\r\n")) << what;
    }
    return true;
}

std::string Describe(const RandomSpecification& s, int index) {
    std::ostringstream text;
    text << "specification " << index << ": type " << s.type << ", length " << s.length
         << ", density " << s.gridDensity << ", bit width " << s.bitWidth << ", bands";
    for (int b = 0; b < s.bandCount; ++b) {
        const BandSpec& band = s.bands[b];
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
    for (int i = 0; i < kSpecifications; ++i) {
        const RandomSpecification s = source.Next();
        const std::string what = Describe(s, i);
        CRemezDesigner classic;
        classicDesigns += DesignAndCheck(classic, s, "classic " + what) ? 1 : 0;
        SilentNotifier notifier;
        CRemezAltDesigner alternate(notifier);
        alternateDesigns += DesignAndCheck(alternate, s, "alternate " + what) ? 1 : 0;
        if (HasFailure()) {
            break;
        }
    }
    RecordProperty("classic_designs", classicDesigns);
    RecordProperty("alternate_designs", alternateDesigns);
    // Most random specifications are valid; far fewer would mean the source broke.
    EXPECT_GT(classicDesigns, kSpecifications / 2);
    EXPECT_GT(alternateDesigns, kSpecifications / 2);
}

}  // namespace

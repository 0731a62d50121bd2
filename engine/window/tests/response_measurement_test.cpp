#include "window/response_measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <vector>

namespace {

// The amplitude response as a plain cosine sum per grid point: the oracle. In
// long double, because in double the rounded angles of the long filters' last
// terms already err by some 1e-13.
std::vector<double> LiteralAmplitudeResponse(const HalfArrayShape& shape,
                                             const std::vector<double>& g) {
    const int gridSize = ResponseGridSize(shape.length);
    std::vector<double> a(static_cast<size_t>(gridSize));
    for (int k = 0; k < gridSize; ++k) {
        const long double omega = std::numbers::pi_v<long double> * k / gridSize;
        long double sum = 0.0L;
        for (int i = 0; i < shape.half; ++i) {
            sum += g[static_cast<size_t>(i)] * std::cos(shape.Distance(i) * omega);
        }
        a[static_cast<size_t>(k)] =
            static_cast<double>(2.0L * sum - (shape.parity == 1 ? g[0] : 0.0));
    }
    return a;
}

TEST(ResponseGridSize, EightPointsPerTapUpTo2048) {
    EXPECT_EQ(ResponseGridSize(3), 24);
    EXPECT_EQ(ResponseGridSize(35), 280);
    EXPECT_EQ(ResponseGridSize(255), 2040);
    EXPECT_EQ(ResponseGridSize(256), 2048);
    EXPECT_EQ(ResponseGridSize(1025), 2048);
}

// The transform against the cosine sums on awkward lengths, random responses.
TEST(AmplitudeResponse, EqualsTheLiteralCosineSumsToRounding) {
    std::mt19937 random(1234u);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (int length : {3, 4, 5, 17, 34, 35, 127, 128, 255, 256, 257, 511, 1023, 1024, 1025}) {
        const HalfArrayShape shape(length);
        std::vector<double> g(static_cast<size_t>(shape.half));
        double scale = 0.0;
        for (double& x : g) {
            x = value(random);
            scale += 2.0 * std::abs(x);
        }
        const std::vector<double> expected = LiteralAmplitudeResponse(shape, g);
        const std::vector<double> actual = AmplitudeResponse(shape, g);
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t k = 0; k < actual.size(); ++k) {
            EXPECT_NEAR(actual[k], expected[k], 1e-14 * scale)
                << "length " << length << ", point " << k;
        }
    }
}

// A grid of 24 points (NF = 3), point k at f = k / 48.
std::vector<double> Grid24(double fill) {
    return std::vector<double>(24, fill);
}

TEST(MeasureBand, PassbandRippleAndEdgeFromTheLargestExtremum) {
    // Ones with a bump of 0.1 at point 4 and a dip to 0.95 at point 8; the band
    // ends at f = 10 / 48, beyond which the response falls to 0.
    std::vector<double> a = Grid24(1.0);
    a[4] = 1.1;
    a[8] = 0.95;
    for (size_t k = 11; k < a.size(); ++k) {
        a[k] = 0.0;
    }
    a[11] = 0.8;
    const BandMeasurement band = MeasureBand(a, 1.0, 0.0, 10.0 / 48.0);
    EXPECT_EQ(band.lowerEdge, 0.0);
    // The last point inside, 10, has error 0; point 11 has 0.2: the error reaches
    // the deviation 0.1 half way between them.
    EXPECT_NEAR(band.upperEdge, 10.5 / 48.0, 1e-15);
    EXPECT_NEAR(band.rippleDb, 20.0 * std::log10(1.1), 1e-12);
}

// Zero frequency has no left neighbour on the grid; the response is even, so
// point -1 mirrors point 1 and a peak at zero frequency counts.
TEST(MeasureBand, ExtremumAtZeroFrequencyUsesTheMirroredNeighbour) {
    std::vector<double> a = Grid24(1.0);
    a[0] = 1.2;
    a[1] = 1.1;
    const BandMeasurement band = MeasureBand(a, 1.0, 0.0, 0.25);
    EXPECT_NEAR(band.rippleDb, 20.0 * std::log10(1.2), 1e-12);
}

// A stopband starting within 0.75 / NR of 0.5 holds no grid point: its ideal
// edges are reported and no deviation.
TEST(MeasureBand, BandWithoutGridPointsReportsItsIdealEdges) {
    const BandMeasurement stop = MeasureBand(Grid24(0.3), 0.0, 0.49, 0.5);
    EXPECT_EQ(stop.lowerEdge, 0.49);
    EXPECT_EQ(stop.upperEdge, 0.5);
    EXPECT_EQ(stop.rippleDb, -std::numeric_limits<double>::infinity());
    const BandMeasurement pass = MeasureBand(Grid24(0.3), 1.0, 0.49, 0.5);
    EXPECT_EQ(pass.rippleDb, 0.0);
}

// A flat error at the edge gives two equal errors to interpolate between: the
// grid point's own frequency is the edge, not 0 / 0.
TEST(MeasureBand, EqualErrorsGiveTheGridPointsFrequency) {
    // All zeros in a passband from 0 to 0: deviation 1 everywhere.
    const BandMeasurement pass = MeasureBand(Grid24(0.0), 1.0, 0.0, 0.0);
    EXPECT_EQ(pass.upperEdge, 0.0);
    EXPECT_EQ(pass.rippleDb, 20.0 * std::log10(2.0));
    // A flat stopband from 0.25 on: no extremum, deviation 0, both errors 0.
    const BandMeasurement stop = MeasureBand(Grid24(0.0), 0.0, 0.25, 0.5);
    EXPECT_EQ(stop.lowerEdge, 12.0 / 48.0);
    EXPECT_EQ(stop.rippleDb, -std::numeric_limits<double>::infinity());
}

TEST(MeasureResponse, WritesOneBlockPerBandInFrequencyOrder) {
    // A 3-tap rectangle lowpass at 0.25: 1/pi, 0.5, 1/pi.
    const HalfArrayShape shape(3);
    const std::vector<double> g{0.5, 1.0 / std::numbers::pi};
    std::ostringstream out;
    DesignLog log(out);
    MeasureResponse(log, shape, g, WindowFilterType::kLowpass, 0.25, 0.0, 0.0);
    EXPECT_EQ(out.str(),
              ";\r\n;PASSBAND CUTOFF = 0.153106\r\n;RIPPLE = 1.112304 DB\r\n"
              ";\r\n;STOPBAND CUTOFF = 0.310953\r\n;RIPPLE = -inf DB\r\n");
}

}  // namespace

#pragma once

#include <optional>
#include <vector>

#include "remez/band_shape.h"
#include "remez/band_spec.h"

// A shaped band's desired response D(f) as a Chebyshev series on the band, so
// that its moments against fast basis functions come in closed form: for a
// polynomial p, integration by parts ends after deg p + 1 terms,
//   integral over [a, b] of p(f) exp(i w f) df
//     = sum over j of (-1)^j [p^(j)(f) exp(i w f)]_a^b / (i w)^(j + 1),
// whose terms fall geometrically once |w| is past the series' threshold. p
// interpolates D at Chebyshev points to the double precision of ShapedValue;
// the normal equations then take p for D throughout the band, so that they are
// one problem whose optimum is within that precision of D's.
struct ShapeSeries {
    double lowerEdge = 0.0;
    double upperEdge = 0.0;
    std::vector<long double> coefficients;      // p = sum c_m T_m(x), x = (2 f - a - b) / (b - a)
    std::vector<long double> lowerDerivatives;  // p^(j)(lowerEdge), j = 0..degree
    std::vector<long double> upperDerivatives;  // p^(j)(upperEdge)
    long double threshold = 0.0L;               // the closed form holds for |w| >= it
};

// p(f) for f in the band, by Clenshaw's recurrence.
long double ShapeSeriesValue(const ShapeSeries& series, double f);

// For a band of positive width whose shape ShapedValue evaluates (no zero in
// the closed band); nullopt when no series of degree up to 256 reaches the
// double precision of ShapedValue.
std::optional<ShapeSeries> FitShapeSeries(const BandShape& shape, const BandSpec& band);

// integral over the band of D(f) cos(pi k f) df (cosine) or of D(f) sin(pi k f)
// df, for pi |k| >= series.threshold.
long double ShapeMoment(const ShapeSeries& series, long long k, bool cosine);

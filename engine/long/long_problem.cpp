/*
 * Builds the approximation problem that the exchange solves and evaluates its target and weight.
 * MakeLongProblem filters the bands and moves edges away from zeros of the symmetry factor, which
 * lets Desired divide by that factor. The other two functions derive a problem of another length,
 * one by rebuilding the edges and one by keeping them.
 */
#include "long/long_problem.h"

#include <algorithm>

#include "remez/fir_designer.h"
#include "remez/remez_band_response.h"

double LongProblem::Desired(const LongBand& band, double f) const {
    return ShapedDesiredResponse(type, band.spec, band.shape, f) /
           CosineSeriesFactor(type == kBandpass, length, f);
}

// Multiplying by the factor undoes the division in Desired: (D / c - P) W c equals W (D - c P),
// the weighted error of the real amplitude.
double LongProblem::Weight(const LongBand& band, double f) const {
    return WeightFunction(type, band.spec, f) * CosineSeriesFactor(type == kBandpass, length, f);
}

LongProblem MakeLongProblem(const RemezParameters& parameters, std::span<const BandSpec> bands,
                            std::span<const BandShape> shapes) {
    LongProblem problem;
    problem.type = parameters.type;
    problem.length = parameters.length;
    problem.r = RemezCoefficientCount(parameters.type, parameters.length);
    const bool antisymmetric = parameters.type != kBandpass;
    const bool odd = parameters.length % 2 == 1;
    // With gridDensity 16 and r = 50 the step is 0.5 / 800 = 0.000625, so an antisymmetric
    // filter's lower edge of 0 moves there.
    const double offset = 0.5 / (parameters.gridDensity * problem.r);
    std::vector<LongBand> collapsed;
    for (int b = 0; b < parameters.bandCount; ++b) {
        const BandSpec& spec = bands[static_cast<size_t>(b)];
        if (spec.weight == 0.0) {
            continue;
        }
        LongBand band{spec.lowerEdge, spec.upperEdge, spec, ShapeOfSlot(shapes, b)};
        if (antisymmetric) {
            band.lower = std::max(band.lower, offset);
        }
        if (antisymmetric == odd) {
            band.upper = std::min(band.upper, 0.5 - offset);
        }
        if (band.upper < band.lower) {
            // Entirely where the amplitude is forced to 0: nothing to approximate,
            // unless no other band is left.
            collapsed.push_back(band);
            continue;
        }
        problem.bands.push_back(band);
    }
    if (problem.bands.empty() && !collapsed.empty()) {
        LongBand& band = collapsed.front();
        // The clamp needs offset <= 0.25. With a step of 0.000625, a lone band 0..0.0003 becomes
        // the single point 0.000625.
        band.lower = band.upper = std::clamp(band.spec.lowerEdge, offset, 0.5 - offset);
        problem.bands.push_back(band);
    }
    return problem;
}

LongProblem WithLength(const RemezParameters& parameters, std::span<const BandSpec> bands,
                       std::span<const BandShape> shapes, int length) {
    RemezParameters shorter = parameters;
    shorter.length = length;
    return MakeLongProblem(shorter, bands, shapes);
}

// The edges keep the step of full's r. WithLength would recompute it, and halving r from 50 to 25
// doubles it, leaving a strip next to the edge uncontrolled.
LongProblem OnEdgesOf(const LongProblem& full, int length) {
    LongProblem problem = full;
    problem.length = length;
    problem.r = RemezCoefficientCount(full.type, length);
    return problem;
}

/*
 * Runs one least-squares design for the tests and supplies the references to judge it by.
 * DesignLeastSquares sets up a designer, validates, designs, and copies everything into a plain
 * struct that outlives the designer. The golden readers load reference numbers, and the amplitude
 * helpers evaluate the returned taps by direct summation, apart from the designer's own
 * arithmetic.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "least_squares/least_squares_designer.h"
#include "report/design_log.h"
#include "test_support/remez_test_spec.h"

// One design by the least-squares designer as its tests look at it.
struct LeastSquaresDesign {
    // The design's log, or the designer's error text when validation refuses the specification.
    std::string log;
    std::vector<double> taps;
    // This and the other result figures keep their defaults when the design was stopped or
    // refused.
    double objective = 0.0;
    int iterations = 0;
    std::vector<double> deviations;
    std::vector<double> rmsErrors;
    std::optional<NonConvergence> failure;
    bool stopped = false;
};

// shapes: band 1.. shapes (flat when absent); iterationLimit 0: the default.
inline LeastSquaresDesign DesignLeastSquares(const RemezTestSpec& spec,
                                             const std::vector<BandShape>& shapes = {},
                                             DesignControl control = {}, int bitWidth = 0,
                                             int iterationLimit = 0) {
    CLeastSquaresDesigner designer;
    ConfigureDesigner(spec, designer);
    for (size_t b = 0; b < shapes.size(); ++b) {
        // The designer numbers bands from 1, the vector from 0.
        designer.SetBandShape(static_cast<int>(b) + 1, shapes[b]);
    }
    if (iterationLimit > 0) {
        designer.SetIterationLimit(iterationLimit);
    }
    designer.SetControl(std::move(control));
    LeastSquaresDesign d;
    // A refused specification returns here with empty taps and no failure record, so only the log
    // tells it from a design.
    if (designer.Validate(1) != 1) {
        d.log = designer.GetErrorText();
        return d;
    }
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, bitWidth);
    d.log = out.str();
    // The pointer carries no length, so the specification's length sets how many taps are copied.
    d.taps.assign(taps, taps + spec.parameters.length);
    d.stopped = designer.Stopped();
    if (!d.stopped) {
        d.objective = designer.Objective();
        d.iterations = designer.Iterations();
        d.deviations = designer.Deviations();
        d.rmsErrors = designer.RmsErrors();
        d.failure = designer.ConvergenceFailure();
    }
    return d;
}

inline const std::string& LeastSquaresGoldenDir() {
    static const std::string dir =
        std::string(TAPFORGE_SOURCE_DIR) + "/engine/least_squares/tests/golden/";
    return dir;
}

// The numbers of a golden file, whitespace separated.
inline std::vector<double> ReadGoldenNumbers(const std::string& file) {
    std::ifstream in(LeastSquaresGoldenDir() + file);
    std::vector<double> values;
    double v = 0.0;
    // Reading ends at the first token that is not a number, or at the end of the file.
    while (in >> v) {
        values.push_back(v);
    }
    return values;
}

// A(f) of N taps of the given symmetry by direct summation in long double.
inline double DirectAmplitude(const std::vector<double>& taps, bool symmetric, double f) {
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double n = static_cast<long double>(taps.size());
    long double sum = 0.0L;
    for (size_t i = 0; i < taps.size(); ++i) {
        // The factor of f runs from n - 1 down to -(n - 1) in steps of 2: for three taps it is 2,
        // 0, -2.
        const long double angle = pi * f * (n - 1 - 2 * static_cast<long double>(i));
        sum += taps[i] * (symmetric ? std::cos(angle) : std::sin(angle));
    }
    return static_cast<double>(sum);
}

// The largest |A - A_ref| over the golden's "f A_ref(f)" pairs (after its
// first line, the optimal objective).
inline double LargestResponseDifference(const std::vector<double>& taps,
                                        const std::vector<double>& golden) {
    double largest = 0.0;
    // Index 0 is the objective, so pairs start at 1. A last number without a partner is ignored.
    for (size_t i = 1; i + 1 < golden.size(); i += 2) {
        largest =
            std::max(largest, std::abs(DirectAmplitude(taps, true, golden[i]) - golden[i + 1]));
    }
    return largest;
}

#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "long/long_remez_designer.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "test_support/fine_grid_error.h"
#include "test_support/remez_test_spec.h"

// One design by the long designer as its tests look at it.
struct LongDesign {
    std::string log;
    std::vector<double> taps;  // the N returned taps
    double deviation = 0.0;
    int passes = 0;
    double spread = 0.0;
    double measuredError = 0.0;
    bool extendedPrecision = false;
    bool converged = false;
    std::optional<NonConvergence> failure;  // ConvergenceFailure()
    bool stopped = false;
};

// threads: 0 for one per core; control: handed to SetControl.
inline LongDesign DesignLong(const RemezTestSpec& spec, int bitWidth = 0, int threads = 0,
                             DesignControl control = {}) {
    CLongRemezDesigner designer;
    ConfigureDesigner(spec, designer);
    designer.SetThreadCount(threads);
    designer.SetControl(std::move(control));
    LongDesign d;
    if (designer.Validate(1) != 1) {
        d.log = designer.GetErrorText();
        return d;
    }
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, bitWidth);
    d.log = out.str();
    d.taps.assign(taps, taps + spec.parameters.length);
    d.stopped = designer.Stopped();
    if (!d.stopped) {
        d.deviation = designer.Deviation();
        d.passes = designer.Passes();
        d.spread = designer.Spread();
        d.measuredError = designer.MeasuredError();
        d.extendedPrecision = designer.ExtendedPrecision();
        d.failure = designer.ConvergenceFailure();
        d.converged = !d.failure.has_value();
    }
    return d;
}

// The classic designer's taps and whether it converged.
struct ClassicDesign {
    std::vector<double> taps;
    bool converged = false;
};

inline ClassicDesign DesignClassic(const RemezTestSpec& spec) {
    CRemezDesigner designer;
    ConfigureDesigner(spec, designer);
    ClassicDesign d;
    if (designer.Validate(1) != 1) {
        return d;
    }
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, 0);
    d.taps.assign(taps, taps + spec.parameters.length);
    d.converged = designer.Converged();
    return d;
}

// The specification on the frequencies both equiripple designers constrain:
// where the symmetry forces the amplitude to 0 at a band edge (0 for an
// antisymmetric filter, 0.5 for an even symmetric or odd antisymmetric one),
// the edge moves inward by the classic designer's grid step,
// 0.5 / (density x r).
inline RemezTestSpec ConstrainedSpec(RemezTestSpec spec) {
    const RemezParameters& p = spec.parameters;
    const bool antisymmetric = p.type != kBandpass;
    const bool odd = p.length % 2 == 1;
    const double step = 0.5 / (p.gridDensity * RemezCoefficientCount(p.type, p.length));
    for (int b = 0; b < p.bandCount; ++b) {
        BandSpec& band = spec.bands[static_cast<size_t>(b)];
        if (antisymmetric && band.lowerEdge < step) {
            band.lowerEdge = step;
        }
        if (antisymmetric == odd && band.upperEdge > 0.5 - step) {
            band.upperEdge = 0.5 - step;
        }
    }
    return spec;
}

// The specification with only band `band` (0-based) weighted: its own error.
inline RemezTestSpec OnlyBand(RemezTestSpec spec, int band) {
    for (int b = 0; b < spec.parameters.bandCount; ++b) {
        if (b != band) {
            spec.bands[static_cast<size_t>(b)].weight = 0.0;
        }
    }
    return spec;
}

// Where the optimum of spec lies below what the precision holds: the design
// converges, its log names the shorter length M (of the same parity) whose taps
// are centred with (N - M) / 2 zeros at each end, the taps keep their type's
// symmetry, and their weighted error measured here is below `bound` and
// within 1 % of the deviation, plus the measurement's own rounding (its double
// FFT errs by about 1e-14 on these taps).
inline void ExpectCentredBelowPrecision(const RemezTestSpec& spec, double bound) {
    const int n = spec.parameters.length;
    const LongDesign design = DesignLong(spec);
    ASSERT_TRUE(design.converged) << design.log.substr(0, 3000);
    const size_t line = design.log.find(";LENGTH: OPTIMUM BELOW PRECISION, ");
    ASSERT_NE(line, std::string::npos) << design.log.substr(0, 3000);
    int m = 0;
    ASSERT_EQ(std::sscanf(design.log.c_str() + line,
                          ";LENGTH: OPTIMUM BELOW PRECISION, %d TAPS CENTRED\r\n", &m),
              1);
    const size_t precision = design.log.rfind(";PRECISION: ", line);
    ASSERT_NE(precision, std::string::npos);
    EXPECT_EQ(design.log.find("\r\n", precision) + 2, line);
    ASSERT_LT(m, n);
    EXPECT_GE(m, 3);
    EXPECT_EQ((n - m) % 2, 0);
    const size_t zeros = static_cast<size_t>(n - m) / 2;
    const double sign = spec.parameters.type == kBandpass ? 1.0 : -1.0;
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        EXPECT_EQ(design.taps[i], sign * design.taps[static_cast<size_t>(n) - 1 - i]) << i;
        if (i < zeros) {
            EXPECT_EQ(design.taps[i], 0.0) << i;
        }
    }
    EXPECT_NE(design.taps[zeros], 0.0);
    const double error = FineGridWeightedError(spec, design.taps);
    EXPECT_LE(error, 1.01 * design.deviation + 1e-14);
    EXPECT_LT(error, bound);
    EXPECT_LE(design.measuredError, 1.01 * design.deviation);
}

#pragma once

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

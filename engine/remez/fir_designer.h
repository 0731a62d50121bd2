#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/design_control.h"
#include "quantization/tap_quantizer.h"
#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"
#include "report/design_log.h"

// Filter type codes of an equiripple design. Every code other than kBandpass
// has an antisymmetric impulse response.
enum RemezFilterType { kBandpass = 1, kDifferentiator = 2, kHilbertTransformer = 3 };

// How an equiripple design ended without converging, for its user to be told.
struct NonConvergence {
    std::string designer;    // "classic", "alternate", "long" or "least squares"
    int passes = 0;          // the exchange passes it made
    double deviation = 0.0;  // its Deviation(), >= 0 (NaN when the exchange broke down)
    // The long designer's relative spread of its extremal errors,
    // (max - min) / max, at its last pass; the others have none.
    std::optional<double> spread;
};

// The interface through which an equiripple design is driven, shared by the
// classic, the alternate and the long Remez exchange designers. Calling order, once per
// object: SetParameters, SetBand for bands 1..10, Validate, then Design at most once.
class CFirDesigner {
public:
    CFirDesigner() = default;
    CFirDesigner(const CFirDesigner&) = delete;
    CFirDesigner& operator=(const CFirDesigner&) = delete;
    virtual ~CFirDesigner() = default;

    // type: RemezFilterType; length: taps; bandCount: bands in use; gridDensity:
    // dense-grid points per extremal.
    virtual void SetParameters(int type, int length, int bandCount, int gridDensity) = 0;

    // band: 1-based slot 1..10 (others are ignored); edges in normalised frequency.
    virtual void SetBand(int band, double lowerEdge, double upperEdge, double value,
                         double weight) = 0;

    // Gives band `band` (1-based slot 1..10; others are ignored) a desired
    // response that varies across it; every band is flat unless given one. Call
    // it after SetBand and before Validate. Designers that take no shapes
    // refuse a shaped band in use in Validate.
    void SetBandShape(int band, const BandShape& shape) {
        if (band >= 1 && band <= static_cast<int>(shapes_.size())) {
            shapes_[static_cast<size_t>(band - 1)] = shape;
        }
    }

    // 1 when the specification can be designed, else 0; with storeMessage != 0 a
    // failure also replaces the error text.
    virtual int Validate(int storeMessage) = 0;

    const std::string& GetErrorText() const { return errorText_; }

    // Writes the design report to `log` and returns length + 5 taps (quantized when
    // bitWidth > 0, zeros after the taps). The array lives as long as the designer.
    virtual double* Design(DesignLog& log, int bitWidth) = 0;

    // x unchanged at bit width 0, else x * 2^bitWidth truncated toward zero.
    double QuantizeTap(double x) const { return quantizer_.QuantizeTap(x); }

    // Steers the next Design: it reports its exchange passes to `control` and
    // looks for a stop before each. Without a call, nothing stops a design.
    void SetControl(DesignControl control) { control_ = std::move(control); }
    // After Design: true when it stopped on request, between two passes. Its
    // array is then all zeros and the log holds the passes up to the stop.
    bool Stopped() const { return stopped_; }

    // After a Design that was not stopped: nothing when the design converged,
    // else how it ended (each designer says what counts as not converged).
    virtual std::optional<NonConvergence> ConvergenceFailure() const = 0;

    // The exchange passes the next Design may make, >= 1, in place of the
    // designer's own limit; 0 (or no call) keeps the designer's own. Designers
    // without exchange passes ignore it.
    void SetPassLimit(int passes) { passLimit_ = passes; }

protected:
    // The pass limit of the next Design: the one set, else `ownLimit`.
    int PassLimit(int ownLimit) const { return passLimit_ > 0 ? passLimit_ : ownLimit; }

    // Sets the bit width and tap scale and clears a taps array of length + 5.
    void StartDesign(int bitWidth, int length) {
        quantizer_ = TapQuantizer(bitWidth);
        taps_.assign(static_cast<size_t>(length) + 5, 0.0);
        stopped_ = false;
    }

    DesignControl control_;
    std::array<BandShape, 10> shapes_{};  // band slots 1..10, flat unless set
    bool stopped_ = false;
    std::string errorText_;
    TapQuantizer quantizer_;
    std::vector<double> taps_;
    int passLimit_ = 0;
};

// Hands a specification to a freshly constructed designer in the calling order
// above: SetParameters, then SetBand for all ten band rows, whatever the number
// of bands in use.
inline void SetSpecification(CFirDesigner& designer, const RemezParameters& parameters,
                             const std::array<BandSpec, 10>& bands) {
    designer.SetParameters(parameters.type, parameters.length, parameters.bandCount,
                           parameters.gridDensity);
    for (int slot = 0; slot < static_cast<int>(bands.size()); ++slot) {
        const BandSpec& band = bands[static_cast<size_t>(slot)];
        designer.SetBand(slot + 1, band.lowerEdge, band.upperEdge, band.value, band.weight);
    }
}

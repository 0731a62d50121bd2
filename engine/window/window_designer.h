#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/design_control.h"
#include "quantization/tap_quantizer.h"
#include "report/design_log.h"
#include "window/chebyshev_window.h"
#include "window/half_array.h"

// The window-method designer: a lowpass, highpass, bandpass or bandstop FIR
// filter from the ideal impulse response times one of seven windows, with the
// realised band edges measured and everything written to the design log.
// Codes are those of WindowFilterType and WindowType (window/window_types.h).
// Calling order, once per object: SetParameters, SetReturnWindow, Validate,
// then Design at most once.
class CWindowDesigner {
public:
    CWindowDesigner() = default;
    CWindowDesigner(const CWindowDesigner&) = delete;
    CWindowDesigner& operator=(const CWindowDesigner&) = delete;
    virtual ~CWindowDesigner() = default;

    // Stores the specification unchanged; Validate judges it. filterType 1..4,
    // length in taps, windowType 1..7; frequencies normalised to the sampling
    // rate (0 to 0.5): the cut-off for lowpass and highpass, the band edges for
    // bandpass and bandstop, the transition width for the Chebyshev window.
    // The Chebyshev ripple in dB is accepted for the caller's sake and ignored:
    // the Chebyshev ripple follows from length and transition width. The Kaiser
    // attenuation (dB) and the generalized Hamming alpha are used unchecked.
    void SetParameters(int filterType, int length, int windowType, double cutOffFrequency,
                       double lowFrequency, double highFrequency, double /*chebyshevRippleDb*/,
                       double chebyshevTransitionWidth, double hammingAlpha,
                       double kaiserAttenuationDb);

    // true: Design returns the window itself (all NF samples) instead of the taps;
    // the log is the same either way.
    void SetReturnWindow(bool returnWindow) { returnWindow_ = returnWindow; }

    // true when the specification can be designed. On failure the message of the
    // first broken rule replaces the error text if storeMessage is true; the
    // error text is never cleared.
    bool Validate(bool storeMessage);

    const std::string& GetErrorText() const { return errorText_; }

    // x unchanged at bit width 0, else x * 2^bitWidth truncated toward zero.
    double QuantizeTap(double x) const { return quantizer_.QuantizeTap(x); }

    // Designs the validated specification, writes the report and the coefficient
    // trailer to `log`, and returns length + 5 values: the NF taps (quantized when
    // bitWidth > 0) or, in return-window mode, the window, then zeros. NF is the
    // length, raised by one for an even lowpass or highpass. bitWidth: 0 to 32.
    // The array lives as long as the designer.
    double* Design(DesignLog& log, int bitWidth);

    // Steers the next Design: it reports its steps to `control` and looks for
    // a stop before the window and before the response is measured. Without a
    // call, nothing stops a design.
    void SetControl(DesignControl control) { control_ = std::move(control); }
    // After Design: true when it stopped on request. Its array is then all
    // zeros and the log holds what was written up to the stop.
    bool Stopped() const { return stopped_; }

private:
    // The window for the final length as a half-array, its header lines written to `log`.
    std::vector<double> ComputeWindow(DesignLog& log, const HalfArrayShape& shape,
                                      const ChebyshevValues& chebyshev) const;

    // The filter type's heading and its ideal cut-off frequencies.
    void WriteFilterLines(DesignLog& log) const;

    std::string errorText_;
    int filterType_ = 0;
    int length_ = 0;
    int windowType_ = 0;
    double cutOffFrequency_ = 0.0;
    double lowFrequency_ = 0.0;
    double highFrequency_ = 0.0;
    double chebyshevTransitionWidth_ = 0.0;
    double hammingAlpha_ = 0.0;
    double kaiserAttenuationDb_ = 0.0;
    std::vector<double> taps_;
    bool returnWindow_ = false;
    TapQuantizer quantizer_;
    DesignControl control_;
    bool stopped_ = false;
};

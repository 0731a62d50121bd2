#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// Specifications made of the arguments scipy's functions take, for remez(),
// firls(), halfband(), nyquist(), window_design() and the RemezSpec and
// WindowSpec constructors. Bad arguments raise ValueError "NAME: ..." or
// TypeError (arguments.h); what the designers refuse is left to them.

// How desired values are given: one per band (remez), or one at each band edge
// (firls: a linear band from the lower to the upper value; a differentiator's
// two values must lie on a line through 0 Hz, the band's value its slope per
// unit of normalised frequency).
enum class DesiredValues { kPerBand, kPerEdge, kPerEdgeProportional };

// The band table of `bands` (edges, ascending, 0 to fs / 2, two per band, at
// most RemezSpec::kBandSlots bands), `desired` and `weight` (one per band;
// None: all 1) in `spec`, the edges normalised by `fs` (Hz or any unit, > 0).
// Per edge, a band whose two values differ gets the shape "linear V2"; per
// edge proportional, values off a line through 0 Hz or below 0 raise
// ValueError "desired: ...".
void PutBands(RemezSpec& spec, const pybind11::handle& bands, const pybind11::handle& desired,
              const pybind11::handle& weight, double fs, DesiredValues values);
void PutBands(RemezSpec& spec, const std::vector<double>& edges, const std::vector<double>& levels,
              const std::optional<std::vector<double>>& weight, double fs, DesiredValues values);

// `type`: 'bandpass', 'differentiator' or 'hilbert', as RemezSpec::filterType.
int FilterTypeOfText(const std::string& type);
const char* FilterTypeText(int filterType);

// The sampling frequency of scipy's two spellings: `fs`, or its older `alias`
// (remez's Hz, firls's nyq times `aliasScale`); `fallback` when neither. Both
// given: ValueError, as scipy.
double SamplingFrequency(const pybind11::handle& fs, const pybind11::handle& alias,
                         const char* aliasName, double aliasScale, double fallback);

// A dict from band number (1 .. spec.bandCount) to a shape text ("cic 8 1 4")
// in spec.shapes; None leaves them. Unknown texts: ValueError "shapes: ...".
void PutShapes(RemezSpec& spec, const pybind11::handle& shapes);

// A dict from band number (1 .. spec.bandCount) to a target text ("60dB") or a
// number (the deviation) in spec.targets, each read for its band's value;
// None leaves them. For a window specification the keys are 'transition',
// 'stop' and 'pass'.
void PutTargets(RemezSpec& spec, const pybind11::handle& targets);
void PutTargets(WindowSpec& spec, const pybind11::handle& targets);

// The window specification of window_design()'s arguments: `kind` 'lowpass',
// 'highpass', 'bandpass', 'bandstop'; `window` 'rectangle' .. 'chebyshev';
// frequencies normalised (0 to 0.5); None keeps the program-start value.
struct WindowArguments {
    pybind11::handle numtaps, cutoff, low, high, alpha, attenuation, ripple, transition, targets;
    std::string kind, window;
};
WindowSpec WindowSpecOfArguments(const WindowArguments& arguments);
const char* WindowKindText(int filterType);
const char* WindowTypeText(int windowType);

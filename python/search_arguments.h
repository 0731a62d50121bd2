#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "spec/remez_spec.h"

// What the searches, the check and the export take from Python arguments. Each
// raises ValueError whose message starts with the argument's name and a colon
// ("taps: ...") when the argument is no such value.

// The target text of a Python target: a str as it is ("0.1dB", "60dB"), a
// number as Python writes it (0.001 -> "0.001"). `argument` names the entry.
std::string TargetText(const pybind11::handle& value, const std::string& argument);

// Puts `targets`, a dict from 1-based band number to a target, into
// spec.targets; a band out of 1..10 or an entry of another kind is refused as
// "targets: ...". The texts are read when the targets are checked.
void PutBandTargets(const pybind11::dict& targets, RemezSpec& spec);

// Puts `shapes`, a dict from band number to a shape text ("cic 8 1 4"), into
// spec.shapes; a band not in use is refused as "shapes: ...". Call after the
// bands are set.
void PutBandShapes(const pybind11::dict& shapes, RemezSpec& spec);

// scipy.signal.remez's band arguments as a specification's bands: `bands` the
// edges in the units of `fs` (rising, 0 to fs / 2, two per band), `desired` one
// value per band, `weight` (None: 1) one per band, `type` "bandpass",
// "differentiator" or "hilbert". Sets the type, band count and bands of `spec`
// (normalised edges); more than ten bands are refused ("bands: ...").
void PutScipyBands(const pybind11::handle& bands, const pybind11::handle& desired,
                   const pybind11::handle& weight, const std::string& type, double fs,
                   RemezSpec& spec);

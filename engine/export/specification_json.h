#pragma once

#include <string>

#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// A specification as one JSON object, for the "specification" of a JSON export.
// Numbers are written with 17 significant digits, so they read back exactly.
//   equiripple: {"designer": "equiripple", "filterType": 1..3, "length", "gridDensity",
//                "bands": [{"lower", "upper", "value", "weight"}, ...]} (the bands in use);
//               a least-squares design has "method": "least-squares" after
//               "designer", a half-band or Nyquist design "kind": "nyquist 4 0.2"
//               (RemezSpec::kind, normalised) after that, a shaped band
//               "shape": "cic 8 1 4" after "weight" (RemezSpec::shapes), so
//               that a flat general equiripple specification is written as
//               before any of them existed.
//   window:     {"designer": "window", "filterType": 1..4, "windowType": 1..7, "length",
//                "cutOffFrequency", "lowFrequency", "highFrequency", "hammingAlpha",
//                "kaiserAttenuation", "chebyshevTransition"}
std::string SpecificationJson(const RemezSpec& spec);
std::string SpecificationJson(const WindowSpec& spec);

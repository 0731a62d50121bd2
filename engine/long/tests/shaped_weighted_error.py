#!/usr/bin/python3
"""The weighted error of linear-phase taps against shaped bands, computed
independently of the designers (Debian's python3-numpy).

Reads JSON from standard input:
  {"symmetric": true, "threshold": 1e-3, "taps": [...],
   "bands": [{"lower": 0, "upper": 0.2, "value": 1, "weight": 1,
              "shape": "cic 8 1 4"}, ...]}
and prints three numbers on one line:
  the largest weighted error over the bands,
  the number of sign alternations of the points whose weighted error reaches
  `threshold` in size, taken in rising frequency over all bands,
  the largest weight x |A(f) droop(f) - value| over the cic bands, the
  compensator cascaded with its decimator (-1 without cic bands).

Desired responses, from their definitions:
  linear V2:   value at the lower edge to V2 at the upper edge;
  invsinc C P: value / sinc(C f)^P (numpy's normalised sinc);
  cic R M N:   value / droop(f), droop the magnitude of the decimator's own
               impulse response (a boxcar of R M ones convolved N times) at
               f / R of its input rate, divided by its value at 0.
"""
import json
import sys

import numpy as np


def amplitude(taps, symmetric, f):
    n = len(taps)
    offsets = np.arange(n) - (n - 1) / 2.0
    phase = 2.0 * np.pi * np.outer(f, offsets)
    return (np.cos(phase) if symmetric else np.sin(-phase)) @ taps


def cic_droop(r, m, stages, f):
    impulse = np.array([1.0])
    for _ in range(stages):
        impulse = np.convolve(impulse, np.ones(r * m))
    turns = np.exp(-2j * np.pi * np.outer(f / r, np.arange(len(impulse))))
    return np.abs(turns @ impulse) / impulse.sum()


def desired(band, f):
    words = band["shape"].split()
    value = band["value"]
    if not words:
        return np.full_like(f, value)
    if words[0] == "linear":
        width = band["upper"] - band["lower"]
        return value + (float(words[1]) - value) * (f - band["lower"]) / width
    if words[0] == "invsinc":
        return value / np.sinc(float(words[1]) * f) ** float(words[2])
    if words[0] == "cic":
        r, m, stages = (int(w) for w in words[1:])
        return value / cic_droop(r, m, stages, f)
    raise ValueError("unknown shape " + band["shape"])


def main():
    spec = json.load(sys.stdin)
    taps = np.array(spec["taps"])
    points = max(4000, 64 * len(taps))
    errors = []
    cascade = -1.0
    for band in spec["bands"]:
        f = np.linspace(band["lower"], band["upper"], points)
        a = amplitude(taps, spec["symmetric"], f)
        errors.append(band["weight"] * (a - desired(band, f)))
        words = band["shape"].split()
        if words and words[0] == "cic":
            r, m, stages = (int(w) for w in words[1:])
            flat = np.abs(a * cic_droop(r, m, stages, f) - band["value"])
            cascade = max(cascade, band["weight"] * flat.max())
    error = np.concatenate(errors)
    signs = np.sign(error[np.abs(error) >= spec["threshold"]])
    alternations = 1 + np.count_nonzero(signs[1:] != signs[:-1]) if len(signs) else 0
    print("%.17g %d %.17g" % (np.abs(error).max(), alternations, cascade))


main()

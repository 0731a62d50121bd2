"""Multiband designs of the long designer with narrow transitions, judged here.

Each design's weighted error is measured on a 64-points-per-tap FFT grid and at
the band edges by direct summation; the extrema within 1 % of the largest must
alternate in sign at least r + 1 times, and the largest must lie near the
optimum's order that Kaiser's formula foretells. Run by ctest (label heavy)."""

import math
import sys

import numpy as np

import tapforge

B5_NARROW = [0, 0.1, 0.102, 0.2, 0.202, 0.3, 0.302, 0.4, 0.402, 0.5]
B5_WIDE = [0, 0.1, 0.11, 0.2, 0.21, 0.3, 0.31, 0.4, 0.41, 0.5]
# name, taps, bands, desired, weights
CASES = [
    ("five_bands_narrow_4001", 4001, B5_NARROW, [1, 0, 1, 0, 1], None),
    ("five_bands_wide_1001", 1001, B5_WIDE, [1, 0, 1, 0, 1], None),
    ("five_bands_wide_601", 601, B5_WIDE, [1, 0, 1, 0, 1], None),
    ("three_bands_weighted_2001", 2001, [0, 0.2, 0.205, 0.3, 0.305, 0.5], [1, 0, 1], [1, 10, 1]),
]


def amplitude(h, f):
    n = len(h)
    k = np.arange(n)
    return float(np.sum(h * np.cos(np.pi * f * (n - 1 - 2 * k))))


def judge(name, n, bands, desired, weight):
    weight = weight or [1] * len(desired)
    h = tapforge.remez(n, bands, desired, weight, maxiter=None)
    size = 1 << math.ceil(math.log2(64 * n))
    spectrum = np.fft.rfft(h, size)
    f = np.arange(len(spectrum)) / size
    a = np.real(spectrum * np.exp(1j * np.pi * f * (n - 1)))
    extrema = []  # (f, error) of each band's local extrema and edges
    for i, d in enumerate(desired):
        lo, hi = bands[2 * i], bands[2 * i + 1]
        inside = np.where((f > lo) & (f < hi))[0]
        e = (a[inside] - d) * weight[i]
        peaks = np.where((np.abs(e[1:-1]) >= np.abs(e[:-2])) & (np.abs(e[1:-1]) >= np.abs(e[2:])))
        points = [(lo, (amplitude(h, lo) - d) * weight[i])]
        points += [(f[inside[k + 1]], e[k + 1]) for k in peaks[0]]
        points.append((hi, (amplitude(h, hi) - d) * weight[i]))
        extrema += points
    largest = max(abs(e) for _, e in extrema)
    signs = [np.sign(e) for _, e in extrema if abs(e) >= 0.99 * largest]
    alternations = 1 + sum(1 for s, t in zip(signs, signs[1:]) if s != t)
    needed = (n + 1) // 2 + 1
    # Kaiser: N - 1 = (-20 log10 delta - 13) / (14.6 df), the narrowest transition.
    df = min(bands[2 * i + 2] - bands[2 * i + 1] for i in range(len(desired) - 1))
    kaiser = 10 ** (-((n - 1) * 14.6 * df + 13) / 20)
    plausible = kaiser / 100 < largest / max(weight) < kaiser * 100
    ok = alternations >= needed and plausible
    print(f"{name}: error {largest:.4e} (Kaiser {kaiser:.1e}), {alternations} alternations "
          f"of {needed}: {'ok' if ok else 'FAULT'}")
    return ok


if __name__ == "__main__":
    results = [judge(*case) for case in CASES]
    sys.exit(0 if all(results) else 1)

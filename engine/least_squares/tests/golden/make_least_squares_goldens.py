#!/usr/bin/python3
"""Reference taps and responses for the least-squares designer's tests.

Run with Debian's /usr/bin/python3 (scipy 1.10, numpy, mpmath) from this
folder; it rewrites the .txt files beside it.

- firls_*.txt: scipy.signal.firls on odd lengths with flat and linear bands
  (fs = 1, so that edges are normalised frequencies; firls takes a desired
  value at each band edge), one tap per line.
- numpy_*.txt: the same continuous problem for even lengths, the
  antisymmetric types and the shaped bands, which firls does not design:
  the weighted squared error sampled at Gauss-Legendre nodes of each band
  (exact for the integrand's degree) and solved by numpy.linalg.lstsq, an
  orthogonal factorisation of the sampled system rather than the normal
  equations.
- numpy_rms.txt: each numpy case's band RMS errors, sqrt(integral of
  (A - D)^2 over the band / width) of the numpy taps by the same quadrature,
  one line per case: its file name, then one figure per band.
- mp_*.txt: an ill-conditioned case in extended precision: the normal
  equations at 60 digits by mpmath, the optimal objective on the first line,
  then "f A(f)" of the optimum at frequencies across its bands.
  With --heavy it writes only mp_lowpass1601.txt, the heavy tests' 1,601-tap
  optimum (minutes).
"""

import math
import sys

import mpmath
import numpy as np
import scipy.signal

BANDPASS, DIFFERENTIATOR, HILBERT = 1, 2, 3


def write_values(name, values):
    with open(name, "w") as out:
        for v in values:
            out.write("%.17e\n" % v)


def basis(ftype, n, f):
    """Columns: the basis function of each tap at frequencies f."""
    m = (n - 1) / 2.0
    k = np.arange(n)
    if ftype == BANDPASS:
        return np.cos(2 * np.pi * np.outer(f, k - m))
    return np.sin(2 * np.pi * np.outer(f, m - k))


def desired(ftype, band, f):
    lo, hi, value, weight, shape = band
    if ftype == DIFFERENTIATOR:
        return value * f
    if shape is None:
        return np.full_like(f, value)
    kind = shape[0]
    if kind == "linear":
        return value + (shape[1] - value) * (f - lo) / (hi - lo)
    if kind == "invsinc":
        c, p = shape[1], shape[2]
        x = np.pi * c * f
        return value * np.where(x == 0, 1.0, np.abs(x / np.sin(np.where(x == 0, 1, x)))) ** p
    if kind == "cic":
        r, mm, nn = shape[1], shape[2], shape[3]
        h0 = (r * mm) ** nn
        with np.errstate(divide="ignore", invalid="ignore"):
            h = np.abs(np.sin(np.pi * mm * f) / np.sin(np.pi * f / r)) ** nn
        h = np.where(f == 0, h0, h)
        return value * h0 / h
    raise ValueError(kind)


def band_nodes(n, band):
    """Gauss-Legendre nodes and weights over the band, each panel a quarter
    turn of the fastest basis function."""
    lo, hi = band[0], band[1]
    panels = max(1, int(math.ceil((hi - lo) * 2 * n)))
    x, w = np.polynomial.legendre.leggauss(16)
    edges = np.linspace(lo, hi, panels + 1)
    for a, b in zip(edges[:-1], edges[1:]):
        yield (a + b) / 2 + (b - a) / 2 * x, w * (b - a) / 2


def numpy_least_squares(ftype, n, bands):
    rows, rhs = [], []
    for band in bands:
        weight = band[3]
        if weight == 0:
            continue
        for f, w in band_nodes(n, band):
            q = np.sqrt(weight * w)
            rows.append(q[:, None] * basis(ftype, n, f))
            rhs.append(q * desired(ftype, band, f))
    a = np.vstack(rows)
    y = np.concatenate(rhs)
    h, *_ = np.linalg.lstsq(a, y, rcond=None)
    mirror = h[::-1] if ftype == BANDPASS else -h[::-1]
    return (h + mirror) / 2


def firls_cases():
    # name, length, edges, desired at each edge, weights
    cases = [
        ("firls_lowpass31.txt", 31, [0, 0.2, 0.3, 0.5], [1, 1, 0, 0], [1, 1]),
        ("firls_bandpass61.txt", 61, [0, 0.1, 0.15, 0.3, 0.35, 0.5], [0, 0, 1, 1, 0, 0],
         [10, 1, 10]),
        ("firls_linear45.txt", 45, [0, 0.25, 0.32, 0.5], [1, 0.5, 0, 0], [1, 4]),
        ("firls_lowpass201.txt", 201, [0, 0.2, 0.21, 0.5], [1, 1, 0, 0], [1, 1]),
    ]
    for name, n, edges, gains, weights in cases:
        write_values(name, scipy.signal.firls(n, edges, gains, weight=weights, fs=1.0))


def numpy_cases():
    cases = [
        ("numpy_lowpass32.txt", BANDPASS, 32, [(0, 0.2, 1, 1, None), (0.3, 0.5, 0, 1, None)]),
        ("numpy_hilbert31.txt", HILBERT, 31, [(0.05, 0.45, 1, 1, None)]),
        ("numpy_hilbert32.txt", HILBERT, 32, [(0.05, 0.5, 1, 1, None)]),
        ("numpy_differentiator32.txt", DIFFERENTIATOR, 32, [(0, 0.45, 1, 1, None)]),
        ("numpy_differentiator33.txt", DIFFERENTIATOR, 33,
         [(0, 0.3, 2, 1, None), (0.35, 0.5, 0, 3, None)]),
        ("numpy_dont_care40.txt", BANDPASS, 40,
         [(0, 0.15, 1, 1, None), (0.2, 0.3, 0.5, 0, None), (0.35, 0.5, 0, 2, None)]),
        ("numpy_invsinc41.txt", BANDPASS, 41,
         [(0, 0.2, 1, 1, ("invsinc", 1, 2)), (0.3, 0.5, 0, 1, None)]),
        ("numpy_cic41.txt", BANDPASS, 41,
         [(0, 0.2, 1, 1, ("cic", 8, 1, 4)), (0.3, 0.5, 0, 1, None)]),
        ("numpy_hilbert_linear40.txt", HILBERT, 40, [(0.05, 0.45, 1, 1, ("linear", 0.5))]),
    ]
    with open("numpy_rms.txt", "w") as rms:
        for name, ftype, n, bands in cases:
            taps = numpy_least_squares(ftype, n, bands)
            write_values(name, taps)
            rms.write(name + "".join(" %.17e" % band_rms(ftype, n, band, taps)
                                     for band in bands) + "\n")


def band_rms(ftype, n, band, taps):
    square, width = 0.0, band[1] - band[0]
    for f, w in band_nodes(n, band):
        square += np.sum(w * (basis(ftype, n, f) @ taps - desired(ftype, band, f)) ** 2)
    return math.sqrt(square / width)


def mp_case(name, n, bands, frequencies, digits=60):
    """Symmetric odd length n, flat bands (lo, hi, value, weight)."""
    mpmath.mp.dps = digits
    m = (n - 1) // 2
    pi = mpmath.pi

    def cos_moment(k, lo, hi):
        if k == 0:
            return hi - lo
        w = 2 * pi * k
        return (mpmath.sin(w * hi) - mpmath.sin(w * lo)) / w

    bands = [(mpmath.mpf(lo), mpmath.mpf(hi), mpmath.mpf(v), mpmath.mpf(w))
             for lo, hi, v, w in bands]
    # A(f) = sum_k a_k cos(2 pi k f), k = 0..m.
    g = [sum(w * cos_moment(k, lo, hi) for lo, hi, v, w in bands) for k in range(2 * m + 1)]
    q = mpmath.matrix(m + 1, m + 1)
    for j in range(m + 1):
        for k in range(m + 1):
            q[j, k] = (g[abs(j - k)] + g[j + k]) / 2
    p = mpmath.matrix([sum(w * v * cos_moment(k, lo, hi) for lo, hi, v, w in bands)
                       for k in range(m + 1)])
    c = sum(w * v * v * (hi - lo) for lo, hi, v, w in bands)
    a = mpmath.lu_solve(q, p)
    objective = c - 2 * sum(p[k] * a[k] for k in range(m + 1)) + sum(
        a[j] * q[j, k] * a[k] for j in range(m + 1) for k in range(m + 1))
    with open(name, "w") as out:
        out.write("%s\n" % mpmath.nstr(objective, 20, min_fixed=1, max_fixed=0))
        for f in frequencies:
            f = mpmath.mpf(f)
            value = sum(a[k] * mpmath.cos(2 * pi * k * f) for k in range(m + 1))
            out.write("%.17e %.17e\n" % (float(f), float(value)))


def mp_cases():
    freqs = [i / 200 for i in range(0, 21)] + [0.3 + i / 200 for i in range(0, 41)]
    mp_case("mp_lowpass101.txt", 101, [(0, 0.1, 1, 1), (0.3, 0.5, 0, 1)], freqs)
    freqs = [i / 1000 for i in range(0, 201)] + [0.21 + i / 1000 for i in range(0, 291)]
    mp_case("mp_lowpass401.txt", 401, [(0, 0.2, 1, 1), (0.21, 0.5, 0, 1)], freqs)


def heavy_mp_cases():
    """The heavy tests' optimum: 801 unknowns at 40 digits (condition about
    6e15, so some 24 digits survive), a quarter of an hour."""
    freqs = [i / 500 for i in range(0, 101)] + [0.21 + i / 500 for i in range(0, 146)]
    mp_case("mp_lowpass1601.txt", 1601, [(0, 0.2, 1, 1), (0.21, 0.5, 0, 1)], freqs, digits=40)


if __name__ == "__main__":
    if sys.argv[1:] == ["--heavy"]:
        heavy_mp_cases()
    else:
        firls_cases()
        numpy_cases()
        mp_cases()
